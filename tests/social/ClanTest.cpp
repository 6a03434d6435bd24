/*
 * Drives the clan panel, the clan list and the clan war through a simulated screen and a scripted
 * server. A test pushes a server packet, taps nodes by name or text, then checks what is visible,
 * what was sent and what the player's state holds. ClanScreen starts on the home scene with the
 * player "me" already in clan c1's room, and ClanWarScreen adds builders for war packets on top.
 * Replies are not automatic: a request stays unanswered until the test pushes its reply, so the
 * order of taps and pushes is part of what is tested. Sent packets pile up over a test, which is
 * why some tests forget them before counting.
 */
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/ui/BaseController.h"
#include "social/clan/ClanRecords.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

// The room joined by the fixture. The leave request is expected to carry this id, while the clan
// list request must go to the zone instead.
constexpr int kClanRoom = 8;

// Builds the info object of a getClanInfo reply. A deputy left empty has no key at all rather than
// an empty value, which is how the tests express a vacant slot; clanInfo("boss", "", "me") fills
// only the second one.
ParamObject clanInfo(const QString& owner, const QString& deputy = {}, const QString& deputy2 = {}) {
  ParamObject info;
  info.Put("id", "c1").Put("name", "Long Hổ").Put("owner", owner).Put("owner_name", "Chủ");
  if (!deputy.isEmpty()) info.Put("deputy", deputy).Put("deputy_name", "Phó Một");
  if (!deputy2.isEmpty()) info.Put("deputy2", deputy2).Put("deputy_name2", "Phó Hai");
  // Later figures depend on these amounts: the vault of 50,000,000 reads "50M" on the panel and
  // "50000000" in the aid form, and a deputies' cap of 50,000,001 is one chip too many.
  info.Put("chip", Money{50'000'000}).Put("gem", Money{7}).Put("total_member", 3).Put("max_member", 30);
  info.Put("is_public", 1).Put("min_vip", 2).Put("min_help", Money{1'000'000}).Put("max_help", Money{5'000'000});
  info.Put("is_vip_clan", 0).Put("is_deputyhelp", 1).Put("max_deputyhelp", Money{2'000'000});
  return info.Put("rule", "Luật cũ").Put("notice", "Tin cũ");
}

ParamObject member(const QString& id, const QString& name) {
  return ParamObject().Put("user_id", id).Put("username", name).Put("vip", 1).Put("contribute", Money{0});
}

class ClanScreen : public ScreenTest {
 protected:
  // Joining the room is what makes the player a clan member here, since it sets the chat room name
  // to "clan_c1". Tests for a player without a clan have to clear that name again.
  ClanScreen() {
    myInfo().CLAN_WAR_STATUS = 1;
    myInfo().CLAN_STATUS = 1;
    open(GameScene::HomeSceneV2);
    server.join({.id = kClanRoom, .name = "clan_c1", .group = "Clan"});
    frame();
  }

  // Opens the panel and hands it its first information. The frame between the two lets the module
  // come up before the reply is pushed.
  void openPanel(const ParamObject& info) {
    openModule(Modules::BangHoi, stage().sceneLayer());
    frame();
    push(GamePacket("getClanInfo").Put("info", info));
  }

  // Pushes a list reply whose leader ids sit at the top level of the packet, beside the array and
  // not inside its entries. The array's key is a parameter because getMember and getRequestHelp
  // name it differently.
  void pushMembers(const char* command, const char* array, std::vector<ParamObject> members,
                   const ParamObject& leaders) {
    ParamArray entries;
    for (const ParamObject& each : members) entries.Add(each);
    GamePacket packet(command, leaders);
    push(packet.Put(array, entries));
  }

  void answerAlert() { tap("alerts/alert/ok"); }
  // Joins the texts found under the alert, so with no alert on screen the result is empty.
  // Comparing it with "" is how the tests assert that nothing was reported.
  QString alertText() const { return textsOf("alerts/alert/text").join(""); }
};

// One panel stays open through the whole table, so a case checks both its own role and the change
// from the role before it.
TEST_F(ClanScreen, TheRoleInTheLastInformationDecidesTheTabsAndControls) {
  const struct {
    ParamObject info;
    bool leave, approvals, settings, aid, askForAid, logs;
  } cases[]{{clanInfo("me"), false, true, true, true, false, true},
            {clanInfo("boss", "", "me"), true, true, false, true, true, true},
            {clanInfo("boss", "dep"), true, false, false, false, true, false},
            // A demoted deputy's slot is absent from the next reply, and takes his rights with it.
            {clanInfo("boss"), true, false, false, false, true, false}};
  // Starts as first deputy, so that the first case, where the player is the owner, already has to
  // take the leave tab away and bring the settings in.
  openPanel(clanInfo("boss", "me"));
  for (const auto& expected : cases) {
    push(GamePacket("getClanInfo").Put("info", expected.info));
    EXPECT_EQ(sees("LeaveBangHoi"), expected.leave);
    EXPECT_EQ(sees("Choduyet"), expected.approvals);
    EXPECT_EQ(sees("Cauhinh"), expected.settings);
    EXPECT_EQ(sees("CuuTro"), expected.aid);
    EXPECT_EQ(sees("BtnXinCuuTro"), expected.askForAid);
    EXPECT_EQ(sees("BtnLichSuCuuTro"), expected.logs);
  }
  // The clan's id in the player's state comes from the pushed information; nothing in this test
  // sets it directly.
  EXPECT_EQ(myInfo().CLAN_ID, "c1");
  EXPECT_EQ(textOf("TxtThongBaoNgan"), "Tin cũ");
  // Two labels are compared as one string: "50M" for the vault, then "3/30" for the members out of
  // the maximum.
  EXPECT_EQ(textOf("TxtChip") + textOf("TxtThanhVien"), "50M3/30");
}

TEST_F(ClanScreen, LeavingOrBeingKickedEndsTheClanEvenWithThePanelClosed) {
  // The panel is never opened here, so no information arrives to fill the ids. They are set by
  // hand to show later that the kick clears them.
  myInfo().ID_BANG = "c1";
  myInfo().CLAN_ID = "c1";
  const auto news = [](const char* command, const char* who, int status = 1) {
    return GamePacket(command).Put("status", status).Put("memberid", who).Put("membername", "X").Put("owner", "boss");
  };
  // Two packets that must not end the membership: a kick of this player with status 0, which
  // failed, and a successful leave that names somebody else.
  push(news("kickMember", "me", 0));
  push(news("requestLeaveClan", "an"));
  EXPECT_EQ(myInfo().BangChatRoomName, "clan_c1");
  push(news("kickMember", "me"));
  EXPECT_EQ(alertText(), "Bạn Đã Bị Kick Ra Khỏi Bang!");
  // Leaving the clan has to clear the room's name, the room itself and both ids together; one left
  // behind would make the player still look like a member to code that reads it.
  EXPECT_TRUE(myInfo().BangChatRoomName.isEmpty());
  EXPECT_FALSE(myInfo().BangChatRoom.has_value());
  EXPECT_TRUE(myInfo().CLAN_ID.isEmpty() && myInfo().ID_BANG.isEmpty());
  answerAlert();
  // With the membership gone, the home button answers with an alert telling the player to join a
  // clan first.
  tap("clan");
  EXPECT_EQ(alertText(), "Bạn Chưa Tham Gia Vào Bang! Vui Lòng Tham Gia Vào Ít Nhất 1 Bang");
}

TEST_F(ClanScreen, AKickNamingThePlayerClosesThePanelAndOthersLeaveItOpen) {
  openPanel(clanInfo("boss"));
  const auto kick = [](const char* who, int status) {
    return GamePacket("kickMember").Put("status", status).Put("memberid", who).Put("owner", "boss");
  };
  // A failed kick is reported even though it names another member, and the alert is answered
  // before the next push so that its text does not linger in later checks.
  push(kick("an", 0));
  EXPECT_EQ(alertText(), "Kick Thành Viên Thất Bại");
  answerAlert();
  push(kick("an", 1));
  EXPECT_TRUE(sees("clan/Menu"));
  // The same successful packet closes the panel only when memberid is this player; for "an" it
  // stayed open.
  push(kick("me", 1));
  EXPECT_FALSE(sees("clan/Menu"));
}

TEST_F(ClanScreen, TheLeaveTabAsksAndReturnsToTheCurrentTab) {
  openPanel(clanInfo("boss"));
  // Chooses a tab other than the first, so that the return after cancelling is to the tab that was
  // current and not merely to the default one.
  tap("Thanhvien");
  tap("LeaveBangHoi");
  EXPECT_EQ(alertText(), "Bạn Có Chắc Muốn Rời Khỏi Bang?");
  tap("alerts/alert/cancel");
  // Cancelling must send nothing and must give the selection back to the members' tab, because the
  // leave control is itself a tab that was just pressed.
  EXPECT_THAT(server.requestsOf("requestLeaveClan"), IsEmpty());
  EXPECT_TRUE(Toggle(look("Thanhvien")).isOn());
  tap("LeaveBangHoi");
  answerAlert();
  EXPECT_EQ(lastSent(), GamePacket("requestLeaveClan").Put("clanid", "c1"));
  // The request belongs to the clan's room, not to the zone.
  EXPECT_EQ(server.lastRequest().roomId, kClanRoom);
  push(GamePacket("requestLeaveClan").Put("status", 1).Put("memberid", "me").Put("membername", "Minh"));
  EXPECT_EQ(alertText(), "Rời Bang Thành Công!");
  answerAlert();
  EXPECT_FALSE(sees("clan/Menu"));
}

// The reply to setUpConfig carries only a status, so the panel has to remember what it sent and
// adopt it on success. On refusal it must fall back to the values from before.
TEST_F(ClanScreen, ASavedRuleIsWhatTheSettingsSendBackAndShowAgain) {
  openPanel(clanInfo("me"));
  tap("ShowNoiQuy");
  type("InputNoiQuy", "Luật mới");
  tap("BtnCapNhatNoiQuy");
  // Saving the rule uses the same setUpConfig command as the settings form, which is why the two
  // can overwrite each other's fields unless both send current values.
  EXPECT_EQ(lastSent().GetString("clan_rule"), "Luật mới");
  push(GamePacket("setUpConfig").Put("status", 1));
  EXPECT_EQ(alertText(), "Cấu Hình Bang Hội Thành Công!");
  answerAlert();

  tap("Cauhinh");
  // The dropdown's index equals min_vip, which clanInfo sets to 2.
  EXPECT_EQ(Dropdown(look("DropDownVip")).index(), 2);
  Dropdown(look("DropDownVip")).setIndex(4);
  tap("ViewCauHinh/DongY");
  // The whole packet is compared. The new rule shows that the accepted save was kept, while the
  // old notice and the other settings go back unchanged although nobody touched them.
  EXPECT_EQ(lastSent(), GamePacket("setUpConfig")
                            .Put("is_public", 1)
                            .Put("min_vip", 4)
                            .Put("is_deputyhelp", 1)
                            .Put("max_deputyhelp", Money{2'000'000})
                            .Put("clan_rule", "Luật mới")
                            .Put("clan_notice", "Tin cũ"));
  push(GamePacket("setUpConfig").Put("status", 0));
  EXPECT_EQ(alertText(), "Cấu Hình Bang Hội Không Thành Công!");
  answerAlert();
  // Going to another tab and back refills the form. The dropdown was left at 4, so reading 2 again
  // shows that the refused value was not stored.
  tap("InfoBang");
  tap("Cauhinh");
  EXPECT_EQ(Dropdown(look("DropDownVip")).index(), 2) << "a refused save changes nothing";
}

TEST_F(ClanScreen, TheDeputiesCapIsCheckedOnlyWhileTheyMayHelp) {
  openPanel(clanInfo("me"));
  tap("Cauhinh");
  // The cap must lie between 1,000,000 and the vault: 999,999 is one short, 50,000,001 is one over
  // the 50,000,000 held, and 1,000,000 itself passes. With help switched off, 0 is accepted
  // because the cap is not checked.
  const struct {
    bool allowed;
    QString cap;
    QString alert;
  } cases[]{{true, "999999", "Chip Cứu Trợ Tối Thiểu Là 1.000.000 Chip"},
            {true, "50000001", "Chip Cứu Trợ Không Được Nhiều Hơn Bang Khố"},
            {true, "1000000", ""},
            {false, "0", ""},
            {true, "abc", ""}};
  for (const auto& attempt : cases) {
    // Forgetting earlier requests makes the count below belong to this attempt alone.
    server.forgetSent();
    Toggle(look("AllowCuuTro")).setOn(attempt.allowed);
    type("MaxChipCuuTro", attempt.cap);
    tap("ViewCauHinh/DongY");
    EXPECT_EQ(alertText(), attempt.alert) << attempt.cap.toStdString();
    // "abc" is the odd case: it raises no alert, yet nothing may be sent either. Expecting a
    // request whenever the alert is empty would be wrong for it.
    const bool sent = attempt.alert.isEmpty() && attempt.cap != "abc";
    EXPECT_THAT(server.requestsOf("setUpConfig"), SizeIs(sent ? 1 : 0)) << attempt.cap.toStdString();
    if (!attempt.alert.isEmpty()) answerAlert();
  }
}

// Either log's reply is read as the log chosen now, as a late reply of the other one too.
TEST_F(ClanScreen, LogsPageElevenDaysAndAreReadAsTheChosenLog) {
  openPanel(clanInfo("me"));
  tap("BtnLichSuCuuTro");
  // The log opens on today, index 0, and there is no later day, so this press must not send a
  // request.
  tap("NextDay");
  // Presses once more than there are days to go back. Ten presses lead from -1 to -10 and the
  // eleventh sends nothing, which gives eleven requests counting the first one for day 0.
  for (int press = 0; press < 11; ++press) tap("BackDay");
  std::vector<int> indexes;
  for (const auto& request : server.requestsOf("requestClanHep")) indexes.push_back(request.packet.GetInt("index"));
  EXPECT_THAT(indexes, ElementsAre(0, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10));

  // Switching logs starts again at index 0, although the other log had been paged back to -10.
  tap("tabDongGop");
  EXPECT_EQ(lastSent(), GamePacket("requestClanContribute").Put("index", 0));
  const ParamObject aid = ParamObject()
                              .Put("helpBy", "Chủ")
                              .Put("user_name", "An")
                              .Put("chip", Money{2'000'000})
                              .Put("created_date", "1/1");
  // An aid reply arriving while the contributions are chosen is searched for contributions. It has
  // none under that key, so the list shows its empty row instead of the aid entry.
  push(GamePacket("requestClanHep").Put("helplogs", ParamArray().Add(aid)));
  EXPECT_THAT(textsOf("TxtChucVu"), ElementsAre("Không Có Cứu Trợ"));
  const ParamObject gift =
      ParamObject().Put("user_name", "An").Put("chip", Money{3'000'000}).Put("created_date", "2/1");
  push(GamePacket("requestClanContribute").Put("contribute_logs", ParamArray().Add(gift)));
  // The same label holds a different person in the two logs: the giver's name for a contribution,
  // and the helper's name, "Chủ", for an aid entry.
  EXPECT_THAT(textsOf("TxtChucVu"), ElementsAre("An"));
  // A reply without the array counts as a day with no entries. The row from the previous reply
  // must go, and the placeholder's texts run over the labels of an ordinary row, with 0 as its
  // amount.
  push(GamePacket("requestClanContribute"));
  EXPECT_THAT(textsOf("TxtChucVu"), ElementsAre("Không Có Cứu Trợ"));
  EXPECT_EQ(textOf("TxtUserCuuTro") + textOf("ContainerLichsu/TxtChip"), "Trong Ngày Này0");
  tap("tabCuuTro");
  push(GamePacket("requestClanHep").Put("helplogs", ParamArray().Add(aid)));
  EXPECT_THAT(textsOf("TxtChucVu"), ElementsAre("Chủ"));
  EXPECT_EQ(textOf("ContainerLichsu/TxtChip"), "2M");
}

// The settings, the contribution form, a member's estate and the aid form are made when first used, not with the
// panel.
TEST_F(ClanScreen, ItsHiddenPartsAreMadeWhenFirstUsed) {
  openPanel(clanInfo("me"));
  // The order of the entries matters, as each action starts from the screen the previous one left.
  // The third first closes the contribution form, and the fourth closes the estate before it can
  // reach the help button.
  const struct {
    const char* part;
    std::function<void()> use;
  } parts[]{{"clan/ViewCauHinh", [this] { tap("Cauhinh"); }},
            {"clan/ViewQuyenGop", [this] { tap("InfoBang"), tap("BtnQuyenGop"); }},
            {"clan/Mad",
             [this] {
               tap("ViewQuyenGop/close");
               tap("Thanhvien");
               pushMembers("getMember", "members", {member("an", "An")}, ParamObject().Put("owner", "me"));
               tapText("An");
               tap("BtnXemTaiSan");
             }},
            {"clan/HelpMember", [this] {
               EXPECT_TRUE(sees("Mad/map"));
               tap("Mad/close");
               tap("BtnHelpMember");
             }}};
  for (const auto& [part, use] : parts) {
    // Looks for the node itself and not for its visibility: a part that was made but hidden would
    // pass a visibility check and still break the rule.
    EXPECT_FALSE(stage().sceneLayer().find(part)) << part;
    use();
    EXPECT_TRUE(sees(part)) << part;
  }
  // The aid form writes amounts in full digits, unlike the panel's "50M", and the quick button
  // fills the amount in the same way.
  EXPECT_EQ(textOf("TxtNganKho"), "50000000");
  tapText("+2M");
  EXPECT_EQ(textOf("TxtChipCuuTro"), "2000000");
}

// The rule, the notice and the logs, and the members' menu, are made when first opened, and show what the replies
// brought before.
TEST_F(ClanScreen, TheInformationsPanelsAndTheMembersMenuAreMadeWhenFirstOpened) {
  openPanel(clanInfo("boss", "me"));
  for (const char* part : {"noiquy", "thongbao", "lichsucuutro"}) EXPECT_FALSE(stage().sceneLayer().find(part)) << part;
  // The text was pushed before this view existed, so the view has to fill itself from the stored
  // information when it is made.
  tap("ShowThongBao");
  EXPECT_EQ(textOf("InputThongBao"), "Tin cũ");
  EXPECT_FALSE(look("InputThongBao").get("readOnly").toBool());
  EXPECT_TRUE(sees("BtnCapNhatThongBao") && !sees("noiquy"));
  // The player loses the deputy's slot while the notice is open. The open view must follow at
  // once, turning read-only and dropping its update button.
  push(GamePacket("getClanInfo").Put("info", clanInfo("boss")));
  EXPECT_TRUE(look("InputThongBao").get("readOnly").toBool());
  EXPECT_FALSE(sees("BtnCapNhatThongBao"));
  tap("closeNotice");
  EXPECT_FALSE(sees("thongbao"));

  tap("Thanhvien");
  pushMembers("getMember", "members", {member("an", "An")}, ParamObject().Put("owner", "boss"));
  // Receiving the list alone must not build the menu; only tapping a member does.
  EXPECT_FALSE(stage().sceneLayer().find("ActionList"));
  tapText("An");
  EXPECT_TRUE(sees("ActionList/BtnXemTaiSan") && sees("BgAlpha"));
  tapAt({0, -300});  // on the cover, below the menu
  EXPECT_FALSE(sees("ActionList"));
}

// Roles are read from the leader ids that came with the latest member list, so a demotion shows in
// the labels and the menu only after a new list has arrived.
TEST_F(ClanScreen, TheMemberMenuFollowsTheLeadersOfTheLastList) {
  openPanel(clanInfo("me", "d1", "d2"));
  tap("Thanhvien");
  EXPECT_EQ(lastSent(), GamePacket("getMember"));
  const std::vector everyone{member("me", "Minh"), member("d1", "Một"), member("d2", "Hai"), member("an", "An")};
  pushMembers("getMember", "members", everyone,
              ParamObject().Put("owner", "me").Put("deputy", "d1").Put("deputy2", "d2"));
  EXPECT_THAT(textsOf("txtChucvu"), ElementsAre("Bang Chủ", "Bang Phó", "Bang Phó", "Thành Viên"));
  tapText("Hai");
  // The menu for a deputy offers demotion and a kick but no promotion. After the demotion the same
  // member is offered promotion instead.
  EXPECT_TRUE(sees("BtnGiangCap") && sees("BtnKickMember") && !sees("BtnNangCap"));
  tap("BtnGiangCap");
  EXPECT_EQ(lastSent(), GamePacket("downGradeDeputy").Put("memberid", "d2"));
  push(GamePacket("downGradeDeputy").Put("status", 1).Put("memberid", "d2").Put("owner", "me"));
  EXPECT_EQ(alertText(), "Giáng Chức Thành Công");
  answerAlert();
  // The first request came from choosing the tab, the second from the successful demotion, which
  // asks for a fresh list.
  EXPECT_THAT(server.requestsOf("getMember"), SizeIs(2));
  // The new list has no deputy2 key, so "Hai", whose entry itself is unchanged, is now labelled an
  // ordinary member.
  pushMembers("getMember", "members", everyone, ParamObject().Put("owner", "me").Put("deputy", "d1"));
  EXPECT_THAT(textsOf("txtChucvu"), ElementsAre("Bang Chủ", "Bang Phó", "Thành Viên", "Thành Viên"));
  tapText("Hai");
  EXPECT_TRUE(sees("BtnNangCap") && !sees("BtnGiangCap"));
  tap("BgAlpha");

  // A successful promotion that names a different owner is no answer to this player's action, so
  // it raises no alert.
  push(GamePacket("upgradeDeputy").Put("status", 1).Put("memberid", "x").Put("owner", "other"));
  EXPECT_EQ(alertText(), "");
  tap("CuuTro");
  // The list of aid requests shares the menu with the member list, but there the menu offers help
  // and neither promotion nor a kick.
  pushMembers("getRequestHelp", "requesthelps", {member("an", "An")}, ParamObject().Put("owner", "me"));
  EXPECT_TRUE(sees("BtnTuChoi"));
  tapText("An");
  EXPECT_TRUE(sees("BtnHelpMember") && !sees("BtnNangCap") && !sees("BtnKickMember"));
}

// The information may arrive after the view was made: the form asks for the times when it opens.
TEST_F(ClanScreen, AVipClansGrantCarriesTimesAndEndsTheRequest) {
  ParamObject vip = clanInfo("me");
  vip.Put("is_vip_clan", 1);
  openPanel(vip);
  tap("CuuTro");
  pushMembers("getRequestHelp", "requesthelps", {member("an", "An")}, ParamObject().Put("owner", "me"));
  tapText("An");
  tap("BtnHelpMember");
  // The field for the number of times appears only for a clan flagged is_vip_clan.
  EXPECT_TRUE(sees("Solan"));
  EXPECT_EQ(textOf("TxtNganKho"), "50000000");
  type("TxtChipCuuTro", "2000000");
  tap("CuuTroClick");
  // Nothing was typed into the times field, yet the packet carries 1, and the field shows that 1
  // afterwards.
  EXPECT_EQ(lastSent(), GamePacket("helpMember").Put("memberid", "an").Put("times", 1).Put("chip", Money{2'000'000}));
  EXPECT_EQ(Input(look("txtSolan")).text(), "1");
  // The chip in this reply is the vault after the grant: 50,000,000 less 2,000,000 leaves
  // 48,000,000.
  push(GamePacket("helpMember")
           .Put("status", 1)
           .Put("owner", "me")
           .Put("memberid", "an")
           .Put("chip", Money{48'000'000}));
  EXPECT_EQ(alertText(), "Cứu Trợ Thành Công!");
  answerAlert();
  // A grant made from a request ends it, so the form, the menu and the request's row with its
  // refuse button are gone together.
  EXPECT_FALSE(sees("HelpMember") || sees("ActionList") || sees("BtnTuChoi"));

  // The clan stops being a VIP one while the form already exists, and the vault is back at
  // 50,000,000. The form has to hide the times field when it opens again, and the packet then has
  // no times key at all.
  push(GamePacket("getClanInfo").Put("info", clanInfo("me")));
  tap("Thanhvien");
  pushMembers("getMember", "members", {member("an", "An")}, ParamObject().Put("owner", "me"));
  tapText("An");
  tap("BtnHelpMember");
  EXPECT_FALSE(sees("Solan"));
  tapText("+1M");
  tap("CuuTroClick");
  EXPECT_EQ(lastSent(), GamePacket("helpMember").Put("memberid", "an").Put("chip", Money{1'000'000}));
  // A grant from the member list leaves the form open: a reply that names no vault leaves its figure.
  push(GamePacket("helpMember").Put("status", 1).Put("owner", "me").Put("memberid", "an"));
  answerAlert();
  EXPECT_EQ(textOf("TxtNganKho"), "50000000");
}

TEST_F(ClanScreen, ApplicantsGoAtOnceAndOnlyARefusalIsReported) {
  openPanel(clanInfo("me"));
  tap("Choduyet");
  const ParamObject lan = ParamObject().Put("user_id", "lan").Put("username", "Lan").Put("vip", 3);
  push(GamePacket("getRequestJoin").Put("members", ParamArray().Add(lan)));
  EXPECT_EQ(textOf("txtTen") + textOf("txtVip"), "LanVip3");
  // Accepting removes the applicant without waiting for an answer. One frame is run before
  // looking, and no reply has been pushed by then.
  tap("ViewChoDuyet/DongY");
  EXPECT_EQ(lastSent(), GamePacket("responseRequestJoin").Put("memberid", "lan").Put("response", 1));
  frame();
  EXPECT_FALSE(sees("txtTen"));
  // Status 0 stays silent even though it brings a message; status -1 shows its message to the
  // player.
  push(GamePacket("responseRequestJoin").Put("status", 0).Put("msg", "?"));
  EXPECT_EQ(alertText(), "");
  push(GamePacket("responseRequestJoin").Put("status", -1).Put("msg", "Bang đã đủ thành viên."));
  EXPECT_EQ(alertText(), "Bang đã đủ thành viên.");
}

TEST(ClanChecks, EachLimitHasItsText) {
  using namespace ClanChecks;
  // The second pair tests what remains: 12,000,000 less 2,000,001 is 9,999,999, one chip below the
  // 10,000,000 that must stay, while giving exactly 2,000,000 passes.
  EXPECT_EQ(contribution(999'999, 50'000'000), "Số Tiền Quyên Góp Tối Thiểu Là 1M");
  EXPECT_EQ(contribution(2'000'001, 12'000'000), "Số Tiền Còn Lại Trong Tài Khoản Tối Thiểu Phải Là 10M");
  EXPECT_EQ(contribution(2'000'000, 12'000'000), std::nullopt);

  // The result has three meanings. No value accepts the amount, a text refuses it with that
  // message, and an empty string refuses it with nothing to show, as for "1,5M". Both limits are
  // inclusive, since 1000000 and 5000000 are accepted.
  const struct {
    QString typed;
    std::optional<QString> refusal;
  } aid[]{{"", "Bạn Phải Nhập Số Tiền Muốn Cứu Trợ!"},
          {"0", "Bạn Phải Nhập Số Tiền Muốn Cứu Trợ!"},
          {"999999", "Số Tiền Muốn Cứu Trợ Phải Lớn Hơn 1000000"},
          {"5000001", "Số Tiền Muốn Cứu Trợ Phải Nhỏ Hơn 5000000"},
          {"1,5M", QString()},
          {"1000000", std::nullopt},
          {"5000000", std::nullopt}};
  for (const auto& [typed, refusal] : aid) {
    Money amount = 0;
    EXPECT_EQ(help(typed, 1'000'000, 5'000'000, amount), refusal) << typed.toStdString();
    // The amount is an output that is checked only on acceptance; after a refusal the test expects
    // nothing of it.
    if (!refusal) EXPECT_EQ(QString::number(amount), typed);
  }
  EXPECT_EQ(stake(999'999'999), "Chip Khiêu Chiến Tối Thiểu Là 1B");
  EXPECT_EQ(stake(1'000'000'000), std::nullopt);
}

TEST_F(ClanScreen, ContributionsGoFromHomeAndOnlyTheGiversBalanceChanges) {
  // Chosen so that a gift of 2,000,000 leaves exactly the 10,000,000 a player has to keep.
  myInfo().setCHIP(12'000'000);
  openPanel(clanInfo("boss"));
  tap("BtnQuyenGop");
  EXPECT_EQ(textOf("TxtChipQuyenGop"), "0") << "an amount still to choose is a plain nought";
  tapText("+1M");
  // Closing the form drops the chosen amount. Without that, the two later presses would add up to
  // 3M instead of 2M.
  tap("ViewQuyenGop/close");
  tap("BtnQuyenGop");
  EXPECT_EQ(textOf("TxtChipQuyenGop"), "0");
  tapText("+1M");
  tapText("+1M");
  EXPECT_EQ(textOf("TxtChipQuyenGop"), "2M");
  tap("QuyenGop");
  EXPECT_EQ(lastSent(), GamePacket("contributeClan").Put("chip", Money{2'000'000}));
  // The amount is cleared on sending, before the server has answered, so a second press does not
  // repeat the gift.
  EXPECT_EQ(textOf("TxtChipQuyenGop"), "0");
  const auto given = [](const char* who) {
    return GamePacket("contributeClan")
        .Put("status", 1)
        .Put("memberid", who)
        .Put("membername", "X")
        .Put("clan_chip", Money{52'000'000})
        .Put("chip", Money{2'000'000})
        .Put("user_chip", Money{10'000'000});
  };
  // The packet carries a user_chip of 10,000,000, but that is the giver's balance. For another
  // member only the vault may change, to 52M, and this player's 12,000,000 must stay.
  push(given("an"));
  EXPECT_EQ(myInfo().CHIP(), 12'000'000);
  EXPECT_EQ(textOf("TxtChip"), "52M");
  push(given("me"));
  EXPECT_EQ(myInfo().CHIP(), 10'000'000);
  EXPECT_EQ(alertText(), "Quyên Góp Thành Công 2M Vào Bang");
  answerAlert();
  // A success that does not tell the new balances changes neither.
  push(given("me").Put("user_chip", protocol::Value()).Put("clan_chip", protocol::Value()));
  EXPECT_EQ(myInfo().CHIP(), 10'000'000);
  EXPECT_EQ(textOf("TxtChip"), "52M");
  answerAlert();
  // A refusal shows the server's own message instead of a fixed text.
  push(GamePacket("contributeClan").Put("status", 0).Put("msg", "Không đủ chip"));
  EXPECT_EQ(alertText(), "Không đủ chip");
}

}  // namespace
}  // namespace veska

namespace veska {
namespace {

// Builds one entry of a clan list. The trophy is empty unless given, and only an entry with one
// gets a trophy picture, which is why two clans below show a single picture.
ParamObject listed(const QString& id, const QString& name, const QString& trophy = {}) {
  return ParamObject()
      .Put("id", id)
      .Put("name", name)
      .Put("owner_name", "Chủ " + name)
      .Put("chip", Money{2'000'000'000})
      .Put("total_member", 4)
      .Put("max_member", 20)
      .Put("trophy_url", trophy);
}

// Wraps entries in a getClanList reply. The packet does not say which tab or page it answers, so
// the view adds it to whatever list is current.
GamePacket clanList(std::vector<ParamObject> clans) {
  ParamArray entries;
  for (const ParamObject& clan : clans) entries.Add(clan);
  return GamePacket("getClanList").Put("clans", entries);
}

TEST_F(ClanScreen, TheListAddsUpAndJoinButtonsFollowTheAnswer) {
  // Undoes the membership from the fixture. With the name still set, the list would show no join
  // buttons.
  myInfo().BangChatRoomName.clear();
  openModule(Modules::ListBangHoi, stage().sceneLayer());
  frame();
  tap("TogglePhuBang");
  ASSERT_THAT(server.requestsOf("getClanList"), SizeIs(1));
  EXPECT_EQ(lastSent(), GamePacket("getClanList").Put("top_type", 1));
  EXPECT_EQ(server.lastRequest().roomId, ScriptedServer::kZone);
  push(clanList({listed("c1", "Một"), listed("c2", "Hai", "http://127.0.0.1:1/cup.png")}));
  EXPECT_THAT(textsOf("TxtThanhvien"), ElementsAre("4/20", "4/20"));
  EXPECT_EQ(textOf("TxtNganKho"), "2B");
  EXPECT_THAT(lookAll("AvatarTrophy"), SizeIs(1));
  // The button of the requested clan disappears when the request is sent, before an answer, while
  // the other clan's button remains.
  tap(lookAll("BtnThamGia").front());
  EXPECT_EQ(lastSent(), GamePacket("requestJoinClan").Put("clanid", "c1"));
  EXPECT_THAT(lookAll("BtnThamGia"), SizeIs(1));
  // Status 1 with member_status 0 means the request was taken but the player is not yet a member,
  // so the second clan can still be asked.
  push(GamePacket("requestJoinClan").Put("status", 1).Put("msg", "Chờ duyệt").Put("member_status", 0));
  EXPECT_EQ(alertText(), "Chờ duyệt");
  answerAlert();
  EXPECT_THAT(lookAll("BtnThamGia"), SizeIs(1));
  // A further reply for the same tab is appended to the list: two clans become three.
  push(clanList({listed("c3", "Ba")}));
  EXPECT_THAT(textsOf("TxtTenBang"), ElementsAre("Một", "Hai", "Ba"));

  // Changing the tab empties the list at once and asks for the other type, so no clan of the old
  // tab is visible while waiting.
  tap("ToggleDaiBang");
  EXPECT_EQ(lastSent(), GamePacket("getClanList").Put("top_type", 2));
  EXPECT_FALSE(sees("TxtTenBang"));
  push(clanList({listed("c1", "Một"), listed("c2", "Hai")}));
  // With member_status 1 the player has joined, and the join buttons of the whole list go, not
  // just one.
  push(GamePacket("requestJoinClan").Put("status", 1).Put("msg", "Chào mừng").Put("member_status", 1));
  EXPECT_FALSE(sees("BtnThamGia"));
}

// The fixture's membership is kept here, so the clan is listed without a button.
TEST_F(ClanScreen, AMemberSeesNoJoinButton) {
  openModule(Modules::ListBangHoi, stage().sceneLayer());
  frame();
  push(clanList({listed("c1", "Một")}));
  EXPECT_TRUE(sees("TxtTenBang") && !sees("BtnThamGia"));
}

class ClanWarScreen : public ClanScreen {
 protected:
  // A duel seen from the challenger's side: c1, the player's clan, challenges c2, with "me"
  // fighting for c1 and "f2" for c2. Tests overwrite single keys to turn the sides or change the
  // fighter.
  static ParamObject duel(int status) {
    return ParamObject()
        .Put("id", "duel1")
        .Put("status", status)
        .Put("clan_duel_id", "c1")
        .Put("clan_duel_name", "Long Hổ")
        .Put("clan_receive_duel_id", "c2")
        .Put("clan_receive_duel_name", "Ưng Vương")
        .Put("duel_member", "me")
        .Put("duel_member_name", "Minh")
        .Put("fight_member", "f2")
        .Put("fight_member_name", "Phong")
        .Put("gameid", 16)
        .Put("betting_money", Money{1'000'000'000})
        .Put("created_date", "20/12 21:00");
  }

  // Builds the war's reply. Leaving out the duel omits its key, which stands for a clan that is in
  // no war. The time of 100 seconds is what the countdown later shows as "01:40".
  static GamePacket warInfo(const ParamObject& leaders, std::optional<ParamObject> clanDuel = {}) {
    GamePacket packet("getClanWarInfo");
    packet.Put("info", leaders).Put("gameids", std::vector<int>{1, 16, 3}).Put("timetofight", Money{100});
    if (clanDuel) packet.Put("clanduel", *clanDuel);
    return packet;
  }

  // Choosing the tab only sends the request for the war's information; the reply is left to the
  // test, so the state before it can be checked too.
  void openWar(const ParamObject& info = clanInfo("me")) {
    openPanel(info);
    tap("BangChien");
  }
};

// Going back to the war's tab after the leave question is not choosing it again.
TEST_F(ClanWarScreen, TheLeaveQuestionLeavesTheWarAsItWas) {
  openWar(clanInfo("boss"));
  push(warInfo(ParamObject().Put("owner", "boss"), duel(1)));
  // From here on, a reload of the war caused by returning to its tab would show up as a sent
  // command.
  server.forgetSent();
  tap("LeaveBangHoi");
  tap("alerts/alert/cancel");
  EXPECT_THAT(server.commands(), IsEmpty());
  EXPECT_TRUE(Toggle(look("BangChien")).isOn());
  EXPECT_TRUE(sees("ViewBangChien"));
  tap("LeaveBangHoi");
  answerAlert();
  EXPECT_THAT(server.commands(), ElementsAre("requestLeaveClan"));
  EXPECT_TRUE(sees("ViewBangChien"));
}

// The war's view is made when its tab is first chosen, and hidden like the others when another is.
TEST_F(ClanWarScreen, TheWarIsMadeWhenItsTabIsFirstChosen) {
  openPanel(clanInfo("me"));
  // Checks that the node does not exist, not merely that it is hidden.
  EXPECT_FALSE(stage().sceneLayer().find("clan/ViewBangChien"));
  tap("BangChien");
  EXPECT_TRUE(sees("ViewBangChien"));
  tap("InfoBang");
  EXPECT_FALSE(sees("ViewBangChien"));
  EXPECT_TRUE(sees("ViewInfo"));
}

TEST_F(ClanWarScreen, ALeaderChallengesWithAGameAStakeAndAFighter) {
  openWar();
  EXPECT_EQ(lastSent(), GamePacket("getClanWarInfo").Put("clanid", "c1"));
  // An owner without a duel is led straight to choosing an opponent, so the reply makes the view
  // ask for the clan list.
  push(warInfo(ParamObject().Put("owner", "me")));
  EXPECT_EQ(lastSent(), GamePacket("getClanList").Put("top_type", 1));
  push(clanList({listed("c1", "Long Hổ"), listed("c2", "Ưng Vương")}));
  // The player's own clan, c1, is in the reply but left out of the opponents.
  EXPECT_THAT(textsOf("TxtTenBang"), ElementsAre("Ưng Vương"));
  tap("BtnThamGia");
  // The games on offer follow the ids in the war's reply; a game that is not among them gets no
  // button.
  EXPECT_TRUE(sees("XITO") && sees("LIENG") && !sees("TLMN"));
  // Choosing a game is also the moment the stake is checked. It is still below 1B here, so the
  // step is refused; two presses of 500M then reach exactly the minimum.
  tap("XITO");
  EXPECT_EQ(alertText(), "Chip Khiêu Chiến Tối Thiểu Là 1B");
  answerAlert();
  tapText("+500M");
  tapText("+500M");
  EXPECT_EQ(textOf("TxtChipKhieuChien"), "1B");
  tap("LIENG");
  EXPECT_EQ(lastSent(), GamePacket("getMember"));
  pushMembers("getMember", "members", {member("me", "Minh")}, ParamObject().Put("owner", "me"));
  tap("choose");
  EXPECT_EQ(alertText(), "Bạn muốn chọn Minh làm người đại diện để thách đấu?");
  // Cancelling keeps the list of fighters open, so the same one can be chosen again and only the
  // confirmed choice sends the challenge.
  tap("alerts/alert/cancel");
  EXPECT_THAT(server.requestsOf("sendClanDuel"), IsEmpty());
  tap("choose");
  answerAlert();
  EXPECT_EQ(lastSent(), GamePacket("sendClanDuel")
                            .Put("gameid", 16)
                            .Put("clan_id", "c2")
                            .Put("dual_user_id", "me")
                            .Put("betmoney", Money{1'000'000'000}));
  // Once the success is acknowledged the war is asked for again: one request came from the tab and
  // one from here.
  push(GamePacket("sendClanDuel").Put("status", 1).Put("message", "Đã gửi"));
  answerAlert();
  EXPECT_THAT(server.requestsOf("getClanWarInfo"), SizeIs(2));
}

TEST_F(ClanWarScreen, EachStateOfTheWarShowsWhatTheRoleMayDo) {
  // Only the clan ids are swapped, so c1 is now the challenged side while the names stay in place.
  // The challenger in the expected text is therefore "Long Hổ".
  const ParamObject challenged = [] {
    ParamObject received = duel(ClanDuel::Sent);
    return received.Put("clan_duel_id", "c2").Put("clan_receive_duel_id", "c1");
  }();
  // While a challenge is pending the owner may cancel his own or answer the other's. Once
  // accepted, the owner may join even if another fighter is named, but a deputy who is not the
  // fighter may not. When it is running or paused, the named fighter may join.
  const struct {
    ParamObject leaders, duel;
    QString status;
    bool cancel, answer, join;
  } cases[]{{ParamObject().Put("owner", "me"), duel(ClanDuel::Sent),
             "Bang Của Bạn Đã Gửi Lời Khiêu Chiến Tới Bang Ưng Vương\n Mức Cược : 1B\n Vào Lúc : 20/12 21:00\n Ứng "
             "Chiến : Minh",
             true, false, false},
            {ParamObject().Put("owner", "me"), challenged, "Bang Của Bạn Nhận Được Lời Khiêu Chiến Từ Bang Long Hổ",
             false, true, false},
            {ParamObject().Put("owner", "boss").Put("deputy", "me"), duel(ClanDuel::Accepted).Put("duel_member", "x"),
             "2 Bang Đã Chấp Nhận Lời Khiêu Chiến", false, false, false},
            {ParamObject().Put("owner", "me"), duel(ClanDuel::Accepted).Put("duel_member", "x"),
             "2 Bang Đã Chấp Nhận Lời Khiêu Chiến", false, false, true},
            // The fighter is named, not his id.
            {ParamObject().Put("owner", "boss"), duel(ClanDuel::Running).Put("duel_member", "x"),
             "Bang Của Bạn Đang Khiêu Chiến Bang Ưng Vương\n Mức Cược : 1B\n Vào Lúc : 20/12 21:00\n Ứng Chiến : Minh",
             false, false, false},
            {ParamObject().Put("owner", "boss"), duel(ClanDuel::Running), "", false, false, true},
            {ParamObject().Put("owner", "boss"), duel(ClanDuel::Paused), "Trận Đấu Đang Tạm Dừng", false, false, true}};
  // The clan information names "boss" as owner throughout, while the table's leaders come with the
  // war's reply. Cancel and answer appearing for "me" shows that the war goes by its own reply.
  openWar(clanInfo("boss"));
  for (const auto& expected : cases) {
    // Leaving the tab and choosing it again starts every case from a newly requested war.
    tap("InfoBang");
    tap("BangChien");
    push(warInfo(expected.leaders, expected.duel));
    const std::string step = expected.status.toStdString();
    EXPECT_EQ(sees("TxtTitleStatus"), !expected.status.isEmpty()) << step;
    // Only the beginning is compared, because some of the expected texts give just the first line
    // of a longer status.
    if (!expected.status.isEmpty()) EXPECT_TRUE(textOf("TxtTitleStatus").startsWith(expected.status)) << step;
    EXPECT_EQ(sees("BtnHuy"), expected.cancel) << step;
    EXPECT_EQ(sees("BtnDongY"), expected.answer) << step;
    EXPECT_EQ(sees("BtnThamChien"), expected.join) << step;
    // A challenge not yet accepted has no time to fight, so the countdown is missing in that state
    // alone.
    EXPECT_EQ(sees("TxtCountDown"), expected.duel.GetInt("status") != ClanDuel::Sent) << step;
  }
}

TEST_F(ClanWarScreen, JoiningNamesTheGameAndAFinishedWarLeavesNothingBehind) {
  openWar(clanInfo("boss"));
  push(warInfo(ParamObject().Put("owner", "boss"), duel(ClanDuel::Accepted)));
  EXPECT_EQ(textOf("TxtCountDown/time"), "01:40");
  tap("BtnThamChien");
  // Joining stores the duel's game, 16, as the current one.
  EXPECT_EQ(gameHelper().currentGid, 16);
  const QStringList sent = server.commands();
  // The order is checked as well as the content: the request to fight goes out first, then the
  // request for the remaining time.
  EXPECT_THAT(sent.mid(sent.size() - 2), ElementsAre("fightClanDue", "getClanWarTime"));
  EXPECT_EQ(lastSent(), GamePacket("getClanWarTime").Put("id", "duel1"));

  tap("InfoBang");
  tap("BangChien");
  // No reply has come since the tab was chosen again, so the button and countdown of the earlier
  // war must already be gone.
  EXPECT_FALSE(sees("BtnThamChien") || sees("TxtCountDown"));
  push(warInfo(ParamObject().Put("owner", "boss")));
  EXPECT_EQ(textOf("TxtTitleStatus"), "Hiện Tại Bang Của Bạn Chưa Khiêu Chiến Bang Khác!");
  EXPECT_FALSE(sees("TxtCountDown"));
}

// The time to fight comes as a long; one beyond a count of seconds must not wrap round into a short wait.
TEST_F(ClanWarScreen, ATimeToFightTooLongToCountIsNotWrappedIntoAShortOne) {
  openWar(clanInfo("boss"));
  // The value is 2^32 + 100. Cut to 32 bits it would become 100 and show "01:40", the very text
  // excluded below; the test leaves open what is shown instead.
  push(
      warInfo(ParamObject().Put("owner", "boss"), duel(ClanDuel::Accepted)).Put("timetofight", (Money{1} << 32) + 100));
  EXPECT_TRUE(sees("TxtCountDown"));
  EXPECT_NE(textOf("TxtCountDown/time"), "01:40");
}

TEST_F(ClanWarScreen, RepliesAndPushesAlertAndRefreshWhereTheyShould) {
  openWar(clanInfo("boss"));
  const auto infoRequests = [this] { return server.requestsOf("getClanWarInfo").size(); };
  // The baseline after opening, so that the later counts do not depend on how many requests
  // opening the tab makes.
  const std::size_t first = infoRequests();
  push(GamePacket("responseClanDue").Put("response", 0).Put("message", "?"));
  EXPECT_EQ(alertText(), "Không thành công!");
  answerAlert();
  // "Minh" is this player's own name in these tests, and the news of his own return raises no
  // alert.
  push(GamePacket("noticeUserRejoin").Put("rejoinuser", "Minh"));
  EXPECT_EQ(alertText(), "");
  push(GamePacket("cancelClanDue").Put("status", 1));
  push(GamePacket("receiveClanDue"));
  // The two pushes above account for both requests, so the failed response and the player's own
  // return asked for nothing.
  EXPECT_EQ(infoRequests(), first + 2);
  push(GamePacket("noticeUserRejoin").Put("rejoinuser", "Phong"));
  EXPECT_EQ(alertText(), "Người Chơi Phong Đã Vào Để Tiếp Tục Trận Đấu");
  answerAlert();
  EXPECT_EQ(infoRequests(), first + 3);

  tap("BtnLichSu");
  // Three outcomes: a duel not fought, one whose winner c9 is neither of the two clans and so
  // leaves the status blank, and one won by c2, which is the challenger there and bears the name
  // "Long Hổ".
  ParamObject unfought = duel(ClanDuel::NotFought);
  ParamObject undecided = duel(ClanDuel::Finished).Put("clan_win", "c9");
  ParamObject won =
      duel(ClanDuel::Finished).Put("clan_win", "c2").Put("clan_duel_id", "c2").Put("clan_receive_duel_id", "c1");
  push(GamePacket("getClanWarHistory").Put("history", ParamArray().Add(unfought).Add(undecided).Add(won)));
  EXPECT_THAT(textsOf("TxtStatus"), ElementsAre("Không Đấu", "", "Long Hổ"));
  // The column names the fighter of the player's own clan. In the last entry c1 is the challenged
  // side, so it is "Phong" and no longer "Minh".
  EXPECT_THAT(textsOf("TxtNameUC"), ElementsAre("Minh", "Minh", "Phong"));
}

// Whatever the moment it starts at, even on a whole second, and whatever the frames, the count reaches zero when
// its time has run out.
TEST_F(ClanScreen, TheWarCountdownEndsWhenItsTimeRunsOut) {
  for (const auto& [length, window] :
       {std::pair{1, false}, {3, false}, {10, false}, {60, false}, {90, false}, {121, false}, {3, true}, {121, true}}) {
    useWindowFrames(window);
    for (const bool onAWholeSecond : {false, true}) {
      // Steps the clock to the next whole second, or 0.37 past it. From 12.25 the step is 0.75 to
      // reach 13.0, or 1.12 to reach 13.37. Rounding mistakes in a countdown tend to show at just
      // one of the two.
      const Seconds toWhole = std::ceil(Clock::realNow()) - Clock::realNow() + (onAWholeSecond ? 0 : 0.37);
      stage().frame(toWhole, toWhole);
      AlertController::api().ShowCountDownBangChien(length, "Bang Chiến Kết Thúc Sau");
      const Seconds start = Clock::realNow();
      QStringList shown;
      // The extra five seconds end the loop if the countdown never closes, so a failure is
      // reported instead of a hang.
      while (sees("clanWar") && Clock::realNow() - start < length + 5) {
        // A text is recorded only when it differs from the one before. A length of 3 must give
        // exactly three texts, so neither a skipped second nor an extra one at the end gets
        // through.
        if (shown.isEmpty() || shown.back() != textOf("clanWar/time")) shown.append(textOf("clanWar/time"));
        frame();
      }
      EXPECT_NEAR(Clock::realNow() - start, length, window ? kLongestWindowFrame : kFrame)
          << length << (onAWholeSecond ? " from a whole second" : "") << (window ? " in a window" : "");
      EXPECT_EQ(shown.size(), length) << length << ": each second is shown once";
    }
  }
}

TEST_F(ClanScreen, TheWarCountdownFreezesYetEndsOnTime) {
  push(GamePacket("getClanWarTime").Put("time", 300));
  EXPECT_EQ(textOf("clanWar/caption") + " " + textOf("clanWar/time"), "Chờ Đối Thủ Vào Lại 05:00");
  // Waiting for the opponent is shown as a standing time: ten seconds pass and it still reads
  // 05:00.
  advance(10);
  EXPECT_EQ(textOf("clanWar/time"), "05:00");
  push(GamePacket("startClanWarMatch").Put("time", 125));
  // 125 less 5.1 leaves 119.9 seconds, shown as 02:00, so a started second counts as a whole one.
  advance(5.1);
  EXPECT_EQ(textOf("clanWar/caption") + " " + textOf("clanWar/time"), "Bang Chiến Kết Thúc Sau 02:00");
  push(GamePacket("matchPause"));
  // The pause freezes the text but not the deadline. Of the 125 seconds, 5.1 and then 100 are used
  // up, which leaves 19.9 although 02:00 is still shown.
  advance(100);
  EXPECT_EQ(textOf("clanWar/time"), "02:00");
  stage().changeScene(sceneName(GameScene::TLMNScene), [](const Node&) {});
  // These 25 seconds pass the remaining 19.9, so the countdown has ended even though it was never
  // resumed.
  advance(25);
  EXPECT_FALSE(sees("clanWar"));
  // A match time of zero must not bring up a countdown at all.
  push(GamePacket("startClanWarMatch").Put("time", 0));
  EXPECT_FALSE(sees("clanWar"));
}

}  // namespace
}  // namespace veska
