#include "events/room/EventTimeBadge.h"

#include "core/net/SFS.h"
#include "core/text/Ulti.h"
#include "core/ui/LoadingManager.h"
#include "events/room/EventRecords.h"

namespace veska {

EventTimeBadge::EventTimeBadge(Node root) : Component(root) {
  clock.root.hide();
  clock.showsSeconds = true;
  listen(Tag::GameController, &EventTimeBadge::OnSFSResponse);
  SFS::Instance().SendZoneRequest(GamePacket(EventCommandKey::GET_EVENT_TIME));
}

// A running event needs no count; the badge only says so. At zero the badge goes, and nothing follows.
void EventTimeBadge::OnSFSResponse(const GamePacket& packet) {
  if (packet.cmd != EventCommandKey::GET_EVENT_TIME) return;
  LoadingManager::ENABLE(false);
  const bool isStart = packet.GetBool(EventParamKey::isStart);
  const int secondsLeft = Ulti::countableSeconds(packet.GetLong(EventParamKey::difTime));
  if (isStart) return clock.SetTxtTime("Đang Bắt Đầu");
  clock.initTimeCountDown(secondsLeft);
}

}  // namespace veska
