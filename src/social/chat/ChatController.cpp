/*
 * Receives chat, friend, clan and balance messages and files them in one ChatState, which the
 * window borrows by reference. OnChatResponse tests for the balance and backlog commands first and
 * hands other packets to the friend, clan and war handlers; live lines and private messages have
 * typed listeners of their own. Messages are kept and tabs marked whether or not the window
 * exists. A change of account drops the window, the gift popup and the state together.
 */
#include "social/chat/ChatController.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/ui/ChatButton.h"
#include "core/ui/ChipLabels.h"
#include "social/chat/ClanPushes.h"

namespace veska {
namespace {

constexpr auto kWorldBacklog = "getBackUpChat";
constexpr auto kClanBacklog = "getBackUpClanChat";

// The ids in a line are its sender's own claim; the server names the account that spoke. A line that
// claims another account would be tapped, coloured and answered as that player's.
bool vouched(const ChatLine& line) { return line.data.GetString("userId") == line.senderName; }

Messager liveLine(const ChatLine& line) {
  const ParamObject& sender = line.data;
  return Messager::spoken(sender.GetString("userId"), sender.GetString("uName"), sender.GetInt("vip"), line.message);
}

Messager backlogLine(const ParamObject& entry) {
  return Messager::spoken(entry.GetString("userId"), entry.GetString("username"), entry.GetInt("vip"),
                          entry.GetString("message"));
}

}  // namespace

ChatController::ChatController(Node root) : Component(root) {
  constexpr MessageTag tag = Tag::ChatController;
  listen(tag, &ChatController::OnChatResponse);
  listen(tag, &ChatController::ResponseChatFromServer);
  listen(tag, &ChatController::ResponseChatBangFromServer);
  // These three listeners hold the address of state.friends, so state must stay where it is for as
  // long as they are registered.
  listen<FriendChatMessage>(tag, std::bind_front(&FriendList::OnChatFriendResponse, &state.friends));
  listen<EnterChatRoom>(tag, std::bind_front(&FriendList::OnEnterChatRoom, &state.friends));
  listen<ExitChatRoom>(tag, std::bind_front(&FriendList::OnExitChatRoom, &state.friends));
}

void ChatController::Show() {
  if (!window) {
    window = spawn<ChatWindow>(part("window"), state, gift);
    // The backlogs are asked for only when the window is built, so opening it again does not
    // append them twice. The replies come in through OnChatResponse.
    SFS::Instance().SendRoomChatRequest(GamePacket(kWorldBacklog));
    if (myInfo().BangChatRoom) SFS::Instance().SendRoomBangHoiRequest(GamePacket(kClanBacklog));
  }
  window->Show();
}

void ChatController::Hide() {
  if (window) window->Hide();
  // ifCreated avoids building the gift popup merely to close it.
  if (TangChipTrongChat* open = gift.ifCreated()) open->CloseTangChip();
}

void ChatController::onUpdate(Seconds) {
  // The account is compared on each update. Going from no account to "7" only records it; going
  // from "7" to "9", or to none, forgets the old account first.
  if (accountId == myInfo().ID) return;
  if (!accountId.isEmpty()) forgetAccount();
  accountId = myInfo().ID;
}

void ChatController::forgetAccount() {
  if (window) window->root.destroy();
  if (TangChipTrongChat* old = gift.ifCreated()) old->root.destroy();
  // Assigning clears the logs, marks, views and the changed callback but keeps the address that
  // the listeners were bound to.
  state = {};
  ChatButton::api().showMarker(false);
}

void ChatController::OnChatResponse(const GamePacket& packet) {
  logLine("OnChatResponse cmd - " + packet.cmd);
  if (packet.cmd == CommandKey::REFRESH) {
    UpdateChipUser(packet);
  } else if (packet.cmd == kWorldBacklog) {
    // The world backlog is kept whole, while the clan's is trimmed as it is added: 80 entries into
    // empty logs leave 80 world lines but the last 51 clan lines.
    for (const ParamObject& entry : packet.GetObjects("message")) state.world.addUntrimmed(backlogLine(entry));
  } else if (packet.cmd == kClanBacklog) {
    for (const ParamObject& entry : packet.GetObjects("message")) state.clan.add(backlogLine(entry));
  } else {
    onFriendReply(packet);
    reportClanEvent(packet, state.clan);
    reportClanWar(packet);
  }
}

void ChatController::onFriendReply(const GamePacket& packet) {
  if (packet.cmd == CommandKey::GET_LIST_FRIEND && packet.ContainKey("dt")) {
    state.friends.replace(packet.GetSFSObject("dt"));
  } else if (packet.cmd == CommandKey::ADD_FRIEND_REQUEST && packet.ContainKey("uid")) {
    state.friends.addInvite(packet);
    mark(ChatTab::Invitations);
  } else if (packet.cmd == CommandKey::ADD_FRIEND_CONFIRM) {
    CheckGetListFriendAgain();
    mark(ChatTab::Friends);
  } else if (packet.cmd == CommandKey::ADD_FRIEND_SUCCESS) {
    CheckGetListFriendAgain();
  } else if (packet.cmd == CommandKey::UNFRIEND_FRIEND_REQUEST) {
    state.friends.unfriend(packet);
  }
}

void ChatController::ResponseChatFromServer(const WorldChatMessage& message) {
  if (!vouched(message)) return;
  state.world.add(liveLine(message));
  mark(ChatTab::World);
}

void ChatController::ResponseChatBangFromServer(const ClanChatMessage& message) {
  if (!vouched(message)) return;
  state.clan.add(liveLine(message));
  mark(ChatTab::Clan);
}

void ChatController::UpdateChipUser(const GamePacket& packet) {
  // A balance that did not arrive as a long is ignored, and the old one stays on show.
  if (packet.TypeOf("chip") != WireType::Long) return;
  myInfo().setCHIP(packet.GetLong("chip"));
  rewriteChipLabels();
  deliver(Tag::GameController, BalancePushed{packet.GetLong("chip")});
}

void ChatController::CheckGetListFriendAgain() {
  AllowGetFriendStatus();
  // With another tab current, nothing is sent now; the cleared flag makes the next visit fetch.
  if (window && window->tab() == ChatTab::Friends) window->fetchFriends();
}

void ChatController::mark(ChatTab tab) {
  state.marked.insert(tab);
  ChatButton::api().showMarker(true);
  // Without a window the mark waits in state, and the window's constructor draws it.
  if (window) window->showMarkers();
}

}  // namespace veska
