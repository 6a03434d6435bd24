#include "events/room/LuckyControllerEvent.h"

#include "core/net/SFS.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AvatarView.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/SoundManager.h"
#include "events/room/EventRecords.h"

namespace veska {
namespace {

constexpr Seconds kHandBackRetry = 2;

}  // namespace

LuckyControllerEvent::LuckyControllerEvent(Node root) : LuckyGame(root) { AvatarView(part("avatar")).showMe(); }

// The lobby's join button, which asks for this, has clicked already.
// The join button is quiet: only a join that passes its checks clicks.
void LuckyControllerEvent::RequestJoinTaiXiuMiniRoom() const {
  SoundManager::PlaySound(SoundManager::BUTTON_CLICK);
  gameHelper().currentGid = GAMEID::TaiXiuMini;
  SFS::Instance().SendRoomRequest(
      GamePacket(EventCommandKey::JOIN_EVENT_TAIXIU_GAME).Put(EventParamKey::gameId, GAMEID::TaiXiuMini));
  LoadingManager::ENABLE(true);
}

void LuckyControllerEvent::ShowTaiXiuMiniEvent() {
  isEnd = isEndEvent = false;
  reset();
  greet();
  showPoints();
  requestState();
}

Money LuckyControllerEvent::balance() const { return myInfo().CHIP_EVENT; }

void LuckyControllerEvent::storeBalance(Money chips) { myInfo().CHIP_EVENT = chips; }

void LuckyControllerEvent::storeSettlement(const LuckyWinRecord& record) {
  storeBalance(record.balance);
  if (record.points) myInfo().POINT_EVENT = *record.points;
  showPoints();
}

QString LuckyControllerEvent::closedReason() const {
  return isEnd ? "Event đã kết thúc bạn không thể cược tiếp!" : QString();
}

// The event's screen hears every reply too, and handles "jge" and "geth" itself.
void LuckyControllerEvent::onOtherReply(const GamePacket& packet) {
  if (packet.cmd == EventCommandKey::END_EVENT_NOTICE) isEnd = true;
  const bool ended = packet.cmd == EventCommandKey::END_EVENT;
  if (!ended && packet.cmd != LuckyMiniCommandKey::USER_EXIT) return;
  // An end that comes while a hand-back waits is still told.
  isEndEvent |= ended;
  if (!leaving.running()) leaving = start(EndEvent());
}

Task LuckyControllerEvent::EndEvent() {
  while (isAnimationDicing()) co_await seconds(kHandBackRetry);
  ResetInfo();
  root.hide();
  handBack(std::exchange(isEndEvent, false));
}

void LuckyControllerEvent::showPoints() const {
  txtPointUser.setText(Utilities::GetStringMoneyByLongBigSmall(myInfo().POINT_EVENT));
}

}  // namespace veska
