// A handle to the fields in which a phone card is typed: carrier, PIN, serial and the warning line.
#pragma once

#include "engine/Widgets.h"
#include "shop/purchase/Purchases.h"

namespace veska {

// Whether the web service takes this carrier's cards. The name may be in either case.
bool checkShowItemCard(const QString& carrier);

// A face value as the player reads it: "20.000 Đ".
QString faceValueText(const QString& price);

class CardForm {
 public:
  CardForm(const Node& form);

  // Leaves only the carriers that are open.
  void setDataCardCombobox() const;
  // The card as typed, or nothing and a warning.
  std::optional<PhoneCard> CheckInput(const QString& price) const;
  void clearWarning() const { Warning.setText({}); }
  void clear() const;

 private:
  Dropdown CardType;
  Input Pin;
  Input Serial;
  Label Warning;
};

}  // namespace veska
