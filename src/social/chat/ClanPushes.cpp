/*
 * Turns clan packets into alerts, chat lines and a countdown, and clears the player's membership
 * when it ends. reportClanEvent deals with received aid first, then parses the command and goes on
 * only if the status is 1, so a refused action changes nothing. reportClanWar is separate and
 * drives only the AlertController. Commands that neither function knows pass through without
 * effect.
 */
#include "social/chat/ClanPushes.h"

#include "core/net/CommandKey.h"
#include "core/state/MyInfo.h"
#include "core/text/Ulti.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"

namespace veska {
namespace {

// The deed begins with a space because it is joined directly to the member's name: "abc" leaving
// gives "abc Đã Rời Khỏi Bang!".
struct ClanEvent {
  QString deed;      // follows the member's name
  QString ownAlert;  // for the member concerned, if any
};

QString aidOf(const GamePacket& packet) { return Utilities::GetStringMoneyByLong(packet.GetLong("receive_chip")); }

// Only words the event; whether it succeeded is left to the caller. An empty result means that the
// command is not a clan event.
std::optional<ClanEvent> parseClanEvent(const GamePacket& packet) {
  using namespace CommandKey;
  const QString& cmd = packet.cmd;
  if (cmd == UPGRADE_DEPUTY) {
    return ClanEvent{" Đã Được Thăng Cấp Thành Bang Phó!", "Bạn Đã Được Thăng Cấp Thành Bang Phó!"};
  }
  if (cmd == DOWN_GRADE_DEPUTY) return ClanEvent{" Đã Bị Giáng Cấp Từ Bang Chủ!", "Bạn Bị Giáng Cấp Từ Bang Chủ!"};
  if (cmd == KICK_MEMBER_BANG_HOI) return ClanEvent{" Đã Bị Kick Ra Khỏi Bang!", "Bạn Đã Bị Kick Ra Khỏi Bang!"};
  if (cmd == REQUEST_LEAVE_CLAN) return ClanEvent{" Đã Rời Khỏi Bang!", {}};
  if (cmd == HELP_MEMBER_BANGHOI) return ClanEvent{" Đã Được Cứu Trợ " + aidOf(packet) + " Từ Bang Chủ", {}};
  if (cmd == CONTRIBUTE_CLAN) {
    const QString amount = Utilities::GetStringMoneyByLongBigSmall(packet.GetLong("chip"));
    return ClanEvent{" Đã Đóng Góp " + amount + " Vào Bang", {}};
  }
  return {};
}

// Leaving or being kicked ends every trace of the clan, whether or not its panel is open: else the
// clan button opens a dead panel, the list hides its join buttons and clan chat goes to the old room.
void forgetClanIfLeft(const GamePacket& packet) {
  using namespace CommandKey;
  if (packet.cmd != KICK_MEMBER_BANG_HOI && packet.cmd != REQUEST_LEAVE_CLAN) return;
  MyInfo& me = myInfo();
  // Another member's departure arrives with the same commands, so the id must be the player's own
  // before anything is cleared.
  if (packet.GetInt("status") != 1 || packet.GetString("memberid") != me.ID) return;
  me.BangChatRoomName.clear();
  // With the room gone, ChatWindow answers clan messages with a hint instead of sending them, and
  // a newly built window asks for no clan backlog.
  me.BangChatRoom.reset();
  me.CLAN_ID.clear();
  me.ID_BANG.clear();
}

}  // namespace

void reportClanEvent(const GamePacket& packet, ChatLog& clanChat) {
  AlertController& alerts = AlertController::api();
  // The member who is helped gets this alert from a command of its own. The chat line comes from
  // HELP_MEMBER_BANGHOI, which carries no ownAlert.
  if (packet.cmd == CommandKey::RECEIVE_HELP_BANGHOI && packet.ContainKey("receive_chip")) {
    return alerts.showAlert("Bạn Được Cứu Trợ " + aidOf(packet) + " Từ Bang Chủ!");
  }
  const auto event = parseClanEvent(packet);
  if (!event || packet.GetInt("status") != 1) return;
  // This clears the clan fields but not the player's ID, so the comparison on the next line still
  // recognises a kicked player.
  forgetClanIfLeft(packet);
  if (!event->ownAlert.isEmpty() && packet.GetString("memberid") == myInfo().ID) alerts.showAlert(event->ownAlert);
  clanChat.addUntrimmed(Messager::clanEvent(packet.GetString("membername") + event->deed));
}

void reportClanWar(const GamePacket& packet) {
  AlertController& alerts = AlertController::api();
  const QString& cmd = packet.cmd;
  if (cmd == "sendClanDuel" || cmd == "receiveClanDue" || cmd == "cancelClanDueCauseNotFight" ||
      cmd == "endClanWarMatch") {
    if (!packet.ContainKey("noti")) return;
    alerts.ShowNotiAllGame(packet.GetString("noti"));
    if (cmd == "endClanWarMatch") alerts.HideCountDownBangChien();
  } else if (cmd == "startClanWarMatch" || cmd == "getClanWarTime") {
    // Both commands put the countdown up, but getClanWarTime pauses it at once, so the time stands
    // still on screen. The pause must follow the show.
    if (!packet.ContainKey("time")) return;
    alerts.ShowCountDownBangChien(packet.GetInt("time"), "Bang Chiến Kết Thúc Sau");
    if (cmd == "getClanWarTime") alerts.PauseCountDownBangChien();
  } else if (cmd == "matchPause") {
    alerts.PauseCountDownBangChien();
  } else if (cmd == "clanWarMatchPause") {
    // The countdown for coming back concerns only the player who left, who is matched by account
    // name here and not by id.
    if (!packet.ContainKey("time") || packet.GetString("exitusername") != myInfo().NAME) return;
    alerts.ShowCountDownBangChien(Ulti::countableSeconds(packet.GetLong("time")), "Thời Gian Vào Lại");
  }
}

}  // namespace veska
