/*
 * Draws the friends and requests of a borrowed FriendList and passes taps back to it. The model's
 * changed callback leads to redraw, which refills both lists, and a tap that alters the model
 * comes round to redraw the same way. The handlers hold ids or copies, never references to items,
 * because the model may replace its vectors before the tap comes.
 */
#include "social/chat/FriendsView.h"

#include "core/net/SFS.h"
#include "core/ui/AlertController.h"
#include "core/ui/AvatarView.h"
#include "engine/Markup.h"

namespace veska {
namespace {

void drawPerson(const Node& row, const FriendInvite& person) {
  Label(row.part("name")).setText(person.uName);
  const QString border = QString::number(person.avatarBorder);
  const QString looks = person.avatar + ';' + border;
  // The row remembers what its portrait was drawn from, such as "a;-1" for avatar "a" with no
  // border, and loads again only if that differs. A row reused for another friend with other looks
  // therefore gets the right portrait.
  if (row.get("looks").toString() == looks) return;
  row.set("looks", looks);
  AvatarView(row.part("avatar")).showPlayer(person.avatar, border);
}

}  // namespace

FriendsView::FriendsView(Node root, FriendList& model, Callback<> friendChosen)
    : Component(root), model(model), OnClickFriendItem(std::move(friendChosen)) {
  // Redrawing at once shows friends that were already in the model before this view existed.
  model.changed = {this, &FriendsView::redraw};
  redraw();
}

// Entries are refilled in place, so that a friend coming or going neither moves the list nor reloads every portrait.
void FriendsView::redraw() {
  std::vector<List::Fill> friends, invites;
  for (const FriendItem& item : model.friends())
    friends.push_back([this, item](const Node& row) { drawFriend(row, item); });
  for (const FriendInvite& invite : model.invites())
    invites.push_back([this, invite](const Node& row) { drawInvite(row, invite); });
  friendRows.replaceAll(std::move(friends));
  inviteRows.replaceAll(std::move(invites));
  conversation.set("hasPartner", !model.chosenId().isEmpty());
}

void FriendsView::drawFriend(const Node& row, const FriendItem& item) {
  drawPerson(row, item);
  row.set("online", item.isOnline());
  row.set("chosen", item.uId == model.chosenId());
  Button(row).onClick([this, uId = item.uId] {
    model.ActiveFriendChat(uId, conversation);
    OnClickFriendItem();
  });
  // Copying just the FriendInvite part keeps the friend's whole conversation out of the handler.
  Button(row.part("remove")).onClick([this, person = FriendInvite(item)] { OnHuyKetBan(person); });
}

void FriendsView::drawInvite(const Node& row, const FriendInvite& invite) {
  drawPerson(row, invite);
  Button(row.part("accept")).onClick([this, uId = invite.uId] { model.answerInvite(uId, true); });
  Button(row.part("decline")).onClick([this, uId = invite.uId] { model.answerInvite(uId, false); });
}

void FriendsView::OnHuyKetBan(const FriendInvite& person) {
  // The name is another player's text, so its markup is escaped before it joins the question.
  // Confirming only sends the request; the row goes when the server's notice reaches
  // FriendList::unfriend.
  AlertController::api().showAlert("Bạn Muốn Xóa " + escapeMarkup(person.uName) + " Khỏi Danh Sách Bạn Bè!",
                                   {this, [uId = person.uId] { SFS::Instance().RequestHuyKetBan(uId); }}, true);
}

}  // namespace veska
