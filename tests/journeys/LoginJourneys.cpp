/*
 * Covers the way into the game: guest and account sign-in, sign-up, updates, maintenance,
 * timeouts, and the ways to a card table by list, number, quick join or invitation. The tests
 * either call launch() and work the login form themselves, or use reachHome() when the login is
 * not the point. Server answers are changed through controls before the step that asks for them.
 * Tables of other players are made by peers, who speak to the server in commands while the client
 * under test sees just the outcome on its screen.
 */
#include <QCryptographicHash>

#include "core/state/DataHelper.h"
#include "engine/platform/Platform.h"
#include "support/TableJourney.h"

namespace veska {
namespace {

using standin::Json;
using testing::ElementsAre, testing::HasSubstr, testing::SizeIs;

class JourneyLogin : public TableJourney {
 protected:
  void enterLobby() {
    reachHome();
    tap("tlmn");
    waitForScene("WaitingRoom");
  }
  // The host opens a table of her own, of Tiến lên unless told, behind the password "cua-sau", where no bot sits.
  Peer& openLockedTable(const QString& name = "Lan", int game = GAMEID::TLMN) {
    using protocol::ParamObject;
    Peer& host = addPeer(name);
    // The game is named here, before the table is created, because the creating command below
    // carries the stake and the password but no game.
    host.sendToZone("5", ParamObject().Put("gid", game));
    host.send("3", ParamObject().Put("rlv", 1).Put("bm", kBet).Put("pwr", "cua-sau"));
    return host;
  }
  // The host invites the player, whom the server offers as idle, and the invitation is shown.
  void inviteMe(Peer& host) {
    // The idle players come as one string, with rows parted by '$' and fields by '#'; the first
    // field is the id and the second the name. From "12#An$15#Ba" a player named Ba is found in
    // the second row, and 15 is sent as the one to invite.
    const QStringList idle = host.ask("44").GetString("ul").split('$');
    const auto me =
        std::ranges::find_if(idle, [](const QString& row) { return row.section('#', 1, 1) == myInfo().NAME; });
    // Guards the dereference below. An ASSERT returns from this helper alone, so the calling test
    // runs on after a failure.
    ASSERT_NE(me, idle.end()) << "the idle player is offered for an invitation";
    host.send("45", protocol::ParamObject().Put("uid", me->section('#', 0, 0).toInt()));
    waitFor("invitation");
  }
};

TEST_F(JourneyLogin, AGuestReachesHomeAndIsRememberedAfterARestart) {
  launch();
  snapshot("login/sign-in");
  tap("guest");
  waitForScene("HomeSceneV2");
  snapshot("login/welcome");
  dismissNotices();
  snapshot("login/home");
  const QString name = textOf("header/name");
  ASSERT_TRUE(server.world.findByName(name));
  EXPECT_EQ(textOf("header/chips"), "5M");
  tap("expand");
  snapshot("login/home-menu");

  // Started again with no sign-in: the same guest must come back, and the welcome is not shown a
  // second time.
  launch();
  waitForScene("HomeSceneV2");
  EXPECT_EQ(textOf("header/name"), name);
  EXPECT_FALSE(sees("welcome"));
}

// The news that opens by itself a few seconds after arrival waits for the welcome to be read.
TEST_F(JourneyLogin, TheNewsFollowsTheWelcomeOfANewGuestRatherThanCoverIt) {
  launch();
  tap("guest");
  waitForScene("HomeSceneV2");
  while (sees("alerts/alert/ok")) tap("alerts/alert/ok");
  ASSERT_TRUE(sees("welcome/ok"));
  advance(10);
  EXPECT_FALSE(sees("news"));
  tap("welcome/ok");
  waitFor("news");
}

TEST_F(JourneyLogin, SignUpThenLogOutThenSignInAgain) {
  launch();
  tap("signUpTab");
  const auto signUp = [this](const QString& name) {
    type("signUp/name", name);
    type("signUp/password", "bimat123");
    type("signUp/confirmation", "bimat123");
    tap("signUp/submit");
  };
  // This login belongs to the player's account already, so the first attempt is refused and the
  // form stays open for the second.
  signUp(player.login);
  waitForText("Tài khoản đã tồn tại");
  snapshot("login/sign-up");
  signUp("lananh99");
  waitForText("Quà tặng VIP mỗi ngày");
  snapshot("login/daily-gift");
  tap("alert/message/ok");
  EXPECT_FALSE(seesText("Doanh thu mỗi ngày")) << "a new account owns nothing that earns";
  // The daily gift of 50,000 is on top of what a new account starts with.
  EXPECT_EQ(server.world.findByLogin("lananh99")->chip, standin::kStartingChips + 50'000);
  dismissNotices();

  tap("openSettings");
  snapshot("login/settings");
  tap("logOut");
  waitForScene("LoginScene");
  advance(2);
  EXPECT_EQ(textOf("signIn/name"), "lananh99") << "the form waits, filled in";

  signIn("lananh99", "saimatkhau");
  waitForText("Tên đăng nhập hoặc mật khẩu không đúng.");
  signIn("lananh99", "bimat123");
  waitForScene("HomeSceneV2");
  // Checked after a sign-up, a refused sign-in and a good one, so that the log has had the chance
  // to catch the password and the token in these requests.
  EXPECT_FALSE(log().join('\n').contains("bimat123"));
  EXPECT_FALSE(log().join('\n').contains(myInfo().TOKEN));
}

TEST_F(JourneyLogin, ADeviceThatMadeThreeAccountsIsOfferedTheFirstInsteadOfAFourth) {
  launch();
  // The accounts below are tied to this device by the hex SHA-256 of its id, the form in which the
  // server must find them when it counts the device's accounts.
  const QString device = QCryptographicHash::hash(platform().deviceId().toUtf8(), QCryptographicHash::Sha256).toHex();
  for (const char* login : {"lananh01", "lananh02", "lananh03"})
    server.world.addAccount(login, kPassword).deviceHash = device;
  tap("signUpTab");
  type("signUp/name", "lananh04");
  type("signUp/password", "bimat123");
  type("signUp/confirmation", "bimat123");
  tap("signUp/submit");
  waitForText("Thiết bị này không thể đăng ký thêm tài khoản.");
  snapshot("login/device-full");
  tap("alerts/ok");
  // Closing the notice leads to the sign-in form with the oldest of the three logins filled in.
  // The password stays for the player to type.
  EXPECT_EQ(textOf("signIn/name"), "lananh01");
  EXPECT_EQ(textOf("signIn/error"), "Vui lòng nhập tài khoản và mật khẩu.")
      << "the device's first account wants its password";
  EXPECT_FALSE(server.world.findByLogin("lananh04"));
}

// On the third visit of the home screen the player is asked for a rating, once; agreeing opens the store page,
// which the stand-in serves.
TEST_F(JourneyLogin, TheThirdVisitHomeAsksForARatingThatLeadsToTheStore) {
  constexpr auto kPrompt = "Bạn có thích Veska không? hãy cho chúng tôi biết ý kiến của bạn về game nhé!";
  launch();
  dataHelper().FIST_NEW = 3;  // no news in the way
  signIn(player.login, kPassword);
  waitForScene("HomeSceneV2");
  dismissNotices();
  // Signing in was the first visit home, so the three returns in this loop are visits two, three
  // and four, and the third visit alone asks.
  for (const bool asks : {false, true, false}) {
    tap("tlmn");
    waitForScene("WaitingRoom");
    tap("exit");
    waitForScene("HomeSceneV2");
    EXPECT_EQ(seesText(kPrompt), asks);
    if (!asks) continue;
    snapshot("login/rating");
    EXPECT_TRUE(sees("alerts/alert/cancel"));
    tap("alerts/alert/ok");
    const QString storePage = server.web.address("/store/apps/details?id=") + settings().applicationId;
    EXPECT_THAT(links->opened, ElementsAre(storePage));
    std::optional<HttpReply> page;
    // The reply arrives later and is written to page by reference, so the test waits for it below
    // before page goes out of scope.
    platform().http->send({.url = storePage}, {&server.web, [&](const HttpReply& reply) { page = reply; }});
    ASSERT_TRUE(eventually([&] { return page.has_value(); }));
    EXPECT_TRUE(page->ok()) << page->text().toStdString();
    EXPECT_THAT(page->text().toStdString(), HasSubstr("the game's own page"));
  }
  EXPECT_THAT(links->opened, SizeIs(1));
}

TEST_F(JourneyLogin, ForcedUpdateThenMaintenance) {
  launch();
  // Patched after the launch and before the sign-in, which is the step that runs into it. The
  // address given here is the one that the notice's button must open.
  controls.patch("/game/initv2", Json::parse(R"({"update_game": {"android": {"all_version": {"comkavelumr46": 2},
                                                             "comkavelumr46": "https://store.test/veska"}}})"));
  signIn(player.login, kPassword);
  waitForText("Phiên bản của bạn đã quá hạn.");
  tap("alert/message/ok");
  EXPECT_THAT(links->opened, ElementsAre("https://store.test/veska"));

  controls.patch("/game/initv2", {{"off", 1}});
  tap("signIn/submit");
  waitForText("Máy chủ hiện đang bảo trì.");
  snapshot("login/maintenance");
  tap("alert/message/ok");
  EXPECT_TRUE(stage().quitting());
  // Neither attempt got as far as sending the login: the update stopped the first and the
  // maintenance the second.
  EXPECT_THAT(controls.requests("/users/login"), SizeIs(0));
}

TEST_F(JourneyLogin, ASignInWithoutAReplyTimesOutAndIsReported) {
  launch();
  controls.stall("/users/login");
  signIn(player.login, kPassword);
  // The limit is bracketed: after 29 seconds the client still waits, and after 29 + 2 = 31 it has
  // given up.
  advance(29);
  snapshot("login/waiting");
  EXPECT_FALSE(sees("loading/error"));
  advance(2);
  EXPECT_TRUE(seesText("Không kết nối được với Sever."));
  snapshot("login/timed-out");
  EXPECT_THAT(controls.requests("/game/noticeSystemError"), SizeIs(1));
  tapText("Đóng");

  // Escape asks before it quits, so both answers are tried: cancel keeps the game running and ok
  // ends it.
  pressKey(Qt::Key_Escape);
  tap("alerts/cancel");
  EXPECT_FALSE(stage().quitting());
  pressKey(Qt::Key_Escape);
  tap("alerts/ok");
  EXPECT_TRUE(stage().quitting());
}

TEST_F(JourneyLogin, SortTheTablesAndEnterALockedOne) {
  enterLobby();
  snapshot("login/lobby");
  tap("byBet");
  EXPECT_EQ(textsOf("room/bet").front(), "10.000");

  tap(lookAll("room/lock").front());
  type("joinRoom/password", "0000");
  tap("joinRoom/ok");
  EXPECT_EQ(textOf("joinRoom/error"), "Mật khẩu không chính xác");
  snapshot("login/table-password");
  type("joinRoom/password", "1234");
  tap("joinRoom/ok");
  waitForScene("TLMNScene");
  EXPECT_EQ(textOf("tableBet"), "Mức cược: 50.000");
}

// A table opened after the list came in is known only by its number, and its lock only from the refusal.
TEST_F(JourneyLogin, ALockedTableEnteredByNumberAsksForItsPassword) {
  controls.botsJoinTables = false;
  // The lobby is entered before the table is opened, so the list on the screen does not have it.
  enterLobby();
  openLockedTable();
  const auto tables = lobby.tablesOf(GAMEID::TLMN);
  // The table is recognised on the server by its password, since its number is given out there and
  // must be read back for the player to type.
  const auto locked = std::ranges::find(tables, QString("cua-sau"), [](auto* table) { return table->setup.password; });
  ASSERT_NE(locked, tables.end());

  type("roomNumber", QString::number((*locked)->setup.number));
  tap("enter");
  waitFor("joinRoom/password");
  EXPECT_EQ(textOf("joinRoom/host"), "Lan");
  EXPECT_EQ(textOf("joinRoom/bet"), "100000");
  EXPECT_EQ(textOf("joinRoom/error"), "");
  type("joinRoom/password", "cua-sau");
  tap("joinRoom/ok");
  waitForScene("TLMNScene");
  EXPECT_EQ(textOf("hostName"), "Chủ Phòng:Lan");
}

TEST_F(JourneyLogin, QuickJoinFindsNothingSoThePlayerCreatesATable) {
  enterLobby();
  tap("senior");
  tap("quickJoin");
  EXPECT_TRUE(seesText("Không tìm thấy bàn chơi phù hợp"));
  tap("alert/message/ok");
  tap("exit");
  waitForScene("HomeSceneV2");

  tap("tlmn");
  waitForScene("WaitingRoom");
  tap("create");
  // The middle of the slider, kept for two uses. A tap here sets a stake that the player cannot
  // pay, and the drag then starts from the same point, where the handle now is, and goes 400 to
  // the left for a lower one.
  const Point slider = look("createRoom/slider").worldPosition();
  tapAt(slider);
  tap("createRoom/ok");
  EXPECT_EQ(textOf("createRoom/error"), "Số chip không đủ. Vui lòng nạp thêm!");
  snapshot("login/create-table");
  drag(slider, slider - Point(400, 0));
  tap("createRoom/ok");
  waitForScene("TLMNScene");
  EXPECT_EQ(textOf("tableBet"), "Mức cược: 100.000");
}

TEST_F(JourneyLogin, AnInvitationAtHomeLeadsToALockedTable) {
  controls.botsJoinTables = false;
  reachHome();
  inviteMe(openLockedTable());
  snapshot("login/invitation");
  // Leads straight to the table: the invited player is never asked for the password, which must
  // not turn up in the log either.
  tap("invitation/accept");
  waitForScene("TLMNScene");
  EXPECT_EQ(textOf("title"), "TIẾN LÊN MIỀN NAM");
  EXPECT_EQ(textOf("hostName"), "Chủ Phòng:Lan");
  EXPECT_FALSE(log().join('\n').contains("cua-sau"));
}

TEST_F(JourneyLogin, AnInvitationNamesTheGameOfEachCardTable) {
  controls.botsJoinTables = false;
  reachHome();
  const std::tuple<QString, int, QString> tables[] = {{"Lan", GAMEID::TLDL, "TIẾN LÊN ĐẾM LÁ"},
                                                      {"Bình", GAMEID::BaiCao, "BA CÂY"},
                                                      {"Thu Hà", GAMEID::Lieng, "LIÊNG"},
                                                      {"Quốc Quân", GAMEID::XiTo, "XÌ TỐ"}};
  for (const auto& [host, game, name] : tables) {
    inviteMe(openLockedTable(host, game));
    EXPECT_EQ(textOf("invitation/game"), name);
    if (game == GAMEID::TLDL) snapshot("login/invitation-counting");
    // Closed before the next round, or waitFor("invitation") in inviteMe() would be satisfied by
    // the old one.
    tap("invitation/decline");
  }
}

TEST_F(JourneyLogin, WithPaymentsOffAnEditionShowsOnlyItsOwnGame) {
  // The edition and the payment setting must be in place before the client starts, as the home
  // screen is built from them.
  edition = "com.kavelum.r46.TLDL";
  controls.patch("/game/initv2", {{"payment_status", 0}});
  reachHome();
  snapshot("login/home-without-payments");
  EXPECT_EQ(textOf("title"), "TLĐL");
  EXPECT_FALSE(sees("phom") || sees("shop"));
  tap("editionQuickGame");
  waitForScene("TLMNScene");
}

}  // namespace
}  // namespace veska
