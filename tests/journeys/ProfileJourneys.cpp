/*
 * Walks through the player's social pages: profile, looks, password, name, inbox, missions and
 * rankings. Each test prepares accounts directly on the server, acts through taps, then compares
 * the server's account with the client's copy in myInfo. Popups move, so taps that open or close
 * one are mostly followed by a pause before the next step. Two tests sign in a second time, which
 * goes through the profile popup and therefore needs it open. After the gift test changes
 * accounts, player still means the giver, while myInfo describes the receiver.
 */
#include "core/net/SFS.h"
#include "standin/money/Ledger.h"
#include "standin/session/Session.h"
#include "standin/social/Profiles.h"
#include "standin/social/WorldChat.h"
#include "support/Journey.h"

namespace veska {
namespace {

using standin::Profiles;

class JourneySocialProfile : public Journey {
 protected:
  static constexpr Seconds kPopupMotion = 0.5;

  // Lets the popup finish its motion, so that the next tap or snapshot meets it at rest.
  void tapAndWatch(const QString& path) { tap(path), advance(kPopupMotion); }
  // The own profile popup has to be open, since the log-out button sits in it. Returns on the home
  // scene with its notices dismissed, ready for the next tap.
  void logOutAndSignIn(const QString& login, const QString& password) {
    tap("ownProfile/logOut");
    waitForScene("LoginScene");
    advance(kPopupMotion);
    signIn(login, password);
    waitForScene("HomeSceneV2");
    dismissNotices();
  }
};

TEST_F(JourneySocialProfile, ChangeDetailsLooksPasswordAndName) {
  player.setVipLevel(3);
  player.vipCollect += 150'000;
  // The ids are stored out of order. The second choice tapped later must give border 2, as in the
  // order 0, 2, 4; the stored order would give 0.
  player.section("borders")["owned"] = {2, 0, 4};
  reachHome();
  tapAndWatch("header/profile");
  type("details/email", "lan@veska.vn");
  type("details/phone", "0901234567");
  snapshot("social/profile-details");
  tapAndWatch("details/save");
  EXPECT_FALSE(sees("ownProfile"));
  EXPECT_EQ(myInfo().PHONE, "0901234567");

  // Saving the details closed the popup, so it is opened again for the remaining tabs.
  tapAndWatch("header/profile");
  tap("vipTab");
  snapshot("social/profile-vip");
  tapAndWatch("safeBoxTab");
  waitFor("safeBoxPage/safeBox");
  snapshot("social/profile-safe-box");
  tapAndWatch("changeAvatar");
  // Choices count from zero, so index 8 is avatar_8.png.
  tap(lookAll("avatars/choice").at(8));
  tapAndWatch("looksPage/update");
  snapshot("social/profile-avatars");
  EXPECT_EQ(myInfo().AvatarName, "avatar_8.png");
  // Updating the avatar must leave the details saved earlier untouched.
  EXPECT_EQ(player.email, "lan@veska.vn");
  tap("borderMode");
  tap(lookAll("borders/choice").at(1));
  tapAndWatch("looksPage/update");
  snapshot("social/profile-borders");
  EXPECT_EQ(player.border, 2);
  EXPECT_EQ(myInfo().MY_BOR_AVATAR, 2);

  const Money chips = player.chip;
  tap("openReferral");
  // The code has to belong to an existing account, so the id of one of the world's bots serves.
  type("friendCode", server.world.bots().front()->id);
  snapshot("social/profile-referral");
  tap("referral/send");
  acknowledge("BẠN ĐƯỢC NHẬN 200000 chip");
  tap("referral/close");
  EXPECT_EQ(myInfo().CHIP(), chips + Profiles::kReferralChips);

  tap("detailsTab");
  tap("changePassword");
  type("oldPassword", kPassword);
  type("newPassword", "matkhaumoi");
  type("confirmation", "matkhaumoi");
  tap("updatePassword");
  waitForText("Đổi mật khẩu thành công.");
  snapshot("social/profile-password");
  // The client's stored password must follow the change, and the sign-in below proves that the
  // server took it too.
  EXPECT_EQ(GameHelper::GetPass(), "matkhaumoi");
  logOutAndSignIn(player.login, "matkhaumoi");

  tapInMenu("rename");
  waitForText("Phí Đổi Tên Là");
  // The input is cleaned in two ways: the digit goes and words are capitalised for the header,
  // giving Đặng Thùy Trâm, while the command carries đặngthùytrâm, lower-cased and without spaces.
  type("newName", "đặng thùy 9TRÂM");
  snapshot("social/rename");
  tap("renaming/confirm");
  acknowledge("Bạn Có Chắc Muốn Đổi Tên");
  acknowledge("ĐỔI TÊN THÀNH CÔNG!");
  EXPECT_EQ(textOf("header/name"), "Đặng Thùy Trâm");
  // The referral gift and the renaming fee both show in the total, although a new sign-in lies
  // between them.
  EXPECT_EQ(myInfo().CHIP(), chips + Profiles::kReferralChips - Profiles::kRenameFee);
  EXPECT_EQ(controls.commands("uun").at(0).params.GetString("uN"), "đặngthùytrâm");
}

TEST_F(JourneySocialProfile, AGiftFromTheChatIsCollectedOnceByItsReceiver) {
  standin::Account& lan = server.world.addAccount("lananh", kPassword);
  // One letter without a gift and one with gems; the chip gift will be the third, hence the unread
  // count of 3.
  postLetter(server, lan, {.from = "Veska", .title = "Lịch bảo trì", .text = "Máy chủ bảo trì lúc 3 giờ sáng."});
  postLetter(server, lan, {.from = "Veska", .title = "Quà cuối tuần", .text = "Chúc bạn vui!", .gems = 20});
  reachHome();
  Peer& talker = addPeer(lan);
  talker.sendToZone("jcr");
  tap("worldChat");
  waitForTheWorldBacklog();
  talker.client().sendPublicMessage("Ai cho mình xin ít chip", standin::chatSender(*server.zone.find(lan), 1),
                                    server.feature<standin::Session>().worldChat.id);
  talker.sync();
  waitForText("Ai cho mình xin ít chip");
  tapAndWatch("worldLines/words");
  tapAndWatch("playerInfo/giveChips");
  tap("chipGift/confirm");
  acknowledge("Tặng Chip Thành Công");
  // The peer is signed in to the very account that the client is about to use, so it leaves first.
  talker.client().logout();
  talker.sync();
  // Goes from the front popup to the back one. Some may have closed by themselves after the gift,
  // so a missing button is skipped.
  for (const char* closer : {"chipGift/close", "playerInfo/close", "chat/close"}) {
    advance(kPopupMotion);
    if (sees(closer)) tap(closer);
  }
  advance(kPopupMotion);
  tapAndWatch("header/profile");
  logOutAndSignIn(lan.login, kPassword);

  EXPECT_EQ(textOf("unreadCount"), "3");
  tapAndWatch("inbox");
  EXPECT_FALSE(sees("unread"));
  snapshot("social/inbox");
  // A gift letter is listed under the giver's name.
  tapText(player.name);
  snapshot("social/inbox-gift");
  const Money chips = lan.chip;
  tap("mail/receive");
  acknowledge("Đã Nhận: ");
  advance(kPopupMotion);
  EXPECT_GT(lan.chip, chips);
  EXPECT_EQ(myInfo().CHIP(), lan.chip);

  tapAndWatch("inbox");
  tapText(player.name);
  EXPECT_FALSE(sees("mail/receive"));
  // The button is gone by now, so the request is sent by hand: the server must refuse a second
  // collection by itself. The gift is the newest letter and therefore the first in the list.
  SFS::Instance().SendZoneRequest(GamePacket("receiveinbox").Put("inbox_id", myInfo().INBOXES.front().Id));
  acknowledge("Bạn đã nhận quà này rồi.");
  tap("mail/back");
  tap(lookAll("letters/delete").front());
  snapshot("social/inbox-delete");
  tapAndWatch("confirmDelete/ok");
  // Newest first, the reverse of the order in which the letters were posted.
  EXPECT_EQ(textsOf("letters/subject"), QStringList({"Quà cuối tuần", "Lịch bảo trì"}));
  EXPECT_EQ(lan.section("inbox").at("messages").size(), 2);
}

TEST_F(JourneySocialProfile, ClaimMissionsAndWatchTheCoinsLand) {
  player.phone = "0901234567";
  reachHome();
  const Money chips = player.chip;
  tap("missions");
  waitFor("mission");
  tap(lookAll("mission/claim").front());
  advance(0.6);
  snapshot("social/missions");
  // The first mission is already claimed, so this tap reaches the other one. The two together
  // bring 150,000 chips, and just one of them opens a link.
  tap("mission/claim");
  advance(5);
  EXPECT_EQ(links->opened.size(), 1);
  EXPECT_EQ(player.chip, chips + 150'000);
  EXPECT_EQ(myInfo().CHIP(), player.chip);

  // Closing and reopening the board checks that both claims are still marked as done.
  tap("missionBoard/close");
  tap("missions");
  waitFor("mission");
  EXPECT_EQ(lookAll("mission/done").size(), 2);
}

TEST_F(JourneySocialProfile, BrowseTheRankingsFromTheRoomList) {
  player.gem = 290;
  reachHome();
  tapAndWatch("rankings");
  snapshot("social/rankings-estate");
  tap("leaderboards/close");
  tap("tlmn");
  waitForScene("WaitingRoom");
  tapAndWatch("rankings");
  tapAndWatch("gemTab");
  snapshot("social/rankings-gems");
  // The number of medals depends on the tab: three for gems, five for estates.
  EXPECT_EQ(lookAll("entry/medal").size(), 3);
  tapAndWatch("estateTab");
  EXPECT_EQ(lookAll("entry/medal").size(), 5);
  tap(lookAll("entry/visit").front());
  waitFor("visitedEstate");
  advance(kPopupMotion);
  snapshot("social/rankings-visit");
  // The visited estate lies over the rankings, so it is closed first.
  tap("visitedEstate/close");
  tap("leaderboards/close");

  tapAndWatch("rankings");
  tapAndWatch("chipTab");
  snapshot("social/rankings-chips");
  tap("leaderboards/close");
  // Joining a table from here shows that the closed popups leave the room list usable.
  tap("quickJoin");
  waitForScene("TLMNScene");
}

}  // namespace
}  // namespace veska
