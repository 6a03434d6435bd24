/*
 * Runs a prize wheel that is turned with a free turn or for Gold. A click leads to checkTurns,
 * which asks the server for the current turns and cost, then to chooseSpin and requestSpin; the
 * reply names the slot, the wheel turns to it and showPrize ends the spin. IsIdle is false from
 * checkTurns until a prize, a failure or a new question about the cost, and clicks are ignored
 * meanwhile.
 */
#include "minigames/wheels/PopupCardWheelManager.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/SoundManager.h"
#include "core/web/API.h"
#include "core/web/Downloads.h"
#include "shop/Settlement.h"

namespace veska {
namespace {

using Utilities::GetStringMoneyByLong;

constexpr Seconds TimeWheel = 7;
constexpr Seconds kNoticeTime = 3;

struct CardWheelPicture {
  Sprite sprWheel;
};

Sprite& sprWheel() { return perRun<CardWheelPicture>().sprWheel; }

}  // namespace

PopupCardWheelManager::PopupCardWheelManager(Node root) : Component(root) {
  Popup(part("panel")).onClose([this] { backClick(); });
  onClick("panel/start", [this] { StartWheelOnClick(); });
}

void PopupCardWheelManager::Show() {
  root.bringToFront();
  root.show();
  showBalances();
  IsIdle = true;
  errorBox.hide();
  API::Instance().RequestCardWheelData({this, [this](const QString& text) {
                                          if (const WebReply data(text); !takeData(data)) ShowError(data.failureText());
                                        }});
}

bool PopupCardWheelManager::takeData(const WebReply& data) {
  const int count = data.data().size();
  // A missing or unreadable number becomes -1 and so fails the same check as a negative one.
  const Money cost = data["gold"].toLong().value_or(-1);
  const int turns = data["turn"].toInt().value_or(-1);
  // Nothing has been assigned yet, so a bad reply leaves the slots, cost and turns of the last
  // good one.
  if (count < 1 || count > wheels::kMostCardSlots || cost < 0 || turns < 0) return false;

  slotCount = count;
  CostGold = cost;
  txtCost.setText(GetStringMoneyByLong(cost) + "/lượt");
  setFreeTurns(turns);
  loadPicture(data["wheel_image"].text());
  return true;
}

void PopupCardWheelManager::loadPicture(const QString& path) {
  // takeData comes here before every spin as well, so a picture once loaded is reused instead of
  // downloaded again. An empty download is not kept, and the next reply tries anew.
  if (sprWheel()) return wheel.showFace(sprWheel());
  if (path.isEmpty()) return;
  downloadPicture(API::DOMAIN() + path, {this, [this](const Sprite& picture) {
                                           if (picture) wheel.showFace(sprWheel() = picture);
                                         }});
}

void PopupCardWheelManager::StartWheelOnClick() {
  if (!IsIdle) return;
  SoundManager::PlaySound(SoundManager::BUTTON_CLICK);
  if (FreeTurn > 0) return checkTurns(std::nullopt);
  confirmGoldTurn();
}

void PopupCardWheelManager::confirmGoldTurn() {
  // The cost is captured as the player reads it, so chooseSpin can tell whether it has changed
  // since.
  confirmation.Ask("Dùng " + QString::number(CostGold) + " Gold/lượt quay.", {this, [this, cost = CostGold] {
                                                                                confirmation.Hide();
                                                                                checkTurns(cost);
                                                                              }});
}

// The free turns may have been used on another device, so they are asked for again before each spin.
void PopupCardWheelManager::checkTurns(std::optional<Money> agreedCost) {
  IsIdle = false;
  API::Instance().RequestCardWheelData(
      {this, [this, agreedCost](const QString& text) { chooseSpin(WebReply(text), agreedCost); }});
}

void PopupCardWheelManager::chooseSpin(const WebReply& data, std::optional<Money> agreedCost) {
  if (!takeData(data)) return fail(data.failureText());
  if (FreeTurn > 0) return requestSpin(false);
  // An empty agreedCost differs from every cost, so a player who clicked for a free turn that is
  // gone is asked before Gold is spent. Likewise, one who agreed to 500 is asked again if the cost
  // is now 600.
  if (agreedCost != CostGold) {
    // Only agreement runs code here, so a declined question would otherwise leave the wheel
    // locked.
    IsIdle = true;
    return confirmGoldTurn();
  }
  if (myInfo().GOLD < CostGold) return fail("Số Gold không đủ. Vui lòng nạp thêm.");
  requestSpin(true);
}

void PopupCardWheelManager::requestSpin(bool forGold) {
  BalanceBlock refund;
  if (forGold) {
    // The whole balance before the cost is taken, not the cost itself: with 5000 Gold and a cost
    // of 500 this is 5000. For a free turn the block stays empty.
    refund.gold = myInfo().GOLD;
    myInfo().GOLD -= CostGold;
    showBalances();
  }
  // Picks the balances that apply after the reply: the server's for a granted spin, otherwise the
  // refund. It captures copies and not the popup, including the slot count the spin was requested
  // with.
  const auto balances = [refund, count = slotCount](const WebReply& reply) {
    return GrantedSpin::parse(reply, count) ? reply.balances() : refund;
  };
  API::Instance().RequestStartCardWheel(
      forGold ? "gold" : "turn", settle(balances, {this, [this](const Settlement& spin) { onSpinReply(spin.reply); }}));
}

void PopupCardWheelManager::onSpinReply(const WebReply& reply) {
  const auto spin = GrantedSpin::parse(reply, slotCount);
  // The count is taken only from a granted spin or the refusal "-1"; after any other failure the
  // number shown stays.
  if (const auto turns = reply["turn"].toInt(); turns && *turns >= 0 && (spin || reply.code() == "-1"))
    setFreeTurns(*turns);
  if (!spin) return fail(reply.failureText());

  if (reply.has("items")) SFS::Instance().SendZoneRefreshData();
  errorBox.hide();
  // Blinking and turning last equally long. The wheel stays locked until the turn has ended and
  // showPrize runs.
  wheel.blink(TimeWheel);
  wheel.turnTo(wheels::cardWheelTarget(spin->slot, slotCount), TimeWheel, Ease::InOutCubic).then([this, spin] {
    showPrize(*spin);
  });
}

void PopupCardWheelManager::showPrize(const GrantedSpin& spin) {
  const QString congratulation = "Chúc mừng bạn may mắn nhận được\n";
  const QString amount = GetStringMoneyByLong(spin.amount);
  if (spin.kind == "chip") ShowError(congratulation + amount + " chip");
  if (spin.kind == "card") ShowError(congratulation + "thẻ cào " + amount + "\nVui lòng kiểm tra hộp thư.");
  wheel.stopBlinking();
  // Written only now, so that the balance does not give the prize away while the wheel turns.
  showBalances();
  IsIdle = true;
}

void PopupCardWheelManager::fail(const QString& reason) {
  ShowError(reason);
  // requestSpin may have shown the Gold with the cost taken off, so the balances are written
  // again.
  showBalances();
  IsIdle = true;
}

void PopupCardWheelManager::setFreeTurns(int turns) {
  FreeTurn = turns;
  txtTurn.setText(QString::number(turns) + " lượt quay");
}

void PopupCardWheelManager::showBalances() {
  txtChip.setText(GetStringMoneyByLong(myInfo().CHIP()));
  txtGold.setText(GetStringMoneyByLong(myInfo().GOLD));
}

// Prizes are told in the same box as refusals.
void PopupCardWheelManager::ShowError(const QString& text) {
  txtError.setText(text);
  errorBox.show();
  // The previous notice's timer must not hide this one early.
  errorTimer.stop();
  errorTimer = after(kNoticeTime, [this] { errorBox.hide(); });
}

}  // namespace veska
