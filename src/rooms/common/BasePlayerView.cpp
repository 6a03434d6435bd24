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
constexpr Seconds kMoneyLife = 7;

}  // namespace

BasePlayerView::BasePlayerView(Node root, int position) : Component(root), ClientPos(position) {
  root.set("own", isOwn());
}

void BasePlayerView::ShowPlayer(const BaseUserInfo& user, const UserVariableRecord& variables) {
  seated = user;
  userVariables = variables;
  root.set("taken", true);
  txtDisName.setText(user.Name);
  txtChip.setText(Utilities::GetStringMoneyByLong(user.Chip));
  setLevel(user.Level);
  const QString ownBorder = myInfo().MY_BOR_AVATAR == -1 ? "-1" : myInfo().BorderAvatarName;
  avatar.showPlayer(user.Avatar, isOwn() ? ownBorder : user.Bor_Avatar);
  showEmblems(user.logoBangUrl, variables.ringid);
  if (isOwn()) RegistTextChip(txtChip);
}

void BasePlayerView::showEmblems(const QString& logoUrl, const QString& ringId) {
  LogoBang.setSprite({});
  RingMarried.setSprite({});
  if (!logoUrl.isEmpty()) LogoBang.load(logoUrl);
  if (!ringId.isEmpty()) RingMarried.load(API::DOMAIN() + "/files/assets/ring/" + ringId);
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
  txtChip.setText(Utilities::GetStringMoneyByLong(seated->Chip));
  if (isOwn()) myInfo().setCHIP(seated->Chip);
}

void BasePlayerView::setLevel(int level) {
  if (seated) seated->Level = level;
  txtLevel.setNumber(level);
}

int BasePlayerView::vipLevel() const {
  return isOwn() ? myInfo().MY_ID_VIP : DataHelper::GetStringVipByStringVipPoint(user().Vip_collec).toInt();
}

Tween BasePlayerView::startTimer(double from, double to, Seconds duration) {
  stopTimer();
  timer.setFill(from);
  timer.show();
  return animate(timer).value(from, to, duration, [this](double share) { timer.setFill(share); });
}

void BasePlayerView::stopTimer() {
  animate(timer).stop();
  timer.hide();
}

void BasePlayerView::ChangeMoney(Money amount) {
  UpdateChip(addMoney(user().Chip, amount));
  showMoneyChange(amount);
}

void BasePlayerView::showMoneyChange(Money amount) { floatMoney(amount, kMoneyRiseTime, kMoneyLife); }

void BasePlayerView::floatMoney(Money amount, Seconds riseTime, Seconds life) {
  clearMoneyChange();
  moneyText.setColour(amount < 0 ? kLossColour : kGainColour);
  moneyText.setText((amount < 0 ? "" : "+") + Utilities::GetStringMoneyByLong(amount));
  animate(moneyText).moveTo(moneyTextRest + kMoneyRise, riseTime);
  moneyTextLife = after(life, [this] { clearMoneyChange(); });
}

void BasePlayerView::clearMoneyChange() {
  moneyTextLife.stop();
  animate(moneyText).stop();
  moneyText.setText({});
  moneyText.setPosition(moneyTextRest);
}

void BasePlayerView::setResult(Money amount) {
  const bool won = amount > 0;
  txtResult.setText((won ? "+" : "") + QString::number(amount));
  txtResult.setColour(Ulti::ConvertHexStringToColor(won ? "FFF135FF" : "929292FF"));
  txtResult.setOutlineColour(Ulti::ConvertHexStringToColor(won ? "FF000080" : "0000003D"));
  txtResult.show();
}

BasePlayerView* findSeat(const std::vector<BasePlayerView*>& seats, int sfsId) {
  const auto seat = std::ranges::find_if(seats, [&](const auto* s) { return s->isTaken() && s->sfsId() == sfsId; });
  return seat == seats.end() ? nullptr : *seat;
}

}  // namespace veska
