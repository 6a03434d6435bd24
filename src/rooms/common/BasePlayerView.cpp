/*
 * Keeps the player at a seat together with their balance, and draws both. ShowPlayer() fills the
 * seat and HidePlayer() empties it; later balances go through UpdateChip(), which on the own seat
 * also passes them to myInfo(). A gain or loss floats up in one reused label, which
 * clearMoneyChange() puts back in place. Parts are made on first use, so the methods that hide or
 * clear ask ifMade() first and do not create parts just to hide them.
 */
#include "rooms/common/BasePlayerView.h"

#include "core/state/DataHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Ulti.h"
#include "core/text/Utilities.h"
#include "core/ui/ChipLabels.h"
#include "core/web/API.h"

namespace veska {
namespace {

constexpr QColor kGainColour(255, 235, 4);
constexpr QColor kLossColour(128, 128, 128);
constexpr Point kMoneyRise{0, 50};
constexpr Seconds kMoneyRiseTime = 5;
// Two seconds longer than the rise, so the amount stands still at the top before it goes.
constexpr Seconds kMoneyLife = 7;

}  // namespace

BasePlayerView::BasePlayerView(Node root, int position) : Component(root), ClientPos(position) {
  root.set("own", isOwn());
}

void BasePlayerView::ShowPlayer(const BaseUserInfo& user, const UserVariableRecord& variables) {
  seated = user;
  userVariables = variables;
  root.set("taken", true);
  occupant->txtDisName.setText(user.Name);
  occupant->txtChip.setText(Utilities::GetStringMoneyByLong(user.Chip));
  setLevel(user.Level);
  occupant->avatar.showPlayer(user.Avatar, user.Bor_Avatar);
  showEmblems(user.logoBangUrl, variables.ringid);
  if (isOwn()) RegistTextChip(occupant->txtChip);
}

void BasePlayerView::showEmblems(const QString& logoUrl, const QString& ringId) {
  // Cleared first, or a player without a logo or ring would keep the emblems of whoever sat here
  // before.
  occupant->LogoBang.setSprite({});
  occupant->RingMarried.setSprite({});
  if (!logoUrl.isEmpty()) occupant->LogoBang.load(logoUrl);
  if (!ringId.isEmpty()) occupant->RingMarried.load(API::DOMAIN() + "/files/assets/ring/" + ringId);
}

void BasePlayerView::HidePlayer() {
  seated.reset();
  userVariables = {};
  root.set("taken", false);
  stopTimer();
  clearMoneyChange();
  hideResult();
}

void BasePlayerView::UpdateChip(Money chip) {
  if (!seated) return;
  seated->Chip = std::max<Money>(chip, 0);
  occupant->txtChip.setText(Utilities::GetStringMoneyByLong(seated->Chip));
  if (isOwn()) myInfo().setCHIP(seated->Chip);
}

void BasePlayerView::setLevel(const QString& level) {
  if (seated) seated->Level = level;
  occupant->txtLevel.setText(level);
}

int BasePlayerView::vipLevel() const { return DataHelper::GetStringVipByStringVipPoint(user().Vip_collec).toInt(); }

Tween BasePlayerView::startTimer(double from, double to, Seconds duration) {
  // A timer still running would go on setting the same ring.
  stopTimer();
  const Gauge& ring = occupant->timer;
  ring.setFill(from);
  ring.show();
  // The callback runs after this method has returned, so it captures a copy of the gauge handle.
  return animate(ring).value(from, to, duration, [ring](double share) { ring.setFill(share); });
}

void BasePlayerView::stopTimer() {
  if (const Occupant* made = occupant.ifMade()) {
    animate(made->timer).stop();
    made->timer.hide();
  }
}

void BasePlayerView::onPortraitTap(const Handler<>& handler) {
  // Seats get their handler before anyone sits there, when no portrait exists yet. It is kept
  // here, and occupant binds it once its parts are made.
  portraitTapped = handler;
  if (const Occupant* made = occupant.ifMade()) made->portrait.onClick(handler);
}

void BasePlayerView::ChangeMoney(Money amount) {
  UpdateChip(addMoney(user().Chip, amount));
  showMoneyChange(amount);
}

void BasePlayerView::showMoneyChange(Money amount) { floatMoney(amount, kMoneyRiseTime, kMoneyLife); }

void BasePlayerView::floatMoney(Money amount, Seconds riseTime, Seconds life) {
  // Stops the previous amount's clearing timer, which would otherwise wipe this one early, and
  // returns the label to its rest so that it rises from there.
  clearMoneyChange();
  const Label& money = marks->moneyText;
  money.setColour(amount < 0 ? kLossColour : kGainColour);
  // Zero counts as a gain here and gets the plus sign, unlike in setResult().
  money.setText((amount < 0 ? "" : "+") + Utilities::GetStringMoneyByLong(amount));
  animate(money).moveTo(marks->moneyTextRest + kMoneyRise, riseTime);
  moneyTextLife = after(life, [this] { clearMoneyChange(); });
}

void BasePlayerView::clearMoneyChange() {
  moneyTextLife.stop();
  const Marks* made = marks.ifMade();
  if (!made) return;
  animate(made->moneyText).stop();
  made->moneyText.setText({});
  made->moneyText.setPosition(made->moneyTextRest);
}

void BasePlayerView::hideResult() {
  if (const Marks* made = marks.ifMade()) made->txtResult.hide();
}

void BasePlayerView::setResult(Money amount) {
  // Zero is drawn like a loss, without a sign. A negative number brings its own minus: 1500 reads
  // "+1500" and -1500 reads "-1500".
  const bool won = amount > 0;
  const Label& result = marks->txtResult;
  result.setText((won ? "+" : "") + QString::number(amount));
  result.setColour(Ulti::ConvertHexStringToColor(won ? "FFF135FF" : "929292FF"));
  result.setOutlineColour(Ulti::ConvertHexStringToColor(won ? "FF000080" : "0000003D"));
  result.show();
}

BasePlayerView* findSeat(const std::vector<BasePlayerView*>& seats, int sfsId) {
  // A free seat reports the id -1, which is also kNoUser, the sender of the server's own messages;
  // without isTaken() such a search would find an empty chair.
  const auto seat = std::ranges::find_if(seats, [&](const auto* s) { return s->isTaken() && s->sfsId() == sfsId; });
  return seat == seats.end() ? nullptr : *seat;
}

}  // namespace veska
