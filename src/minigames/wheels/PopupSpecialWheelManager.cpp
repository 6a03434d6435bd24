/*
 * Runs the special wheel over the game connection and sells further turns for it. A click is
 * checked against the stored turns or chips and sent; the answer updates the balances, turns the
 * wheel, and leaves the prize to be credited when it stops. Turns, cost, luck and balances live in
 * myInfo(), which the labels are redrawn from. IsRolling covers a spin from request to prize,
 * while awaitingSpin covers just the wait for the answer.
 */
#include "minigames/wheels/PopupSpecialWheelManager.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/text/ConstText.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/ui/HostScreen.h"
#include "core/ui/SoundManager.h"
#include "engine/Random.h"
#include "shop/Settlement.h"
#include "shop/purchase/BuyTurnSpecialWheelByCard.h"
#include "shop/purchase/OvalaPurchasingHelper.h"
#include "shop/purchase/StoreRefusal.h"

namespace veska {
namespace {

constexpr int numPart = std::ssize(wheels::kSpecialPrizes);
constexpr Seconds kShortestSpin = 5;
constexpr Seconds kLongestSpin = 11;

// Nothing for a value that is missing, negative or of another type.
template <class Number>
std::optional<Number> numberAt(const GamePacket& packet, const QString& key) {
  const protocol::Value* value = packet.find(key);
  // getIf yields null for another type, so a number sent as text counts as missing too.
  const Number* number = value ? value->getIf<Number>() : nullptr;
  return number && *number >= 0 ? std::optional(*number) : std::nullopt;
}

// Stores the turns without touching a label; onPackBought draws them afterwards. A missing or
// negative count leaves the old one in place.
void storeTurns(const WebReply& reply) {
  if (const auto turns = reply["current_wheel"].toInt(); turns && *turns >= 0) myInfo().SPEC_WHEEL = *turns;
}

void alert(const QString& text, Callback<> ok = {}) { AlertController::api().showAlert(text, std::move(ok)); }

}  // namespace

// What one answer grants, read in full before anything is applied. The slot and the turns left are
// required, and the slot must be on the face: with 18 prizes, "wi" 17 is accepted and 18 is not.
// Luck may be absent.
struct PopupSpecialWheelManager::Spin {
  int slot;
  int turnsLeft;
  std::optional<int> luck;
  int gems;
  std::optional<QString> card;  // its carrier and value

  static std::optional<Spin> parse(const GamePacket& packet) {
    const auto slot = numberAt<int>(packet, "wi"), turns = numberAt<int>(packet, "w");
    if (!slot || *slot >= numPart || !turns) return std::nullopt;
    try {
      // GetInt and GetString may throw ProtocolError, so a missing prize field turns the whole
      // answer into nothing instead of a half-filled spin.
      Spin spin{*slot, *turns, numberAt<int>(packet, "lp"), packet.GetInt("grw"), std::nullopt};
      if (packet.GetInt("rt") != wheels::kGemPrize) {
        spin.card = packet.GetString("tc") + " " + QString::number(packet.GetInt("ca"));
      }
      return spin;
    } catch (const protocol::ProtocolError&) {
      return std::nullopt;
    }
  }
};

PopupSpecialWheelManager::PopupSpecialWheelManager(Node root) : Component(root) {
  Popup(part("panel")).onClose([this] { Hide(), redrawHeader(); });
  onClick("panel/spinWithTurn", [this] { StartWheelOnClick(wheels::kPayWithTurn); });
  onClick("panel/spinWithChips", [this] { StartWheelOnClick(wheels::kPayWithChips); });
  onClick("panel/moreTurns", [this] { openBuyTurn(); });
  onClick("panel/moreChips", [this] { openShop(); });

  buyTurns.onClose([this] { closeBuyTurn(); });
  const Button packOne = buyTurns.part("packOne"), packFive = buyTurns.part("packFive");
  // The id is read at the click, not here: it is still empty now and arrives with resGetSpecWheel.
  packOne.onClick([this] { buyPack(productOne); });
  packFive.onClick([this] { buyPack(productFive); });
  for (const Button& pack : {packOne, packFive}) pack.show(!myInfo().IS_APK_PURE);
  attach<BuyTurnSpecialWheelByCard>("buyTurns/turnsByCard", root, txtTurnCount, std::vector<Node>{packOne, packFive});

  // Clears the count in myInfo() as well as the label, so no turns can be spent until a count has
  // arrived.
  setTurns(0);
  SFS::Instance().SendZoneRequest(GamePacket(CommandKey::GET_SPEC_WHEEL).Put("os", QString("android")));
}

void PopupSpecialWheelManager::showPopupSpecWhell() {
  root.bringToFront();
  root.show();
  // The count may have changed while the popup was hidden, as storeTurns writes it without
  // redrawing.
  txtTurnCount.setNumber(myInfo().SPEC_WHEEL);
  showBalances();
  OvalaPurchasingHelper::Instance().CallServiceGetProductInAppId();
}

// Takes the wheel's terms; a value that is missing or negative leaves the stored one as it was.
// The pack ids come last, after the turns and terms are stored and drawn, so a failure to read
// them cannot hold those back.
void PopupSpecialWheelManager::resGetSpecWheel(const GamePacket& packet) {
  MyInfo& me = myInfo();
  setTurns(numberAt<int>(packet, "w").value_or(me.SPEC_WHEEL));
  me.SPEC_WHEEL_CHIP_REQUIRED = numberAt<Money>(packet, "wcr").value_or(me.SPEC_WHEEL_CHIP_REQUIRED);
  me.LUCKY_SPEC_WHEEL = numberAt<int>(packet, "lp").value_or(me.LUCKY_SPEC_WHEEL);
  showTerms();
  productOne = packet.GetSFSObject("wp1").GetString("pid");
  productFive = packet.GetSFSObject("wp5").GetString("pid");
}

void PopupSpecialWheelManager::StartWheelOnClick(int type) {
  if (IsRolling) return;
  SoundManager::PlaySound(SoundManager::BUTTON_CLICK);
  const MyInfo& me = myInfo();
  // Spares a request that the stored balance cannot pay for, and leads to the place that sells
  // what is lacking. Chips equal to the cost are enough.
  if (type == wheels::kPayWithTurn && me.SPEC_WHEEL <= 0) {
    return alert("Bạn đã hết lượt! bạn có thể mua thêm tại cửa hàng", {this, &PopupSpecialWheelManager::openBuyTurn});
  }
  if (type != wheels::kPayWithTurn && me.CHIP() < me.SPEC_WHEEL_CHIP_REQUIRED) {
    return alert("Bạn đã hết chip! bạn có thể mua thêm tại cửa hàng", {this, &PopupSpecialWheelManager::openShop});
  }
  // Both flags are set before sending. IsRolling stays up until the prize is shown or the spin
  // fails; awaitingSpin falls with the first answer.
  IsRolling = awaitingSpin = true;
  SFS::Instance().SendZoneRequest(GamePacket(CommandKey::START_ROLL_SPEC_WHEEL).Put("wt", type));
}

// One answer for each spin asked for: a repeated or late one would add its gems and its card again.
void PopupSpecialWheelManager::onStartWheelResponse(const GamePacket& packet) {
  if (!std::exchange(awaitingSpin, false)) return;
  // An answer with "we" needs no readable spin. Without "we", an unreadable one ends here, before
  // any balance is changed, and frees the buttons.
  const bool outOfTurns = packet.ContainKey("we");
  const auto spin = Spin::parse(packet);
  if (!outOfTurns && !spin) {
    IsRolling = false;
    return alert(ConstText::ErrorConnectionLow);
  }

  MyInfo& me = myInfo();
  // Applied to an out-of-turns answer too, so the labels are right before the purchase panel
  // opens.
  me.SPEC_WHEEL_CHIP_REQUIRED = numberAt<Money>(packet, "wcr").value_or(me.SPEC_WHEEL_CHIP_REQUIRED);
  if (const auto chips = numberAt<Money>(packet, "chip")) me.setCHIP(*chips);
  // With "gem" at 120 and a prize of 20, the label reads 120 while the wheel turns and 140 once
  // showPrize has added the prize.
  me.GEM = numberAt<Money>(packet, "gem").value_or(me.GEM);
  showBalances();

  if (outOfTurns) {
    IsRolling = false;
    alert("Bạn đã hết lượt! Bạn có thể mua thêm tại cửa hàng");
    return openBuyTurn();
  }
  // The spin is captured by value because the wheel stops long after this method has returned.
  wheel.spinTo(wheels::specialWheelTarget(spin->slot), Random::between(kShortestSpin, kLongestSpin), Ease::InOutQuint,
               {this, [this, spin] { showPrize(*spin); }});
  // The turn is gone as soon as the wheel starts, whereas luck and prize wait for showPrize so as
  // not to give the result away.
  setTurns(spin->turnsLeft);
}

// Credits the prize at the wheel's stop and then redraws terms, balances and header from the new
// values.
void PopupSpecialWheelManager::showPrize(const Spin& spin) {
  MyInfo& me = myInfo();
  me.LUCKY_SPEC_WHEEL = spin.luck.value_or(me.LUCKY_SPEC_WHEEL);
  showTerms();
  // The card itself comes by mail, so only the unread count changes here.
  if (spin.card) ++me.UNREAD_INBOX;
  // The reply's "gem" is the balance before the prize.
  if (spin.gems > 0) me.GEM = addMoney(me.GEM, spin.gems);
  showBalances();
  redrawHeader();
  IsRolling = false;
  const QString prize = spin.card ? "1 thẻ cào " + *spin.card + " \n Bạn check hộp thư để nhận phần thưởng nhé"
                                  : QString(QString::number(spin.gems) + " kim cương");
  alert("Chúc mừng bạn đã nhận được " + prize);
}

// storeTurns must have stored the new count by the time onPackBought reads it for the label.
void PopupSpecialWheelManager::buyPack(const QString& productId) {
  purchases().buyInStore(productId, &API::RequestPaymentWheelInAppAndroid,
                         {.credit = storeTurns, .answered = {this, &PopupSpecialWheelManager::onPackBought}});
}

// On success the panel closes behind the service's message. A failure for which storeRefusal gives
// no text ends silently, with the panel still open.
void PopupSpecialWheelManager::onPackBought(const QString& text) {
  const WebReply reply(text);
  if (reply.succeeded()) {
    txtTurnCount.setNumber(myInfo().SPEC_WHEEL);
    alert(reply.msg());
    closeBuyTurn();
  } else if (const auto refusal = storeRefusal(reply)) {
    alert(*refusal);
  }
}

void PopupSpecialWheelManager::openShop() {
  // Without a current host screen the click does nothing.
  if (HostScreen* host = HostScreen::current()) host->ShopOnClick();
}

// Keeps the stored count and its label in step.
void PopupSpecialWheelManager::setTurns(int turns) {
  myInfo().SPEC_WHEEL = turns;
  txtTurnCount.setNumber(turns);
}

void PopupSpecialWheelManager::showTerms() {
  txtChipRequired.setText(Utilities::GetStringMoneyByLongBigSmall(myInfo().SPEC_WHEEL_CHIP_REQUIRED));
  txtLuckyPlus.setText("+" + QString::number(myInfo().LUCKY_SPEC_WHEEL) + "% May Mắn");
}

void PopupSpecialWheelManager::showBalances() {
  txtChipUser.setText(Utilities::GetStringMoneyByLongBigSmall(myInfo().CHIP()));
  txtGemUser.setNumber(myInfo().GEM);
}

}  // namespace veska
