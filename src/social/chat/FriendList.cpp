/*
 * Keeps friends, requests and conversations in step with the server. A friend has two ids: uId
 * names the account, while sfsId exists only while the friend is online and is what private
 * messages are matched by. replace rebuilds both lists, the other methods patch them, and changed
 * tells the view to redraw. At most one conversation, the chosen one, is attached to a list, and
 * it must be detached before its row goes. Messages that match no row wait in unfiled for the next
 * replace.
 */
#include "social/chat/FriendList.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"

namespace veska {
namespace {

constexpr int kPrivateTab = 0;
constexpr std::size_t kMostUnfiled = 50;

// Friends and requests spell the border's key differently.
FriendInvite parsePerson(const ParamObject& entry, const QString& borderKey) {
  // A missing border becomes -1, which keeps it apart from a border numbered 0.
  return {entry.GetString("user_id"), entry.GetString("user_name"), entry.GetString("avatar"),
          entry.ContainKey(borderKey) ? entry.GetInt(borderKey) : -1};
}

}  // namespace

void FriendList::replace(const ParamObject& lists) {
  std::vector<FriendItem> listed;
  for (const ParamObject& entry : lists.GetObjects("list_onl")) {
    listed.push_back({parsePerson(entry, "avatarborder"), entry.GetInt("sfsid"), {}});
  }
  for (const ParamObject& entry : lists.GetObjects("list_off")) {
    listed.push_back({parsePerson(entry, "avatarborder"), {}, {}});
  }
  std::vector<FriendInvite> asking;
  for (const ParamObject& entry : lists.GetObjects("request_add")) {
    asking.push_back(parsePerson(entry, "avatar_border"));
  }

  // The queue is emptied whatever happens: words from 42 go to the new row whose sfsId is 42, and
  // words from a sender still not listed are dropped. Offline rows hold no sfsId and so match
  // nobody.
  for (const auto& [sender, words] : std::exchange(unfiled, {})) {
    const auto item = std::ranges::find(listed, std::optional(sender), &FriendItem::sfsId);
    if (item != listed.end()) item->conversation.add(Messager::whispered(item->uName, words, false));
  }

  // This must come before the move, because it looks for the chosen row in the old list. Otherwise
  // the old lines would stay on screen and chosen would point at a row with no view.
  closeConversation();
  FriendItemList = std::move(listed);
  requests = std::move(asking);
  changed();
}

void FriendList::addInvite(const GamePacket& request) {
  requests.push_back({request.GetString("uid"), request.GetString("uN"), request.GetString("avatar"),
                      request.ContainKey("avatarborder") ? request.GetInt("avatarborder") : -1});
  changed();
}

void FriendList::answerInvite(const QString& uId, bool accept) {
  SFS::Instance().AddFriendConfirm(uId, accept ? 1 : -1);
  // The request disappears at once, without waiting for the server's answer.
  std::erase_if(requests, [&](const FriendInvite& invite) { return invite.uId == uId; });
  changed();
}

void FriendList::unfriend(const GamePacket& notice) {
  const QString first = notice.GetString("user_id_1");
  const QString second = notice.GetString("user_id_2");
  if (first != myInfo().ID && second != myInfo().ID) return;
  // The notice may name the pair in either order: for player 7, both (7, 9) and (9, 7) give 9.
  const QString other = first == myInfo().ID ? second : first;
  // Closing needs the row, so it comes before the erase.
  if (other == chosen) closeConversation();
  std::erase_if(FriendItemList, [&](const FriendItem& item) { return item.uId == other; });
  changed();
}

void FriendList::OnEnterChatRoom(const EnterChatRoom& user) {
  FriendItem* item = find(user.uid);
  if (!item) return;
  item->sfsId = user.sfsid;
  item->avatar = user.avatar;
  item->avatarBorder = user.avatarborder;
  changed();
}

void FriendList::OnExitChatRoom(const ExitChatRoom& user) {
  // userName is looked up among the account ids, not among the names on show.
  FriendItem* item = find(user.userName);
  if (!item) return;
  item->sfsId.reset();
  changed();
}

// The ids inside a message are only its sender's claim, so the server's word decides where it is filed.
void FriendList::OnChatFriendResponse(const FriendChatMessage& message) {
  if (message.data.GetInt("idSFS") != message.senderId) return;
  const bool own = message.senderId == myInfo().SFS_ID;
  // A conversation is filed under the other party. If the player is 5, an echo from 5 to 9 and a
  // message from 9 both go to the row whose sfsId is 9.
  const std::optional<int> partner = own ? message.data.GetInt("idReceive") : message.senderId;
  const auto item = std::ranges::find(FriendItemList, partner, &FriendItem::sfsId);
  if (item == FriendItemList.end()) {
    // Only other people's words wait for a row; the player's own echo without one is dropped. A
    // 51st message pushes out the oldest.
    if (!own) unfiled.emplace_back(message.senderId, message.message);
    if (unfiled.size() > kMostUnfiled) unfiled.pop_front();
    return;
  }
  // So is the name: the friend's as the list gives it, or the player's own.
  item->conversation.add(Messager::whispered(own ? myInfo().NAME : item->uName, message.message, own));
}

void FriendList::ActiveFriendChat(const QString& uId, const List& view) {
  // Detaches the previous friend first, since both conversations use the same view. If uId has no
  // row, nobody is chosen afterwards.
  closeConversation();
  if (FriendItem* item = find(uId)) {
    chosen = uId;
    item->conversation.showIn(view);
  }
  changed();
}

void FriendList::send(const QString& text) {
  FriendItem* item = find(chosen);
  if (!item) return;
  // An offline friend has no id to send to, so the text is not kept for later and only a passing
  // notice appears.
  if (!item->sfsId) return item->conversation.showNotice("Người dùng đang không trực tuyến!");
  const MyInfo& me = myInfo();
  SFS::Instance().SendPrivateMessageChatRoom(text, me.SFS_ID, me.NAME, kPrivateTab, *item->sfsId, me.ID);
}

// Gives null for an empty id, which is how "nobody chosen" is answered. The pointer is into the
// vector and must not be held across a change to the list.
FriendItem* FriendList::find(const QString& uId) {
  const auto item = std::ranges::find(FriendItemList, uId, &FriendItem::uId);
  return uId.isEmpty() || item == FriendItemList.end() ? nullptr : &*item;
}

void FriendList::closeConversation() {
  // Clears chosen while looking up its old value. The conversation keeps its lines and only loses
  // its view.
  if (FriendItem* item = find(std::exchange(chosen, {}))) item->conversation.showIn({});
}

}  // namespace veska
