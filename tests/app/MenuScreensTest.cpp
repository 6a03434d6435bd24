/*
 * Exercises the home screen and the room list as a player and the server would: taps and typed
 * text go in, pushed packets and web replies follow, and the tests read the nodes on screen, the
 * packets sent and the sounds played. The chosen game in gameHelper(), the account in myInfo() and
 * the data in dataHelper() are shared by the screens, so much here checks when a reply may change
 * them. Several tests open a scene again within one run, to tell what is kept for the run from
 * what belongs to a visit.
 */
#include "app/lobby/RoomInfo.h"
#include "core/state/DataHelper.h"
#include "core/ui/AlertController.h"
#include "core/ui/BaseController.h"
#include "core/ui/HostScreen.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::IsEmpty;

// The record's fields are split by '#'. The first three are the sender, the table and the game,
// the sixth is the chips needed and the seventh the password, as the packet expected after an
// accepted invitation shows.
GamePacket invitation(const QString& record) { return GamePacket("45").Put("ivn", record); }

class HomeScreen : public ScreenTest {};

TEST_F(HomeScreen, TheTienLenTileFollowsItsSwitchAndClansNeedTheirs) {
  open(GameScene::HomeSceneV2);
  EXPECT_FALSE(sees("clan"));
  // With the switch at 0 the tile asks for game 6, with 1 for game 5. It is read at the tap, as
  // the scene stays open between the two.
  for (const auto& [southern, gid] : {std::pair{0, 6}, {1, 5}}) {
    myInfo().CHANGE_TLMN = southern;
    tap("tlmn");
    EXPECT_EQ(lastSent(), GamePacket("5").Put("gid", gid));
    push(GamePacket("-1").Put("rs", 5));
  }
}

// Else the waiting room would open for no game, and its tables would lead nowhere.
TEST_F(HomeScreen, AWaitingRoomReplyWithoutAKnownGameIsIgnored) {
  open(GameScene::HomeSceneV2);
  tap("tlmn");
  // One reply has no game at all and the other an unknown one. The same command with a known game
  // opens the room below, so it is the game that decides.
  for (const GamePacket& reply : {GamePacket("5"), GamePacket("5").Put("gid", 1'000'000)}) {
    push(reply);
    EXPECT_EQ(stage().sceneName(), "HomeSceneV2");
  }
  push(GamePacket("5").Put("gid", GAMEID::Phom));
  EXPECT_EQ(stage().sceneName(), "WaitingRoom");
  EXPECT_EQ(gameHelper().currentGid, GAMEID::Phom);
}

// The notice's reply is the path of its picture; a failed request or an error page names none.
TEST_F(HomeScreen, TheNoticeOpensOnlyForAPictureThatItsReplyNames) {
  open(GameScene::HomeSceneV2);
  const auto askNotice = [this] {
    tap("expand");
    tap("menu/notice");
  };
  for (const QByteArray& reply : {QByteArray(), QByteArray("<html><body>502 Bad Gateway</body></html>")}) {
    askNotice();
    // The empty entry stands for a request that fails outright; the other is a reply that arrives
    // but is an error page.
    reply.isEmpty() ? http.fail("/event/noticeimage") : http.reply("/event/noticeimage", reply);
    frame();
    EXPECT_FALSE(sees("noticePicture")) << reply.constData();
    // The menu may still be open after a refusal, and would then be in the way of the next round's
    // tap on "expand".
    if (sees("menu/close")) tap("menu/close");
  }
  askNotice();
  http.reply("/event/noticeimage", "files/notice/today.png");
  frame();
  EXPECT_TRUE(sees("noticePicture"));
  EXPECT_EQ(http.count("/files/notice/today.png"), 1);
}

TEST_F(HomeScreen, AClanRequestThatFailsForgetsNoClan) {
  myInfo().ID_BANG = "c1";
  dataHelper().MasterThanBai = {.name = "Thần Bài", .user_id = "u1", .clan_id = "c1"};
  // Each visit to the home scene asks for the clan again, so every damaged reply is tried against
  // an account that still holds "c1".
  for (const QByteArray& reply : {QByteArray(), QByteArray("<html>502</html>")}) {
    open(GameScene::HomeSceneV2);
    http.reply("/users/getusercclan", reply);
    frame();
    EXPECT_EQ(myInfo().ID_BANG, "c1");
    // The master's clan is already known and matches the player's, yet the blessing waits for a
    // reply that confirms it.
    EXPECT_FALSE(sees("blessing"));
  }
  open(GameScene::HomeSceneV2);
  http.reply("/users/getusercclan", R"({"user_clan": {"$id": "c1"}, "master_clan": {"$id": "c1"}})");
  frame();
  EXPECT_TRUE(sees("blessing"));
}

TEST_F(HomeScreen, AnInvitationChangesTheGameOnlyOnceAccepted) {
  open(GameScene::HomeSceneV2);
  gameHelper().currentGid = GAMEID::TLDL;
  // Too few fields, and a table that is no number: such a record is dropped without a popup.
  push(invitation("Lan#x#4"));
  EXPECT_FALSE(sees("invitation"));

  // This table needs 5000001 chips, one more than the player has, and the next needs exactly
  // 5000000 and is accepted. The refusal must leave the current game as it was.
  push(invitation("Lan#12#4#1#1000#5000001#"));
  tap("accept");
  EXPECT_TRUE(seesText("Số chip không đủ."));
  EXPECT_EQ(gameHelper().currentGid, GAMEID::TLDL);
  tap("alert/message/ok");

  push(invitation("Lan#12#4#1#1000#5000000#mo-cua"));
  tap("accept");
  EXPECT_EQ(lastSent(), GamePacket("7").Put("pwr", "mo-cua").Put("rid", 12).Put("gid", 4));
  EXPECT_EQ(gameHelper().currentGid, GAMEID::Phom);
}

TEST_F(HomeScreen, RewardCoinsCountEveryRewardOnce) {
  open(GameScene::HomeSceneV2);
  HostScreen& home = *HostScreen::current();
  // The second reward starts while the coins of the first are still flying. 3'000'000'005 and
  // 1'000'000 must add up to 3'001'000'005, which also needs more than 32 bits and shows any
  // remainder lost on the way.
  home.playGold(3'000'000'005, {0, 0}, true);
  advance(0.3);
  home.playGold(1'000'000, {0, 0}, true);
  advance(0.3);
  snapshot("login/reward-coins");
  advance(2);
  EXPECT_EQ(myInfo().CHIP(), kChips + 3'001'000'005);

  myInfo().setCHIP(7'000'000);
  // With false as the last argument the coins are only shown: 7'000'000 stays 7M.
  home.playGold(1'000'000, {0, 0}, false);
  advance(2);
  EXPECT_EQ(textOf("header/chips"), "7M");

  home.playGold(1'000'000, {0, 0}, true);
  open(GameScene::WaitingRoom);
  EXPECT_EQ(myInfo().CHIP(), 8'000'000) << "leaving in mid-flight must not lose the reward";
}

// The gold exchange opens only once its rates are known: taps meanwhile ask once, and the popup opens when they come
// only for a player who has not turned to something else.
TEST_F(HomeScreen, TheGoldExchangeAsksForItsRatesOnceAndOpensOnlyForAPlayerStillWaiting) {
  constexpr auto kRates = R"({"gold_to_card":{"provider":["viettel"],"rate":{"10000":12}},"gold_to_chip":{"1":100}})";
  const auto openExchange = [this] {
    tap("expand");
    tap("menu/exchange");
  };
  open(GameScene::HomeSceneV2);
  openExchange();
  openExchange();
  EXPECT_EQ(http.count("/game/exchange"), 1);
  // A failed reply must also end the waiting state, or the next opening would send no request and
  // the player could not get the rates in this run.
  http.reply("/game/exchange", "");
  EXPECT_EQ(textOf("alerts/alert/text"), "Vui lòng kiểm tra kết nối mạng.");
  tap("alerts/alert/ok");

  openExchange();
  tap("shop");
  http.reply("/game/exchange", kRates);
  EXPECT_FALSE(sees("goldExchange/panel")) << "the player has opened something else";

  open(GameScene::HomeSceneV2);
  openExchange();
  // No reply is given on this visit. The rates come from the earlier one, which was stored
  // although it opened no popup.
  EXPECT_TRUE(sees("goldExchange/panel")) << "the rates are kept for the run";
}

TEST_F(HomeScreen, TheRatingPromptComesOnTheThirdVisitAndReturnAsksToQuit) {
  // Only the third visit asks. The fourth stays quiet although the player declined by touching
  // beside the prompt and opened no link.
  for (const bool asks : {false, false, true, false}) {
    open(GameScene::HomeSceneV2);
    EXPECT_EQ(seesText("Bạn có thích Veska không?"), asks);
    if (asks) tapAt({-700, 400});
  }
  EXPECT_THAT(links.opened, IsEmpty()) << "a touch outside declines";
  pressKey(Qt::Key_Return);
  EXPECT_TRUE(seesText("Bạn có muốn thoát game?"));
  EXPECT_FALSE(sees("alerts/cancel"));
}

TEST_F(HomeScreen, TheNewsOpensByItselfOnTheFirstThreeVisitsOfARun) {
  int opened = 0;
  detail::registerView(Modules::TinTuc, [&](const Node&) { ++opened; });
  // Each wait is checked from both sides: at 6.9 seconds the first visit has no news yet, at 7.1
  // it has. The later visits are checked at 1.9 and 2.1.
  for (int visit = 0; const Seconds wait : {7.0, 2.0, 2.0}) {
    open(GameScene::HomeSceneV2);
    advance(wait - 0.1);
    EXPECT_EQ(opened, visit) << "too early at visit " << visit;
    advance(0.2);
    EXPECT_EQ(opened, ++visit);
  }
  open(GameScene::HomeSceneV2);
  advance(60);
  EXPECT_EQ(opened, 3) << "three a run";

  // Setting the count of visits back makes the news due again, so that the missing payments are
  // the only reason left for its absence.
  dataHelper().FIST_NEW = 0;
  gameHelper().EnablePayment = false;
  open(GameScene::HomeSceneV2);
  advance(60);
  EXPECT_EQ(opened, 3) << "without payments there is no news";
}

TEST_F(HomeScreen, UtilitiesOpenOncePerParentAndAPlayerWithoutAClanIsShownTheList) {
  QStringList opened;
  for (const char* path : {Modules::TienIch, Modules::BangHoi, Modules::ListBangHoi}) {
    detail::registerView(path, [&opened, path](const Node& parent) {
      opened << path;
      parent.create("tests/engine/Sampler.qml").setName(QString(path).section('/', 1));
    });
  }
  open(GameScene::HomeSceneV2);
  const Node parent = HostScreen::current()->popupLayer();
  BaseController::OpenModuleTienIch(parent);
  BaseController::OpenModuleTienIch(parent);
  EXPECT_THAT(opened, ElementsAre(Modules::TienIch));

  // An empty room name means no clan: the message's button then leads to the list of clans. With a
  // name set, the same call opens the clan itself, which gives the order checked at the end.
  myInfo().BangChatRoomName = "";
  BaseController::OpenModuleInfoBangHoi(parent);
  EXPECT_TRUE(seesText("Bạn Chưa Tham Gia Vào Bang! Vui Lòng Tham Gia Vào Ít Nhất 1 Bang"));
  EXPECT_FALSE(sees("alerts/cancel"));
  tap("alerts/ok");
  myInfo().BangChatRoomName = "Rồng Vàng";
  BaseController::OpenModuleInfoBangHoi(parent);
  EXPECT_THAT(opened, ElementsAre(Modules::TienIch, Modules::ListBangHoi, Modules::BangHoi));
}

TEST_F(HomeScreen, AnAlertOpenedByAnotherOnesButtonStays) {
  AlertController& alerts = AlertController::api();
  // The second alert opens from within the first one's button handler. Closing whatever alert is
  // showing after that handler would take "hai" away with it.
  alerts.showAlert("một", {&alerts, [&] { alerts.showAlert("hai"); }});
  tap("alerts/ok");
  EXPECT_TRUE(seesText("hai"));
}

// Quick play asks the server for a table without a click.
TEST_F(HomeScreen, QuickPlayIsSilent) {
  open(GameScene::HomeSceneV2);
  // Drops what opening the scene has played, so that the check sees the tap alone.
  sounds.played.clear();
  tap("quickGame");
  EXPECT_EQ(lastSent(), GamePacket("130").Put("gid", GAMEID::TLDL));
  EXPECT_THAT(sounds.played, IsEmpty());
}

// Home clicks for the settings and the portrait, not for its fold-out menu; the room list's portrait is quiet.
TEST_F(HomeScreen, OnlyTheActionsThatSaySoClick) {
  const auto clicks = [this](const char* path) {
    sounds.played.clear();
    tap(path);
    return sounds.played.count("Sounds/Common/Click");
  };
  open(GameScene::HomeSceneV2);
  EXPECT_EQ(clicks("expand"), 0);
  EXPECT_EQ(clicks("menu/close"), 0);
  EXPECT_EQ(clicks("openSettings"), 1);
  EXPECT_EQ(clicks("settings/menu/close"), 1);
  EXPECT_EQ(clicks("header/profile"), 1);
  open(GameScene::WaitingRoom);
  EXPECT_EQ(clicks("header/profile"), 0);
}

class LobbyScreen : public ScreenTest {
 protected:
  LobbyScreen() {
    // The game is set before the scene opens, because the waiting room shows the tables of the
    // current game.
    gameHelper().currentGid = GAMEID::XiTo;
    open(GameScene::WaitingRoom);
  }
  // Plays the server's room list for one level. Rows are parted by '$' and their fields by '#':
  // table number, bet, chips needed, players, a lock flag, the host and a last flag.
  void list(int level, const QString& rooms) { push(GamePacket("4").Put("rlv", level).Put("pbl", rooms)); }
};

// From position 4 to 5 the bet jumps by 5'450'000. Positions 5 and 97 are 81'880'000 apart, which
// is 890'000 a step; a further step would give 98'220'000, but position 98 gives the round
// 100'000'000.
TEST(NewTableBet, JumpsAfterTheFifthPosition) {
  for (const auto& [position, bet] :
       {std::pair{0, 100'000}, {4, 10'000'000}, {5, 15'450'000}, {97, 97'330'000}, {98, 100'000'000}}) {
    EXPECT_EQ(betAtPosition(position), bet);
  }
}

TEST_F(LobbyScreen, RowsFollowTheirOwnLevelFullestFirst) {
  tap("junior");
  // Level 1 arrives while the junior tab shows level 2, so its rows must wait for their own tab.
  // The row "broken" has too few fields and is dropped; table 7 with three players comes first,
  // and 12 stays before 9 at two each.
  list(1, "12#100#1000#2#0#<b>An#0$broken$7#100#1000#3#1#Lan#1$9#100#1000#2#0#Hà#0");
  list(2, "20#100#1000#1#0#Tư#1");
  EXPECT_THAT(textsOf("room/players"), ElementsAre("1/2"));
  tap("fresher");
  EXPECT_THAT(textsOf("room/number"), ElementsAre("7", "12", "9"));
  EXPECT_THAT(textsOf("room/players"), ElementsAre("(Đang Chơi)", "2/5", "2/5"));
}

TEST_F(LobbyScreen, OnlyATableThatCanBeJoinedIsAskedFor) {
  list(1, "7#100#1000#3#0#Lan#1$8#100#5000001#2#0#An#0");
  server.forgetSent();
  // Table 8 has fewer players and is listed last; it needs 5000001 chips, one more than the player
  // has.
  tap(lookAll("room").back());
  EXPECT_TRUE(seesText("Số chip không đủ."));
  tap("alert/message/ok");
  tap(lookAll("room").front());
  tap("alert/message/ok");
  type("roomNumber", "4x");
  tap("enter");
  // Both taps on tables and the number "4x" end without a join, which would be command 7.
  EXPECT_THAT(server.commands(), ElementsAre("4"));

  // Spaces are dropped from a typed number, so " 4 2" asks for table 42.
  type("roomNumber", " 4 2");
  sounds.played.clear();
  tap("enter");
  EXPECT_EQ(lastSent(), GamePacket("7").Put("rid", 42));
  EXPECT_THAT(sounds.played, IsEmpty());
}

// The rows give the bet as money text; the password's popup gives it in full.
TEST_F(LobbyScreen, ALockedTableAsksForItsPasswordWithItsBetInDigits) {
  list(1, "7#1000000#1000#3#1#Lan#0");
  EXPECT_EQ(textOf("room/bet"), "1M");
  tap("room");
  EXPECT_EQ(textOf("joinRoom/bet"), "1000000");
  EXPECT_EQ(textOf("joinRoom/host"), "Lan");
}

TEST_F(LobbyScreen, AnInvitationToAnotherGameLoadsThatGame) {
  push(GamePacket("110"));
  push(invitation("Lan#12#5#1#1000#5000#"));
  tap("accept");
  // The reply names no game, so the scene to load has to come from the accepted invitation, whose
  // third field is 5, and not from the room list's own game.
  push(GamePacket("7"));
  EXPECT_EQ(stage().sceneName(), "TLMNScene");
  EXPECT_EQ(gameHelper().currentGid, GAMEID::TLMN);
}

TEST_F(LobbyScreen, FallingToFewChipsOffersAVideo) {
  // Exactly 500'000 chips is still enough; one chip less brings the offer.
  myInfo().setCHIP(500'000);
  EXPECT_FALSE(sees("alerts/video"));
  myInfo().setCHIP(499'999);
  EXPECT_TRUE(sees("alerts/video"));
  EXPECT_FALSE(sees("alerts/ok"));
}

}  // namespace
}  // namespace veska
