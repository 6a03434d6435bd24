/*
 * Lists the missions that the server reports and claims their rewards. Opening the popup sends the
 * MISSION request; the reply becomes rows plus the listed map, which remembers by mission id the
 * row, its chips and whether it was collected. A row's claim button goes through claim to the
 * server, and claimMissonRes then marks the entry and redraws the rows from the map.
 * unansweredClaims spans these steps, so that closing knows whether an answer is still awaited.
 */
#include "social/missions/PopupMissionManager.h"

#include "core/BaseCallBack.h"
#include "core/net/SFS.h"
#include "core/ui/AlertController.h"
#include "core/ui/HostScreen.h"
#include "core/ui/LoadingManager.h"
#include "engine/platform/Platform.h"

namespace veska {
namespace {

// The numbers of all three are the server's.
enum class MissionStatus { InProgress, Finished, Collected };
// NoSuchMission is -2 and Unfinished -1, counting on from -3. 0 has no name here and gets the
// default text of refusalText.
enum class ClaimResult { AlreadyCollected = -3, NoSuchMission, Unfinished, Collected = 1 };
constexpr int kVisitMission = 1;

struct MissionData {
  QString id;
  QString name;
  int current;
  int require;
  int chips;
  int wheelTurns;
  MissionStatus status;
  bool doneByVisit;
  QString address;

  static MissionData parse(const ParamObject& mission) {
    const ParamObject gift = mission.GetSFSObject("gift");
    const bool doneByVisit = mission.GetInt("type") == kVisitMission;
    return {.id = mission.GetString("id"),
            .name = mission.GetString("name"),
            .current = mission.GetInt("current"),
            .require = mission.GetInt("require"),
            .chips = gift.GetInt("chip"),
            .wheelTurns = gift.GetInt("circle"),
            .status = MissionStatus{mission.GetInt("status")},
            .doneByVisit = doneByVisit,
            .address = doneByVisit ? mission.GetString("additional_data") : QString()};
  }

  // A visit mission can be claimed while still in progress, because the claim click itself opens
  // its address. Status 0 with type 1 gives true, while status 0 with another type gives false.
  bool claimable() const {
    return status == MissionStatus::Finished || (status == MissionStatus::InProgress && doneByVisit);
  }
};

QString refusalText(ClaimResult result) {
  switch (result) {
    case ClaimResult::AlreadyCollected: return "Đã Nhận Thưởng Rồi";
    case ClaimResult::NoSuchMission: return "Nhiệm Vụ Không Tồn Tại";
    case ClaimResult::Unfinished: return "Nhiệm Vụ Chưa Hoàn Thành";
    default: return "Không Thể Nhận Thưởng";
  }
}

void showReward(const Node& reward, int amount) {
  reward.show(amount != 0);
  Label(reward.part("amount")).setNumber(amount);
}

}  // namespace

// One row of the list.
class ItemMissionRenderer : public Component {
 public:
  ItemMissionRenderer(Node root, const MissionData& mission, onCallBackString claim)
      : Component(root), dataMission(mission) {
    Label(part("name")).setText(mission.name);
    Label(part("count")).setText(QString("%1/%2").arg(mission.current).arg(mission.require));
    // The cast keeps the fraction, so 3 of 5 fills 0.6, and the floor of 1 avoids a division by
    // zero when require is 0.
    Gauge(part("progress")).setFill(static_cast<double>(mission.current) / std::max(mission.require, 1));
    showReward(part("chipReward"), mission.chips);
    showReward(part("turnReward"), mission.wheelTurns);
    showStatus();
    onClick("claim", [this, claim] {
      if (dataMission.doneByVisit) platform().links->open(dataMission.address);
      claim(dataMission.id);
    });
  }

 private:
  void showStatus() const {
    part("claim").show(dataMission.claimable());
    part("done").show(dataMission.status == MissionStatus::Collected);
  }

  MissionData dataMission;
};

PopupMissionManager::PopupMissionManager(Node root) : Component(root) {
  Popup(root).onClose([this] { CloseOnClick(); });
  listen(Tag::GameController, &PopupMissionManager::OnSFSResponse);
  SFS::Instance().GetMissionRequest(GamePacket(CommandKey::MISSION));
}

void PopupMissionManager::OnSFSResponse(const GamePacket& packet) {
  LoadingManager::ENABLE(false);
  if (packet.cmd == CommandKey::MISSION) missonRes(packet);
  if (packet.cmd == CommandKey::CLAIM_MISSION) claimMissonRes(packet);
}

// The reply to an earlier opening may come too, and a second row would add its reward twice.
void PopupMissionManager::missonRes(const GamePacket& packet) {
  rows.clear();
  listed.clear();
  for (const ParamObject& entry : packet.GetObjects("result")) {
    const MissionData mission = MissionData::parse(entry);
    const List::Entry added = rows.add([this, mission](const Node& row) {
      // The collected flag is looked up at fill time, so a refill after a claim shows the row as
      // done although the captured mission still has its old status. If the fill runs before the
      // entry below exists, the server's status stands.
      MissionData shown = mission;
      if (const auto found = listed.find(mission.id); found != listed.end() && found->second.collected)
        shown.status = MissionStatus::Collected;
      attachTo<ItemMissionRenderer>(row, shown, method(&PopupMissionManager::claim));
    });
    listed.insert_or_assign(mission.id, Listed{added, mission.chips, mission.status == MissionStatus::Collected});
  }
}

void PopupMissionManager::claim(const QString& id) {
  ++unansweredClaims;
  SFS::Instance().ClaimMissionRequest(GamePacket(CommandKey::CLAIM_MISSION).Put("id", id));
}

void PopupMissionManager::claimMissonRes(const GamePacket& packet) {
  // A refusal counts as an answer too. The guard keeps a reply that this popup did not ask for
  // from taking the count below zero.
  if (unansweredClaims > 0) --unansweredClaims;
  const ClaimResult result{packet.GetInt("result")};
  if (result != ClaimResult::Collected) return AlertController::api().showAlert(refusalText(result));
  // The reply names no balance: the coins add the reward to it as they land.
  const auto mission = listed.find(packet.GetString("id"));
  // The exchange marks the mission collected and tells whether it already was, so a repeated reply
  // plays no second reward. An unknown id is ignored.
  if (mission == listed.end() || std::exchange(mission->second.collected, true)) return;
  // Has to follow the marking above, because the fills read that flag.
  rows.refill();
  // Without a row to start from, the coins rise from the list itself.
  const Node row = rows.rowOf(mission->second.entry);
  if (HostScreen* host = HostScreen::home())
    host->playGold(mission->second.chips, (row ? row.part("chipReward/icon") : rows).worldPosition(), true);
}

void PopupMissionManager::CloseOnClick() {
  // Nobody will hear the answer, so the balance has to come another way.
  if (unansweredClaims > 0) SFS::Instance().SendZoneRefreshData();
  root.destroy();
}

}  // namespace veska
