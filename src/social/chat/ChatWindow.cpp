/*
 * Shows the tabs over a borrowed ChatState and turns the player's input into requests. Choosing a
 * tab clears its mark, sets the input row and fetches friends or opens a module, and the current
 * tab later decides where a typed text goes. A tap on a public line asks the web API about its
 * speaker, and the reply opens a popup that can lead on to the gift popup shared with the
 * controller. Hiding keeps the window and its tab, so Show has to reopen the utilities that Hide
 * closed.
 */
#include "social/chat/ChatWindow.h"

#include "core/net/SFS.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/ui/BaseController.h"
#include "core/ui/ChatButton.h"
#include "core/web/API.h"
#include "core/web/WebReply.h"
#include "social/chat/FriendsView.h"
#include "social/chat/TienIchController.h"

namespace veska {
namespace {

constexpr int kLongestMessage = 120;
// How a message names the room that it is for.
constexpr int kWorldWireTab = 1;
constexpr int kClanWireTab = 2;

// toggleOf uses the ChatTab value as an index here, so the rows must keep the order of the enum:
// Clan is 3 and must find "clanTab" in the fourth row.
constexpr std::array<std::pair<ChatTab, const char*>, 6> kToggles{{{ChatTab::World, "worldTab"},
                                                                   {ChatTab::Friends, "friendsTab"},
                                                                   {ChatTab::Invitations, "invitesTab"},
                                                                   {ChatTab::Clan, "clanTab"},
                                                                   {ChatTab::Tournament, "tournamentTab"},
                                                                   {ChatTab::Utilities, "utilitiesTab"}}};

}  // namespace

ChatWindow::ChatWindow(Node root, ChatState& state, Lazy<TangChipTrongChat>& gift)
    : Component(root), state(state), gift(gift) {
  Popup(part("chat")).onClose([] { ChatButton::api().HideChatComponent(); });
  for (const auto& [tab, name] : kToggles) toggleOf(tab).onSelect([this, tab] { isToggleChange(tab); });
  onClick("chat/send", [this] { SendMessageToServer(); });
  textSend.onReturn([this] { SendMessageToServer(); });

  // Read once per window. Another account gets a new window, so the answer never carries over to a
  // different player.
  const bool moderator = isModerator(myInfo().NAME);
  textSend.setLimit(moderator ? 0 : kLongestMessage);
  toggleOf(ChatTab::Tournament).show(moderator);

  // showIn draws the lines already kept, so messages that arrived before the window was built
  // appear at once.
  state.world.showIn(part("chat/worldLines"), {this, &ChatWindow::ShowInfo});
  state.clan.showIn(part("chat/clanLines"), {this, &ChatWindow::ShowInfo});
  // The callback runs when a friend is chosen and brings back the input row that the friends tab
  // hides.
  attach<FriendsView>("chat/pages", state.friends, Callback<>(this, [this] { chatInputGroup.show(); }));
  showMarkers();
}

void ChatWindow::Show() {
  toggleOf(ChatTab::Utilities).show(gameHelper().EnablePayment);
  root.show();
  // Hide destroyed this module but left the tab current, and no toggle event will come to open it
  // again.
  if (curTabActive == ChatTab::Utilities) BaseController::OpenModuleTienIch(modules);
}

void ChatWindow::Hide() {
  // Outdates any reply still on its way: a tap numbered 3 finds the counter at 4 and opens nothing
  // over the hidden chat.
  ++nameTaps;
  root.hide();
  closeUtilities();
}

void ChatWindow::showMarkers() const {
  for (const auto& [tab, name] : kToggles) toggleOf(tab).set("marked", state.marked.contains(tab));
}

void ChatWindow::fetchFriends() {
  // The flag is raised as the request goes out, not when the reply comes, so switching between the
  // two friend tabs meanwhile sends no second request.
  if (!std::exchange(state.friends.isGetFriend, true)) SFS::Instance().GetListFriend();
}

Toggle ChatWindow::toggleOf(ChatTab tab) const {
  return part(QString("chat/") + kToggles[static_cast<int>(tab)].second);
}

void ChatWindow::isToggleChange(ChatTab tab) {
  curTabActive = tab;
  // The mark must go before showMarkers, which draws straight from this set.
  state.marked.erase(tab);
  showMarkers();

  // On the friends tab the input row comes back when a friend is chosen.
  const bool aboutFriends = tab == ChatTab::Friends || tab == ChatTab::Invitations;
  chatInputGroup.show(!aboutFriends);
  if (aboutFriends) fetchFriends();

  if (tab == ChatTab::Tournament) {
    openModule(Modules::DanhSachGiaiDau, modules);
  } else if (tab == ChatTab::Utilities) {
    BaseController::OpenModuleTienIch(modules);
  } else {
    closeUtilities();
  }
}

void ChatWindow::closeUtilities() const { modules.find(TienIchController::kName).destroy(); }

// The player's own line shows when the server sends it back.
void ChatWindow::SendMessageToServer() {
  const QString text = textSend.text();
  if (text.isEmpty()) return;
  const MyInfo& me = myInfo();
  if (curTabActive == ChatTab::World) {
    SFS::Instance().SendPublicChatRoom(me.MY_ID_VIP, text, me.SFS_ID, me.NAME, kWorldWireTab, me.ID);
  } else if (curTabActive != ChatTab::Clan) {
    state.friends.send(text);
  } else if (me.BangChatRoom) {
    SFS::Instance().SendPublicChatBang(me.MY_ID_VIP, text, me.SFS_ID, me.NAME, kClanWireTab, me.ID);
  } else {
    // Without a clan room nothing is sent. The hint goes into the clan log as an ordinary line, so
    // it stays there, unlike a notice.
    state.clan.addUntrimmed(Messager::clanEvent("Bạn Chưa Gia Nhập Bang Hội!"));
  }
  textSend.clear();
}

void ChatWindow::ShowInfo(const Messager& line) {
  // Clan events carry no user id, so a tap on one ends here, as does a tap on the player's own
  // line.
  if (line.UserId.isEmpty() || line.UserId == myInfo().ID) return;
  if (!isActiveScene(GameScene::HomeSceneV2) && !isActiveScene(GameScene::WaitingRoom)) return;
  // The tap takes its number before the request leaves. If one player is tapped as 1 and another
  // as 2, a late reply to the first compares 1 with 2 and is dropped. The line is copied because
  // the log may have trimmed it by then.
  const auto openIfLatest = [this, line, tap = ++nameTaps](const QString& text) {
    if (tap == nameTaps) openPlayer(line, text);
  };
  API::Instance().RequestGet_Info_ByUserId(line.UserId, {this, openIfLatest});
}

void ChatWindow::openPlayer(const Messager& line, const QString& replyText) {
  const WebReply info(replyText);
  // A reply without "vip" is not taken as a player's details, and no popup opens.
  if (!info.has("vip")) return;
  const QString partner = info["partner"].isNull() ? QString() : info["partner"].text();
  const OtherPlayer player{.userId = line.UserId,
                           .name = line.Name,
                           .vip = info["vip"].asInt(),
                           .clanId = info["user_clan"].id(),
                           .gender = info["gender"].asInt(),
                           .partnerName = partner,
                           .partnerId = partner.isEmpty() ? QString() : info["partner_id"].id()};
  // The gift handler keeps its own copy of the name, since line is gone by the time the button is
  // pressed.
  playerInfo->InitInChat(player, {this, [this, name = line.Name] { gift->TangChipClick(name); }});
}

}  // namespace veska
