/*
 * Drives the SFS client against a scripted server and checks both directions: which requests and
 * texts go out to which room, and which listeners hear what comes in. Session puts tagged Listener
 * components on the stage, and they write into one shared list, heard. Most tests first call
 * signInAndSitDown(), which signs in, joins a table, a clan room and the world room, and empties
 * that list. They then push server events or call sfs, and read the result with hear(), which runs
 * a frame before it drains the list. Tests about timing move the clock with advance() and read
 * heard directly.
 */
#include "core/net/SFS.h"

#include "core/state/DataHelper.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/OverlayHooks.h"
#include "core/ui/Scenes.h"
#include "core/web/API.h"
#include "support/FakePlatform.h"
#include "support/ProtocolPrinters.h"
#include "support/SceneTest.h"
#include "support/ScriptedServer.h"

namespace veska {
namespace {

using protocol::TextKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Request = ScriptedServer::Request;
using Text = ScriptedServer::Text;

constexpr int kZone = ScriptedServer::kZone;
constexpr int kTable = 40;
// Zero is the id of a real, joined room here, so client code that treats a zero id as "no room"
// would fail these tests.
constexpr int kWorld = 0;
constexpr int kClan = 9;

// Writes down whatever reaches it under one tag, as "<name> <what>".
class Listener : public Component {
 public:
  // The name is copied into the handlers, but heard is captured by reference, so the list has to
  // outlive the listener.
  Listener(const Node& root, MessageTag tag, const QString& name, QStringList& heard) : Component(root) {
    const auto note = [name, &heard](const QString& what) { heard << name + ' ' + what; };
    // Builds a handler for one kind of chat line. The JSON of the data follows the text with no
    // space, so "hi" with vip 1 reads hi{"vip":1} and a line without data ends in {}.
    const auto noteLine = [note](const QString& kind) {
      return
          [=](const ChatLine& line) { note(kind + ' ' + line.senderName + ' ' + line.message + line.data.ToJson()); };
    };
    listen<GamePacket>(tag, [=](const auto& packet) { note(packet.cmd); });
    listen<LoginSFS>(tag, [=](auto) { note("login"); });
    listen<ConnectionLost>(tag, [=](auto) { note("lost"); });
    // The note says just that variables came; the records themselves are kept for the test that
    // compares them field by field.
    listen<UserVariables>(tag, [=, this](const auto& variables) {
      note("variables");
      records = variables.records;
    });
    listen<PublicMsg>(tag, [=](const auto& said) { note(QString("public %1 ").arg(said.senderId) + said.text); });
    listen<ModeratorMessage>(tag, [=](const auto& notice) { note("moderator " + notice.text); });
    listen<Ping>(tag, [=](auto ping) { note(QString("lag %1").arg(ping.lag)); });
    listen<EnterChatRoom>(tag, [=](const auto& user) {
      note(QString("enter %1 %2 %3 %4 %5").arg(user.uN, user.uid, user.avatar).arg(user.avatarborder).arg(user.sfsid));
    });
    listen<ExitChatRoom>(tag, [=](const auto& user) { note("exit " + user.userName); });
    listen<WorldChatMessage>(tag, noteLine("world"));
    listen<ClanChatMessage>(tag, noteLine("clan"));
    listen<FriendChatMessage>(tag, noteLine("friend"));
  }

  std::vector<UserVariableRecord> records;
};

// Fixture with two listeners on the game tag and two on the chat tag. The pairs show whether a
// message goes to one receiver or to each receiver under its tag.
class Session : public SceneTest {
 protected:
  Session() {
    // Both scenes get a builder that adds nothing, so tests can check a change of scene without
    // building the real screens.
    for (const GameScene scene : {GameScene::LoginScene, GameScene::HomeSceneV2}) {
      detail::registerView(sceneName(scene), [](const Node&) {});
    }
  }
  // The destructor body runs before the members are destroyed, so the stage closes while heard,
  // which the listeners refer to, still exists.
  ~Session() override { stage().close(); }

  Listener& listener(MessageTag tag, const QString& name) {
    return attachTo<Listener>(stage().addPersistentNode(), tag, name, heard);
  }

  // Runs one frame so that pending messages can arrive, then returns the list and leaves it empty.
  // Each call therefore reports just what came since the last one.
  QStringList hear() {
    frame();
    return std::exchange(heard, {});
  }

  // The table is joined first and the chat rooms after it, an order ChatRoomsDoNotDisplaceTheTable
  // depends on. The closing hear() throws away what signing in and joining produced, so tests
  // start with an empty list.
  void signInAndSitDown() {
    server.signIn();
    server.join({.id = kTable, .name = "table", .isGame = true, .users = {lan}});
    server.join({.id = kClan, .name = "clan_5", .group = "Clan", .users = {lan}});
    server.join({.id = kWorld, .name = "chatroom", .users = {lan}});
    hear();
  }

  static bool loading() { return LoadingManager::instance().root.active(); }

  FakePlatform fake;
  ScriptedServer server;
  SFS& sfs = SFS::Instance();
  // Declared before the listeners because members are initialised in this order and listener()
  // hands out a reference to it.
  QStringList heard;
  Listener& game = listener(Tag::GameController, "game");
  Listener& game2 = listener(Tag::GameController, "game2");
  Listener& chat = listener(Tag::ChatController, "chat");
  Listener& chat2 = listener(Tag::ChatController, "chat2");
  const protocol::User lan{
      3, "u3",
      ParamObject().Put("uid", "u3").Put("clan_id", "c").Put("ringid", "r").Put("gender", 2).Put("partner", "Mai")};
};

TEST_F(Session, LogsInWithTheWebIdentityAndKeepsItOutOfTheLog) {
  // Calling this without a connection must be harmless; the empty request list below shows that
  // nothing was sent or saved up for later.
  sfs.KEEP_CONNECT();  // before there is a connection
  API::Instance().DomainSFS = "game.test";
  API::Instance().PortSFS = 9933;
  myInfo().ID = "u1";
  myInfo().TOKEN = "the-token";
  server.ownUser.id = 17;

  sfs.InitSmartfox(true);
  advance(0.2);

  // The password on the wire is a digest of the connection's token and the web token. Neither the
  // digest nor the web token may turn up in the log, which the last loop checks.
  const QString digest = protocol::passwordDigest(ScriptedServer::kConnectionToken, "the-token");
  EXPECT_THAT(server.addresses, ElementsAre("game.test:9933"));
  EXPECT_THAT(server.logins, ElementsAre(ParamObject().Put("zn", "Velmar").Put("un", "u1").Put("pw", digest)));
  EXPECT_THAT(server.requests, IsEmpty());
  // The second game listener also subscribes to the login but hears nothing, so the login goes to
  // the first receiver alone.
  EXPECT_THAT(heard, ElementsAre("game login"));
  EXPECT_EQ(myInfo().SFS_ID, 17);
  EXPECT_EQ(gameHelper().bugState, "Server");
  for (const QString& secret : {myInfo().TOKEN, digest}) EXPECT_THAT(log().filter(secret), IsEmpty());
}

// A refused login leaves the overlay up, while a connection that cannot be made takes it down
// within the seven seconds allowed. Neither case tells the listeners anything.
TEST_F(Session, OnlyAFailedConnectionHidesTheOverlay) {
  LoadingManager::ENABLE(true);
  server.acceptsLogins = false;
  server.signIn();
  EXPECT_TRUE(loading());

  server.acceptsConnections = false;
  API::Instance().IP_TEST = "test.host";
  API::Instance().PORT_TEST = 1;
  // With false the address comes from IP_TEST and PORT_TEST; the login test passes true and gets
  // DomainSFS and PortSFS.
  sfs.InitSmartfox(false);
  advance(7);
  EXPECT_EQ(server.addresses.last(), "test.host:1");
  EXPECT_FALSE(loading());
  EXPECT_THAT(heard, IsEmpty());
}

// With LoginType 1 stored, the client connects but sends no login, and the keep-alive packet still
// goes out.
TEST_F(Session, TheSocialLoginKindConnectsWithoutAZoneLogin) {
  fake.preferences.setInteger("LoginType", 1);
  server.signIn();
  sfs.KEEP_CONNECT();
  EXPECT_THAT(server.logins, IsEmpty());
  EXPECT_THAT(server.requests, ElementsAre(Request{GamePacket("9999").Put("a", "")}));
}

TEST_F(Session, RoutesRepliesByCommand) {
  listener(Tag::Lottery, "lottery");
  signInAndSitDown();
  // Each row gives a command, the room it comes from and the receivers in order. Command 6 from
  // the table brings the user variables to the game listeners before the packet itself, while the
  // lottery listener gets the packet alone. Command 10 is dropped when it comes from the zone or
  // from room 41, which was never joined; command 12 is accepted from the zone.
  const std::tuple<const char*, int, QStringList> cases[] = {
      {"122", kZone, {"chat 122", "chat2 122"}},
      {"requestClanHep", kClan, {"chat requestClanHep", "chat2 requestClanHep"}},
      {"12", kZone, {"game 12", "game2 12", "lottery 12"}},
      {"6", kTable, {"game variables", "game2 variables", "game 6", "game2 6", "lottery 6"}},
      {"10", kZone, {}},
      {"10", kTable + 1, {}},
  };
  for (const auto& [command, roomId, receivers] : cases) {
    server.push(GamePacket(command), roomId);
    EXPECT_EQ(hear(), receivers) << command;
  }
}

TEST_F(Session, RoomInformationComesWithTheUsersVariablesInOrder) {
  signInAndSitDown();
  // Text that is not a number must leave the gender at its default, so the expected record for
  // this user has nothing but the uid set.
  server.setVariables(server.ownUser.id, ParamObject().Put("uid", "u1").Put("gender", "not a number"));
  server.push(GamePacket("10"), kTable);
  frame();
  EXPECT_THAT(game.records, ElementsAre(UserVariableRecord{"u3", "c", "r", 2, "Mai"}, UserVariableRecord{.uid = "u1"}));
}

TEST_F(Session, ChatRoomsDoNotDisplaceTheTable) {
  const GamePacket packet("13");
  server.signIn();
  // With no room joined yet, a room request falls back to the zone.
  sfs.SendRoomRequest(packet);
  EXPECT_EQ(server.lastRequest().roomId, kZone);

  signInAndSitDown();
  // Clears what the server recorded so far, so the final list holds just the five requests below.
  server.forgetSent();
  sfs.SendRoomRequest(packet);
  sfs.SendRoomBangHoiRequest(packet);
  sfs.SendRoomChatRequest(packet);
  sfs.SendBoomRequest(packet);
  // Once the table is left, the same call goes to the world room, which was joined last, and not
  // to the zone as it did before any join.
  server.userLeaves(kTable, server.ownUser.id);
  frame();
  sfs.SendRoomRequest(packet);
  EXPECT_THAT(server.requests, ElementsAre(Request{packet, kTable}, Request{packet, kClan}, Request{packet, kWorld},
                                           Request{packet, kZone}, Request{packet, kWorld}));
}

TEST_F(Session, EachGameHasItsWayInAndATournamentClosesTheRoomLists) {
  server.signIn();
  // Games have different commands for entering their lobby: 3 sends jlkv2 and 8 sends 148, for
  // example. Game 5 sends command 5 with its gid as a parameter.
  for (const int gid : {3, 8, 9, 11, 12, 5}) sfs.RequestJoinGameLobbyRoom(gid);
  EXPECT_THAT(server.commands(), ElementsAre("jlkv2", "148", "210", "jbcv2", "241", "5"));
  EXPECT_EQ(server.lastRequest().packet, GamePacket("5").Put("gid", 5));

  server.forgetSent();
  // During this tournament game 3 still sends its request. Game 4 sends nothing: it becomes the
  // current game and the player lands on the home scene.
  myInfo().tournamentStatus = TournamentStatus::TLMN_Tournament;
  sfs.RequestJoinGameLobbyRoom(3);
  sfs.RequestJoinGameLobbyRoom(4);
  frame();
  EXPECT_THAT(server.commands(), ElementsAre("jlkv2"));
  EXPECT_EQ(gameHelper().currentGid, 4);
  EXPECT_TRUE(isActiveScene(GameScene::HomeSceneV2));
}

TEST_F(Session, SendsChatToItsRoomOrRecipient) {
  signInAndSitDown();
  // A second argument of 0 sends no data with the text, while 2 adds vip 1. Both go to the table.
  sfs.SendPublicMsg("quick", 0);
  sfs.SendPublicMsg("typed", 2);
  sfs.SendPublicChatRoom(4, "world", 7, "Minh", 1, "u1");
  sfs.SendPublicChatBang(4, "clan", 7, "Minh", 2, "u1");
  sfs.SendPrivateMessageChatRoom("friend", 7, "Minh", 0, lan.id, "u1");

  // Fields shared by the three chat calls. The tab differs: 1 for the world, 2 for the clan and 0
  // for a friend, whose message carries idReceive in place of vip.
  const auto from = [](int tab) {
    return ParamObject().Put("idSFS", 7).Put("tab", tab).Put("uName", "Minh").Put("userId", "u1");
  };
  EXPECT_THAT(server.texts, ElementsAre(Text{TextKind::Public, "quick", {}, kTable},
                                        Text{TextKind::Public, "typed", ParamObject().Put("vip", 1), kTable},
                                        Text{TextKind::Public, "world", from(1).Put("vip", 4), kWorld},
                                        Text{TextKind::Public, "clan", from(2).Put("vip", 4), kClan},
                                        Text{TextKind::Private, "friend", from(0).Put("idReceive", lan.id), lan.id}));
}

TEST_F(Session, RoutesMessagesByKindAndRoom) {
  listener(Tag::GameLevelUp, "level");
  overlayHooks().showBanner.set([this](int loops, const QString& text) { heard << QString::number(loops) + text; });
  signInAndSitDown();

  // The same text takes three ways: from the table it reaches both game listeners with the
  // sender's id, from the world and clan rooms the first chat listener with the sender's name and
  // data.
  for (const int roomId : {kTable, kWorld, kClan}) server.pushPublic(roomId, lan.id, "hi", ParamObject().Put("vip", 1));
  server.pushPrivate({8, "u8"}, "psst");
  // The level listener hears the moderator before the game listener although it was added later,
  // and game2 is left out.
  server.pushModerator("{}");
  EXPECT_THAT(hear(), ElementsAre("game public 3 hi", "game2 public 3 hi", R"(chat world u3 hi{"vip":1})",
                                  R"(chat clan u3 hi{"vip":1})", "chat friend u8 psst{}", "level moderator {}",
                                  "game moderator {}"));

  // The text is a loop count, then "#", then the words to show. A missing or non-numeric count, or
  // a count with no words, shows no banner. "3#shown#not shown" gives three loops of "shown", as
  // whatever follows the second "#" is dropped.
  for (const char* text : {"", "no count", "x#text", "3", "3#shown#not shown"}) server.pushAdmin(text);
  EXPECT_THAT(hear(), ElementsAre("3shown"));
}

TEST_F(Session, FollowsComingsAndGoingsInTheChatRooms) {
  signInAndSitDown();
  const protocol::User hoa{5, "name", ParamObject().Put("uid", "u5").Put("avatar", "a.png").Put("avatar_border", 2)};
  // The same user enters and leaves all three rooms, yet one entry and one exit are heard: the
  // table and the clan room stay silent.
  for (const int roomId : {kTable, kWorld, kClan}) {
    server.userEnters(roomId, hoa);
    server.userLeaves(roomId, hoa.id);
  }
  server.userLeaves(kClan, server.ownUser.id);
  EXPECT_THAT(hear(), ElementsAre("chat enter name u5 a.png 2 5", "chat exit name"));
  // hear() drains heard but not the server's record, so requests made while sitting down count
  // here too.
  EXPECT_THAT(server.commands(), ElementsAre("requestJoinClanRoom", "requestJoinClanRoom"));
}

TEST_F(Session, MeasuresTheLagEveryFourSeconds) {
  listener(Tag::Module, "module");
  signInAndSitDown();
  ASSERT_TRUE(eventually([&] { return server.pings == 1; }));
  EXPECT_NEAR(Clock::realNow(), 4, 0.1);
  // Stops one frame short of 0.6 seconds because hear() runs that last frame, which brings the lag
  // to 600 milliseconds.
  advance(0.6 - kFrame);
  server.answerPing();
  EXPECT_THAT(hear(), ElementsAre("module lag 600"));
}

TEST_F(Session, ALogoutLeavesNothingForTheNextAccount) {
  signInAndSitDown();
  // Puts an entry in the map so that finding it empty after the logout proves something.
  dataHelper().DuLieuMap[0] = {};
  sfs.LogOut();
  frame();
  EXPECT_TRUE(sfs.isRelogin);
  EXPECT_TRUE(isActiveScene(GameScene::LoginScene));
  EXPECT_TRUE(dataHelper().DuLieuMap.empty());
  EXPECT_FALSE(myInfo().ChatRoom || myInfo().BangChatRoom);
  EXPECT_EQ(myInfo().BangChatRoomName, "");
}

TEST_F(Session, ALossIsAnnouncedAfterSixSeconds) {
  signInAndSitDown();
  LoadingManager::ENABLE(true);
  server.cutConnection();
  // Nothing may be heard at 5.9 seconds; the next step reaches 6.2, past the six-second limit.
  // Both game listeners then hear of the loss, and the overlay goes down.
  advance(5.9);
  EXPECT_THAT(heard, IsEmpty());
  advance(0.3);
  EXPECT_THAT(heard, ElementsAre("game lost", "game2 lost"));
  EXPECT_EQ(log().filter("recheckDisconnect").size(), 2);
  EXPECT_FALSE(loading());
}

TEST_F(Session, ANewConnectionEndsTheLossCheckAndForgetsTheOldRooms) {
  signInAndSitDown();
  server.cutConnection();
  advance(1);
  server.signIn();
  // One second of loss plus seven more passes the six-second limit, so a check left running would
  // have added "lost" to the list.
  advance(7);
  EXPECT_THAT(heard, ElementsAre("game login"));
  EXPECT_THAT(server.requests, IsEmpty());
  EXPECT_FALSE(myInfo().ChatRoom || myInfo().BangChatRoom);
}

TEST_F(Session, MasksSecretsInTheLogButNotOnTheWire) {
  signInAndSitDown();
  const GamePacket withdrawal = GamePacket("withdrawBank").Put("secret", "hush").Put("chip", Money{5});
  sfs.SendZoneRequest(withdrawal);
  // The server must receive the packet unchanged: masking applies to the logged text and not to
  // the packet.
  EXPECT_EQ(server.lastRequest().packet, withdrawal);
  sfs.SendRoomRequest(GamePacket("7").Put("pwr", "hush"));
  // Here the secrets sit inside one text split by "#". The first six fields stay readable, and the
  // two after them become a single ***.
  server.push(GamePacket("45").Put("ivn", "Lan#40#5#1#1000#5000#hush#hush"));
  // Checks that masking also reaches objects nested in an array.
  server.push(GamePacket("4").Put("rooms", ParamArray().Add(ParamObject().Put("pwr", "hush"))));
  frame();

  EXPECT_THAT(log().filter("hush"), IsEmpty());
  EXPECT_THAT(log(), Contains(R"(RequestZone: withdrawBank _ {"secret":"***","chip":5})"));
  EXPECT_THAT(log(), Contains(R"(cmd_45 - {"ivn":"Lan#40#5#1#1000#5000#***"})"));
}

}  // namespace
}  // namespace veska
