#include "core/state/MyInfo.h"
#include "core/ui/BaseController.h"
#include "social/clan/ClanRecords.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

constexpr int kClanRoom = 8;

ParamObject clanInfo(const QString& owner, const QString& deputy = {}, const QString& deputy2 = {}) {
  ParamObject info;
  info.Put("id", "c1").Put("name", "Long Hổ").Put("owner", owner).Put("owner_name", "Chủ");
  if (!deputy.isEmpty()) info.Put("deputy", deputy).Put("deputy_name", "Phó Một");
  if (!deputy2.isEmpty()) info.Put("deputy2", deputy2).Put("deputy_name2", "Phó Hai");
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
  ClanScreen() {
    myInfo().CLAN_WAR_STATUS = 1;
    myInfo().CLAN_STATUS = 1;
    open(GameScene::HomeSceneV2);
    server.join({.id = kClanRoom, .name = "clan_c1", .group = "Clan"});
    frame();
  }

  void openPanel(const ParamObject& info) {
    openModule(Modules::BangHoi, stage().sceneLayer());
    frame();
    push(GamePacket("getClanInfo").Put("info", info));
  }

  void pushMembers(const char* command, const char* array, std::vector<ParamObject> members,
                   const ParamObject& leaders) {
    ParamArray entries;
    for (const ParamObject& each : members) entries.Add(each);
    GamePacket packet(command, leaders);
    push(packet.Put(array, entries));
  }

  void answerAlert() { tap("alerts/alert/ok"); }
  QString alertText() const { return textsOf("alerts/alert/text").join(""); }
};

TEST_F(ClanScreen, TheRoleInTheLastInformationDecidesTheTabsAndControls) {
  const struct {
    ParamObject info;
    bool leave, approvals, settings, aid, askForAid, logs;
  } cases[]{{clanInfo("me"), false, true, true, true, false, true},
            {clanInfo("boss", "", "me"), true, true, false, true, true, true},
            {clanInfo("boss", "dep"), true, false, false, false, true, false},
            // A demoted deputy's slot is absent from the next reply, and takes his rights with it.
            {clanInfo("boss"), true, false, false, false, true, false}};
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
  EXPECT_EQ(myInfo().CLAN_ID, "c1");
  EXPECT_EQ(textOf("TxtThongBaoNgan"), "Tin cũ");
  EXPECT_EQ(textOf("TxtChip") + textOf("TxtThanhVien"), "50M3/30");
}

TEST_F(ClanScreen, LeavingOrBeingKickedEndsTheClanEvenWithThePanelClosed) {
  myInfo().ID_BANG = "c1";
  myInfo().CLAN_ID = "c1";
  const auto news = [](const char* command, const char* who, int status = 1) {
    return GamePacket(command).Put("status", status).Put("memberid", who).Put("membername", "X").Put("owner", "boss");
  };
  push(news("kickMember", "me", 0));
  push(news("requestLeaveClan", "an"));
  EXPECT_EQ(myInfo().BangChatRoomName, "clan_c1");
  push(news("kickMember", "me"));
  EXPECT_EQ(alertText(), "Bạn Đã Bị Kick Ra Khỏi Bang!");
  EXPECT_TRUE(myInfo().BangChatRoomName.isEmpty());
  EXPECT_FALSE(myInfo().BangChatRoom.has_value());
  EXPECT_TRUE(myInfo().CLAN_ID.isEmpty() && myInfo().ID_BANG.isEmpty());
  answerAlert();
  tap("clan");
  EXPECT_EQ(alertText(), "Bạn Chưa Tham Gia Vào Bang! Vui Lòng Tham Gia Vào Ít Nhất 1 Bang");
}

TEST_F(ClanScreen, AKickNamingThePlayerClosesThePanelAndOthersLeaveItOpen) {
  openPanel(clanInfo("boss"));
  const auto kick = [](const char* who, int status) {
    return GamePacket("kickMember").Put("status", status).Put("memberid", who).Put("owner", "boss");
  };
  push(kick("an", 0));
  EXPECT_EQ(alertText(), "Kick Thành Viên Thất Bại");
  answerAlert();
  push(kick("an", 1));
  EXPECT_TRUE(sees("clan/Menu"));
  push(kick("me", 1));
  EXPECT_FALSE(sees("clan/Menu"));
}

TEST_F(ClanScreen, TheLeaveTabAsksAndReturnsToTheCurrentTab) {
  openPanel(clanInfo("boss"));
  tap("Thanhvien");
  tap("LeaveBangHoi");
  EXPECT_EQ(alertText(), "Bạn Có Chắc Muốn Rời Khỏi Bang?");
  tap("alerts/alert/cancel");
  EXPECT_THAT(server.requestsOf("requestLeaveClan"), IsEmpty());
  EXPECT_TRUE(Toggle(look("Thanhvien")).isOn());
  tap("LeaveBangHoi");
  answerAlert();
  EXPECT_EQ(lastSent(), GamePacket("requestLeaveClan").Put("clanid", "c1"));
  EXPECT_EQ(server.lastRequest().roomId, kClanRoom);
  push(GamePacket("requestLeaveClan").Put("status", 1).Put("memberid", "me").Put("membername", "Minh"));
  EXPECT_EQ(alertText(), "Rời Bang Thành Công!");
  answerAlert();
  EXPECT_FALSE(sees("clan/Menu"));
}

TEST_F(ClanScreen, ASavedRuleIsWhatTheSettingsSendBackAndShowAgain) {
  openPanel(clanInfo("me"));
  tap("ShowNoiQuy");
  type("InputNoiQuy", "Luật mới");
  tap("BtnCapNhatNoiQuy");
  EXPECT_EQ(lastSent().GetString("clan_rule"), "Luật mới");
  push(GamePacket("setUpConfig").Put("status", 1));
  EXPECT_EQ(alertText(), "Cấu Hình Bang Hội Thành Công!");
  answerAlert();

  tap("Cauhinh");
  EXPECT_EQ(Dropdown(look("DropDownVip")).index(), 2);
  Dropdown(look("DropDownVip")).setIndex(4);
  tap("ViewCauHinh/DongY");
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
  tap("InfoBang");
  tap("Cauhinh");
  EXPECT_EQ(Dropdown(look("DropDownVip")).index(), 2) << "a refused save changes nothing";
}

TEST_F(ClanScreen, TheDeputiesCapIsCheckedOnlyWhileTheyMayHelp) {
  openPanel(clanInfo("me"));
  tap("Cauhinh");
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
    server.forgetSent();
    Toggle(look("AllowCuuTro")).setOn(attempt.allowed);
    type("MaxChipCuuTro", attempt.cap);
    tap("ViewCauHinh/DongY");
    EXPECT_EQ(alertText(), attempt.alert) << attempt.cap.toStdString();
    const bool sent = attempt.alert.isEmpty() && attempt.cap != "abc";
    EXPECT_THAT(server.requestsOf("setUpConfig"), SizeIs(sent ? 1 : 0)) << attempt.cap.toStdString();
    if (!attempt.alert.isEmpty()) answerAlert();
  }
}

TEST_F(ClanScreen, LogsPageElevenDaysAndIgnoreTheOtherLogsLateReply) {
  openPanel(clanInfo("me"));
  tap("BtnLichSuCuuTro");
  tap("NextDay");
  for (int press = 0; press < 11; ++press) tap("BackDay");
  std::vector<int> indexes;
  for (const auto& request : server.requestsOf("requestClanHep")) indexes.push_back(request.packet.GetInt("index"));
  EXPECT_THAT(indexes, ElementsAre(0, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10));

  tap("tabDongGop");
  EXPECT_EQ(lastSent(), GamePacket("requestClanContribute").Put("index", 0));
  const ParamObject aid = ParamObject()
                              .Put("helpBy", "Chủ")
                              .Put("user_name", "An")
                              .Put("chip", Money{2'000'000})
                              .Put("created_date", "1/1");
  push(GamePacket("requestClanHep").Put("helplogs", ParamArray().Add(aid)));
  EXPECT_THAT(textsOf("TxtChucVu"), IsEmpty());
  push(GamePacket("requestClanContribute"));
  EXPECT_THAT(textsOf("TxtChucVu"), ElementsAre("Không Có Cứu Trợ"));
  EXPECT_EQ(textOf("TxtUserCuuTro") + textOf("ContainerLichsu/TxtChip"), "Trong Ngày Này0");
  tap("tabCuuTro");
  push(GamePacket("requestClanHep").Put("helplogs", ParamArray().Add(aid)));
  EXPECT_THAT(textsOf("TxtChucVu"), ElementsAre("Chủ"));
  EXPECT_EQ(textOf("ContainerLichsu/TxtChip"), "2M");
}

TEST_F(ClanScreen, TheMemberMenuFollowsTheLeadersOfTheLastList) {
  openPanel(clanInfo("me", "d1", "d2"));
  tap("Thanhvien");
  EXPECT_EQ(lastSent(), GamePacket("getMember"));
  const std::vector everyone{member("me", "Minh"), member("d1", "Một"), member("d2", "Hai"), member("an", "An")};
  pushMembers("getMember", "members", everyone,
              ParamObject().Put("owner", "me").Put("deputy", "d1").Put("deputy2", "d2"));
  EXPECT_THAT(textsOf("txtChucvu"), ElementsAre("Bang Chủ", "Bang Phó", "Bang Phó", "Thành Viên"));
  tapText("Hai");
  EXPECT_TRUE(sees("BtnGiangCap") && sees("BtnKickMember") && !sees("BtnNangCap"));
  tap("BtnGiangCap");
  EXPECT_EQ(lastSent(), GamePacket("downGradeDeputy").Put("memberid", "d2"));
  push(GamePacket("downGradeDeputy").Put("status", 1).Put("memberid", "d2").Put("owner", "me"));
  EXPECT_EQ(alertText(), "Giáng Chức Thành Công");
  answerAlert();
  EXPECT_THAT(server.requestsOf("getMember"), SizeIs(2));
  pushMembers("getMember", "members", everyone, ParamObject().Put("owner", "me").Put("deputy", "d1"));
  EXPECT_THAT(textsOf("txtChucvu"), ElementsAre("Bang Chủ", "Bang Phó", "Thành Viên", "Thành Viên"));
  tapText("Hai");
  EXPECT_TRUE(sees("BtnNangCap") && !sees("BtnGiangCap"));
  tap("BgAlpha");

  push(GamePacket("upgradeDeputy").Put("status", 1).Put("memberid", "x").Put("owner", "other"));
  EXPECT_EQ(alertText(), "");
  tap("CuuTro");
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
  EXPECT_TRUE(sees("Solan"));
  EXPECT_EQ(textOf("TxtNganKho"), "50000000");
  type("TxtChipCuuTro", "2000000");
  tap("CuuTroClick");
  EXPECT_EQ(lastSent(), GamePacket("helpMember").Put("memberid", "an").Put("times", 1).Put("chip", Money{2'000'000}));
  EXPECT_EQ(Input(look("txtSolan")).text(), "1");
  push(GamePacket("helpMember")
           .Put("status", 1)
           .Put("owner", "me")
           .Put("memberid", "an")
           .Put("chip", Money{48'000'000}));
  EXPECT_EQ(alertText(), "Cứu Trợ Thành Công!");
  answerAlert();
  EXPECT_FALSE(sees("HelpMember") || sees("ActionList") || sees("BtnTuChoi"));

  push(GamePacket("getClanInfo").Put("info", clanInfo("me")));
  tap("Thanhvien");
  pushMembers("getMember", "members", {member("an", "An")}, ParamObject().Put("owner", "me"));
  tapText("An");
  tap("BtnHelpMember");
  EXPECT_FALSE(sees("Solan"));
  tapText("+1M");
  tap("CuuTroClick");
  EXPECT_EQ(lastSent(), GamePacket("helpMember").Put("memberid", "an").Put("chip", Money{1'000'000}));
}

TEST_F(ClanScreen, ApplicantsGoAtOnceAndOnlyARefusalIsReported) {
  openPanel(clanInfo("me"));
  tap("Choduyet");
  const ParamObject lan = ParamObject().Put("user_id", "lan").Put("username", "Lan").Put("vip", 3);
  push(GamePacket("getRequestJoin").Put("members", ParamArray().Add(lan)));
  EXPECT_EQ(textOf("txtTen") + textOf("txtVip"), "LanVip3");
  tap("ViewChoDuyet/DongY");
  EXPECT_EQ(lastSent(), GamePacket("responseRequestJoin").Put("memberid", "lan").Put("response", 1));
  frame();
  EXPECT_FALSE(sees("txtTen"));
  push(GamePacket("responseRequestJoin").Put("status", 0).Put("msg", "?"));
  EXPECT_EQ(alertText(), "");
  push(GamePacket("responseRequestJoin").Put("status", -1).Put("msg", "Bang đã đủ thành viên."));
  EXPECT_EQ(alertText(), "Bang đã đủ thành viên.");
}

TEST(ClanChecks, EachLimitHasItsText) {
  using namespace ClanChecks;
  EXPECT_EQ(contribution(999'999, 50'000'000), "Số Tiền Quyên Góp Tối Thiểu Là 1M");
  EXPECT_EQ(contribution(2'000'001, 12'000'000), "Số Tiền Còn Lại Trong Tài Khoản Tối Thiểu Phải Là 10M");
  EXPECT_EQ(contribution(2'000'000, 12'000'000), std::nullopt);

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
    if (!refusal) EXPECT_EQ(QString::number(amount), typed);
  }
  EXPECT_EQ(stake(999'999'999), "Chip Khiêu Chiến Tối Thiểu Là 1B");
  EXPECT_EQ(stake(1'000'000'000), std::nullopt);
}

TEST_F(ClanScreen, ContributionsGoFromHomeAndOnlyTheGiversBalanceChanges) {
  myInfo().setCHIP(12'000'000);
  openPanel(clanInfo("boss"));
  tap("BtnQuyenGop");
  tapText("+1M");
  tapText("+1M");
  EXPECT_EQ(textOf("TxtChipQuyenGop"), "2M");
  tap("QuyenGop");
  EXPECT_EQ(lastSent(), GamePacket("contributeClan").Put("chip", Money{2'000'000}));
  EXPECT_EQ(textOf("TxtChipQuyenGop"), "0K");
  const auto given = [](const char* who) {
    return GamePacket("contributeClan")
        .Put("status", 1)
        .Put("memberid", who)
        .Put("membername", "X")
        .Put("clan_chip", Money{52'000'000})
        .Put("chip", Money{2'000'000})
        .Put("user_chip", Money{10'000'000});
  };
  push(given("an"));
  EXPECT_EQ(myInfo().CHIP(), 12'000'000);
  EXPECT_EQ(textOf("TxtChip"), "52M");
  push(given("me"));
  EXPECT_EQ(myInfo().CHIP(), 10'000'000);
  EXPECT_EQ(alertText(), "Quyên Góp Thành Công 2M Vào Bang");
  answerAlert();
  push(GamePacket("contributeClan").Put("status", 0).Put("msg", "Không đủ chip"));
  EXPECT_EQ(alertText(), "Không đủ chip");
}

}  // namespace
}  // namespace veska
