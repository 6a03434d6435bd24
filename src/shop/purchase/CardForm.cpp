/*
 * Reads and checks a typed phone card and narrows the carrier list to those that are open.
 * CheckInput hands out a PhoneCard only when both numbers are long enough; otherwise the warning
 * line says which one is not.
 */
#include "shop/purchase/CardForm.h"

#include "core/state/GameHelper.h"
#include "core/text/Utilities.h"

namespace veska {
namespace {

constexpr int kShortestNumber = 7;

}  // namespace

// A name other than these three counts as closed.
bool checkShowItemCard(const QString& carrier) {
  const DataPayment& open = gameHelper().CardPayment;
  const QString name = carrier.toLower();
  return (name == "mobifone" && open.cardMobi) || (name == "viettel" && open.cardVietel) ||
         (name == "vinaphone" && open.cardVina);
}

// A price that is no number reads as "0 Đ".
QString faceValueText(const QString& price) { return Utilities::groupDigits(parseLong(price).value_or(0)) + " Đ"; }

CardForm::CardForm(const Node& form)
    : CardType(form.part("carrier")),
      Pin(form.part("pin")),
      Serial(form.part("serial")),
      Warning(form.part("warning")) {}

void CardForm::setDataCardCombobox() const {
  QStringList carriers = CardType.options();
  const auto closed = [](const QString& carrier) {
    // A setting closes the carrier only if it reads as 0; one that is missing or no number leaves
    // the decision to checkShowItemCard.
    return parseInt(GameHelper::getConfig(carrier)) == 0 || !checkShowItemCard(carrier);
  };
  // With nothing removed, the list and the player's choice stay untouched.
  if (carriers.removeIf(closed) == 0) return;
  CardType.setOptions(carriers);
  CardType.setIndex(0);
}

std::optional<PhoneCard> CardForm::CheckInput(const QString& price) const {
  // The PIN is checked first, so if both are short the warning names the PIN. Six characters fail,
  // seven pass.
  if (Pin.text().size() < kShortestNumber) {
    Warning.setText("Mã nạp thẻ không hợp lệ!");
  } else if (Serial.text().size() < kShortestNumber) {
    Warning.setText("Mã serial không hợp lệ!");
  } else {
    clearWarning();
    return PhoneCard{CardType.options().value(CardType.index()).toLower(), price, Pin.text(), Serial.text()};
  }
  return {};
}

void CardForm::clear() const {
  Pin.clear();
  Serial.clear();
  CardType.setIndex(0);
  clearWarning();
}

}  // namespace veska
