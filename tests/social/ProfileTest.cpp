/*
 * Checks the rules for passwords, names and emails directly, and the profile, renaming, inbox,
 * ranking and mission screens through taps, typed text, HTTP replies and game packets. A screen
 * test first sets the player's data, then taps to make a screen send a request, answers that
 * request by its path, and compares the screen, the last form sent and the player's data. Chips,
 * gems and the stored password are compared after replies that are broken, late or repeated,
 * because those must not change them wrongly.
 */
#include "core/state/DataHelper.h"
#include "core/ui/HostScreen.h"
#include "core/ui/SoundManager.h"
#include "social/inbox/PopupInboxManager.h"
#include "social/profile/ChangeNameController.h"
#include "social/profile/ProfileRules.h"
#include "social/rankings/PopupAchivementManager.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using testing::HasSubstr, testing::IsEmpty;

// Four ways to fail: nothing at all, text that is not JSON, JSON that is not an object, and an
// object that carries a refusing status.
const QByteArray kBrokenReplies[] = {"", "<html>502</html>", "[]", R"({"status": 0})"};

// The order of the checks matters. An empty old password is reported before the mismatch of a and
// b. An empty repetition gets the length complaint although abcdef is long enough, while abc
// against Abc gets the mismatch before its shortness, and letter case counts.
TEST(ProfileRules, APasswordChangeGetsTheFirstComplaint) {
  const std::tuple<QString, QString, QString, const char*> cases[] = {
      {"", "a", "b", "Mật khẩu sai"},
      {"old", "abcdef", "", "ít nhất 6"},
      {"old", "abc", "Abc", "không trùng khớp"},
      {"old", "abcde", "abcde", "ít nhất 6"},
      {"old", QString(21, 'a'), QString(21, 'a'), "nhiều nhất 20"}};
  for (const auto& [old, chosen, repeated, complaint] : cases)
    EXPECT_THAT(passwordChangeComplaint(old, chosen, repeated).toStdString(), HasSubstr(complaint));
  // Both limits are inclusive, and the old password is not held to them: it has three letters
  // here.
  for (const int length : {6, 20}) EXPECT_EQ(passwordChangeComplaint("old", {length, 'a'}, {length, 'a'}), "");
}

TEST(ProfileRules, NamesAndEmailsAtTheirLimits) {
  // A name may have 6 to 19 letters, and a balance equal to the fee is enough.
  for (const auto& [length, passes] : {std::pair{5, false}, {6, true}, {19, true}, {20, false}})
    EXPECT_EQ(renameComplaint({length, 'a'}, 100, 100).isEmpty(), passes) << length;
  EXPECT_EQ(renameComplaint("Lan Anh", 99, 100), "Bạn Không Đủ Chip Để Đổi Tên!");
  // Outer and doubled spaces go, words are capitalised, and the digit, the # and the apostrophe at
  // a word's end are dropped, while the apostrophe inside h'hen stays.
  EXPECT_EQ(asPersonName(" h'hen  NIÊ'#1 đỗ"), "H'hen Niê Đỗ");
  // An empty email passes. Otherwise both an @ and a dot are needed, though the dot may stand
  // before the @.
  for (const auto& [email, passes] : {std::pair{"", true}, {"a@b", false}, {"a.b", false}, {"a.b@c", true}})
    EXPECT_EQ(emailComplaint(email).isEmpty(), passes) << email;
}

class ProfileScreens : public ScreenTest {
 protected:
  void openProfile() {
    open(GameScene::WaitingRoom);
    tap("header/profile");
    advance(0.5);
  }
  void answer(const QString& path, const QByteArray& body) { http.reply(path, body), frame(); }
  // The record of sounds is emptied first, so that the count belongs to this tap alone.
  qsizetype clicks(const Node& item) {
    sounds.played.clear();
    tap(item);
    return sounds.played.count(SoundManager::BUTTON_CLICK);
  }
};

TEST_F(ProfileScreens, ABrokenReplyChangesNothing) {
  myInfo().PHONE = "090";
  myInfo().AvatarName = "mine.png";
  myInfo().OPEN_REF_MODULE = 1;
  GameHelper::SavePass("oldpass");
  openProfile();
  // The round ends on the details tab with its alert and the referral panel closed, because the
  // next reply begins by tapping details/save.
  for (const QByteArray& reply : kBrokenReplies) {
    tap("details/save");
    answer("/users/update", reply);
    tap("changePassword");
    for (const char* input : {"oldPassword", "newPassword", "confirmation"}) type(input, "newpass");
    tap("updatePassword");
    answer("/users/update", reply);
    EXPECT_FALSE(seesText("thành công"));

    tap("looksTab");
    tap("looksPage/update");
    // With nothing chosen, the update sends the avatar already worn, and for the border -1, which
    // stands for none in the player's data too.
    EXPECT_EQ(http.last("/users/update").field("avatar"), "mine.png");
    answer("/users/update", reply);
    tap("borderMode");
    tap("looksPage/update");
    EXPECT_EQ(http.last("/users/chooseavatarborder").field("avatar_border"), "-1");
    answer("/users/chooseavatarborder", reply);

    tap("openReferral");
    type("friendCode", "42");
    tap("referral/send");
    answer("/users/ref", reply);
    EXPECT_FALSE(seesText("BẠN ĐƯỢC NHẬN"));
    tap("alerts/alert/ok");
    tap("referral/close");
    tap("detailsTab");
  }
  EXPECT_EQ(myInfo().PHONE, "090");
  EXPECT_EQ(myInfo().AvatarName, "mine.png");
  EXPECT_EQ(myInfo().MY_BOR_AVATAR, -1);
  EXPECT_EQ(myInfo().CHIP(), kChips);
  EXPECT_EQ(GameHelper::GetPass(), "oldpass");
}

TEST_F(ProfileScreens, ANewPasswordIsSavedEvenWhenTheScreenHasGone) {
  openProfile();
  tap("changePassword");
  for (const char* input : {"oldPassword", "newPassword", "confirmation"}) type(input, "newpass");
  tap("updatePassword");
  // The scene that sent the request is replaced before the reply comes, so saving the password
  // must not depend on that screen still existing.
  stage().changeScene("Elsewhere", [](const Node&) {});
  frame();
  answer("/users/update", R"({"id": "7"})");
  EXPECT_EQ(GameHelper::GetPass(), "newpass");
  // The password was typed and sent, yet no line of the log may contain it.
  EXPECT_TRUE(log().filter("newpass").isEmpty());
}

TEST_F(ProfileScreens, TheOpenBorderListFollowsAPurchase) {
  for (const char* id : {"0", "1", "2", "3"}) DataHelper::AddBoderAvatar(id, "Icon/borderAvatar");
  // Border 7 is owned but not among the four registered ones, so the list offers border 2 alone.
  myInfo().MY_BORDERS_AVATAR = {2, 7};
  openProfile();
  tap("looksTab");
  tap("borderMode");
  EXPECT_EQ(lookAll("borders/choice").size(), 1);
  myInfo().MY_BORDERS_AVATAR.push_back(0);
  HostScreen::current()->UpdateInfoUser();
  frame();
  // Border 0 was added last but comes first in the list, ahead of 2, and the form below confirms
  // that it was the one tapped.
  tap(lookAll("borders/choice").front());
  tap("looksPage/update");
  EXPECT_EQ(http.last("/users/chooseavatarborder").field("avatar_border"), "0");
}

// Choosing an avatar or a border only previews it, quietly; the update that sends the choice clicks.
TEST_F(ProfileScreens, OnlyTheUpdateOfTheLooksClicks) {
  dataHelper().avatarDefaultList = {"avatar_1.png", "avatar_2.png"};
  DataHelper::AddBoderAvatar("0", "Icon/borderAvatar");
  myInfo().MY_BORDERS_AVATAR = {0};
  openProfile();
  tap("looksTab");
  // Index 1 is avatar_2.png, the name that the form must carry at the end.
  EXPECT_EQ(clicks(lookAll("avatars/choice").at(1)), 0);
  EXPECT_EQ(clicks(look("looksPage/update")), 1);
  tap("borderMode");
  EXPECT_EQ(clicks(lookAll("borders/choice").at(0)), 0);
  EXPECT_EQ(clicks(look("looksPage/update")), 1);
  EXPECT_EQ(http.last("/users/update").field("avatar"), "avatar_2.png");
  EXPECT_EQ(http.last("/users/chooseavatarborder").field("avatar_border"), "0");
}

TEST_F(ProfileScreens, ARenameWaitsForItsFeeAndCanBeDeclined) {
  const QString name = myInfo().NAME;
  open<ChangeNameController>().Show({});
  frame();
  type("newName", "Lan Anh");
  // The fee has not arrived yet, so confirming must not open the question.
  tapAt(look("renaming/confirm").worldPosition());
  EXPECT_FALSE(sees("alerts/alert"));
  answer("/userinfo/initchangeusername", R"({"change_name_fee": 1000})");
  tap("renaming/confirm");
  // This tap falls beside the OK button and declines, so no rename request has been sent. The
  // second round accepts.
  tapAt({-760, 400});
  EXPECT_EQ(http.count("/userinfo/changeUsername"), 0);

  tap("renaming/confirm");
  tap("alerts/alert/ok");
  // A reply with nothing but a status changes neither the name nor the chips.
  answer("/userinfo/changeUsername", R"({"status": 1})");
  EXPECT_EQ(myInfo().NAME, name);
  EXPECT_EQ(myInfo().CHIP(), kChips);
}

TEST_F(ProfileScreens, AGemGiftIsReportedByItsAmountEvenAfterTheInboxHasClosed) {
  auto& inbox = open<PopupInboxManager>();
  inbox.Init({&inbox, &PopupInboxManager::Hide});
  inbox.Show();
  // The stray 7 in the list must be skipped, a null date is shown as empty text, and the gems
  // count although they come as a string.
  answer("/users/inbox", R"([7, {"id": "a", "title": "Quà", "desc": "<b>Vui</b>", "created_date": null,
                                 "items": {"chip": 0, "gem": "50", "status": 0}}])");
  advance(0.5);
  EXPECT_EQ(textsOf("letters/date"), QStringList{""});
  tap("letter");
  EXPECT_EQ(textOf("body"), "Bạn Được Tặng : 50 Gem  \nVới Tin Nhắn : <b>Vui</b>");
  tap("mail/receive");
  tap("mail/close");
  advance(0.5);
  // The packet's 80 is the new balance and not the gift: the message reports the 50 of the letter,
  // although the inbox has closed, and GEM becomes 80. Receiving 0 chips leaves the chips alone.
  push(GamePacket("receiveinbox").Put("status", 1).Put("receive", Money{0}).Put("gem", Money{80}));
  EXPECT_TRUE(seesText("Đã Nhận: 50 Gem"));
  EXPECT_EQ(myInfo().GEM, 80);
  EXPECT_EQ(myInfo().CHIP(), kChips);
}

TEST_F(ProfileScreens, ALateRankingIsNotShownUnderAnotherTab) {
  open<PopupAchivementManager>();
  frame();
  const QByteArray users = R"({"data": [{"username": "Lan", "items": {"gem": 5, "vip_collect": 5000001234567}}]})";
  tap("gemTab");
  answer("/top/gem", users);
  // The VIP reply arrives while the gem tab is shown, so the entry keeps the gem value 5.
  answer("/top/vip", users);
  EXPECT_EQ(textOf("entry/value"), "5");
  tap("vipTab");
  answer("/top/vip", users);
  // The last three digits are cut off, 5000001234567 / 1000 = 5000001234 without rounding, and the
  // result is still too large for 32 bits.
  EXPECT_EQ(textOf("entry/value"), "5000001234");

  tap("chipTab");
  answer("/top/chip", users);
  tap("visit");
  // An empty reply leads to an alert and no estate, whereas the literal false still opens the
  // estate.
  answer("/userassetsv2/getUserAsset", "");
  EXPECT_FALSE(sees("visitedEstate"));
  tap("alerts/alert/ok");
  tap("visit");
  answer("/userassetsv2/getUserAsset", "false");
  EXPECT_TRUE(sees("visitedEstate"));
}

// Each ranking's reply fills its own list, whichever tab is shown when it comes.
TEST_F(ProfileScreens, ARankingAnsweredUnderAnotherTabFillsOnlyItsOwnList) {
  open<PopupAchivementManager>();
  frame();
  tap("chipTab");
  // Estate entries name their player by a nested $id, unlike the chip entries, which have a plain
  // id.
  answer("/top/asset", R"({"data": [{"username": "Nhà", "asset_point": 7000, "user_id": {"$id": "e1"}}]})");
  answer("/top/vip", R"({"data": [{"username": "Vip", "items": {"vip_collect": 9000}}]})");
  EXPECT_THAT(lookAll("entry"), IsEmpty()) << "the chip ranking has not come yet";
  EXPECT_TRUE(sees("waiting"));
  answer("/top/chip", R"({"data": [{"username": "Chip", "id": "c1", "items": {"chip": 5000}}]})");
  EXPECT_EQ(textsOf("entry/player"), QStringList{"Chip"});
  EXPECT_EQ(textsOf("entry/value"), QStringList{"5.000"});
  EXPECT_FALSE(sees("waiting"));

  tap("gemTab");
  tap("estateTab");
  // The estate list that came while the chip tab was open is shown at once, and the gem reply does
  // not disturb it.
  answer("/top/gem", R"({"data": [{"username": "Gem", "items": {"gem": 3}}]})");
  EXPECT_EQ(textsOf("entry/player"), QStringList{"Nhà"});
  // A second reply replaces the list instead of adding to it.
  answer("/top/asset", R"({"data": [{"username": "Nhà mới", "asset_point": 8000, "user_id": {"$id": "e2"}}]})");
  EXPECT_EQ(textsOf("entry/player"), QStringList{"Nhà mới"});
  EXPECT_EQ(textsOf("entry/value"), QStringList{"8.000"});
}

TEST_F(ProfileScreens, AMissionPaysOnceHoweverOftenTheServerRepeatsItself) {
  open(GameScene::HomeSceneV2);
  openModule("Modules/PanelPupupMission", HostScreen::current()->popupLayer());
  const auto mission = ParamObject().Put("id", "m").Put("status", 1).Put("gift", ParamObject().Put("chip", 700));
  ParamArray missions;
  missions.Add(mission);
  // The list comes twice, yet the mission may pay just once.
  for (int time = 0; time < 2; ++time) push(GamePacket("150").Put("result", missions));
  push(GamePacket("151").Put("result", -1));
  EXPECT_TRUE(seesText("Nhiệm Vụ Chưa Hoàn Thành"));
  EXPECT_TRUE(sees("mission/claim"));
  // An id that is not in the list pays nothing, and the second m finds the mission already paid,
  // so of three successes one adds 700.
  for (const char* id : {"other", "m", "m"}) push(GamePacket("151").Put("result", 1).Put("id", id));
  advance(5);
  EXPECT_EQ(myInfo().CHIP(), kChips + 700);
}

// The coins of a reward to a balance at the largest amount leave it there instead of wrapping it round.
TEST_F(ProfileScreens, AMissionPaidToTheLargestBalanceKeepsIt) {
  constexpr Money kLargest = std::numeric_limits<Money>::max();
  myInfo().setCHIP(kLargest);
  open(GameScene::HomeSceneV2);
  openModule("Modules/PanelPupupMission", HostScreen::current()->popupLayer());
  ParamArray missions;
  missions.Add(ParamObject().Put("id", "m").Put("status", 1).Put("gift", ParamObject().Put("chip", 700)));
  push(GamePacket("150").Put("result", missions));
  push(GamePacket("151").Put("result", 1).Put("id", "m"));
  advance(5);
  EXPECT_EQ(myInfo().CHIP(), kLargest);
}

}  // namespace
}  // namespace veska
