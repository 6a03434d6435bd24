#include "core/ui/AlertController.h"
#include "standin/session/Session.h"
#include "standin/social/Friends.h"
#include "standin/social/Levels.h"
#include "standin/social/Posts.h"
#include "standin/social/WorldChat.h"
#include "support/Journey.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace veska {
namespace {

using protocol::ParamObject;
using testing::Contains, testing::ElementsAre, testing::Not, testing::ValuesIn;

class JourneySocialChat : public Journey {
 protected:
  // Another real client, in the world chat room.
  Peer& addTalker(const QString& name) {
    Peer& peer = addPeer(name);
    peer.sendToZone("jcr");
    return peer;
  }

  ParamObject signature(const Peer& peer, int tab) { return standin::chatSender(*server.zone.find(peer.id), tab); }

  void sayInWorld(Peer& peer, const QString& text) {
    peer.client().sendPublicMessage(text, signature(peer, 1), server.feature<standin::Session>().worldChat.id);
    peer.sync();
    waitForText(text);
  }

  void say(const QString& text) {
    type("chat/message", text);
    tap("chat/send");
    waitForText(text);
  }

  // From home: Lan Anh asks the world for friends, and the player opens her card from her line.
  Peer& openLanAnhFromTheWorld() {
    Peer& lan = addTalker("Lan Anh");
    tap("worldChat");
    waitForTheWorldBacklog();
    sayInWorld(lan, "Ai kết bạn với mình không?");
    tap("worldLines/words");
    waitFor("playerInfo");
    return lan;
  }
};

TEST_F(JourneySocialChat, ReadTheBacklogAndTalkToTheWorld) {
  player.setVipLevel(6);
  reachHome();
  Peer& lan = addTalker("Lan Anh");
  tap("worldChat");
  waitForTheWorldBacklog();
  say("Chào mọi người, mình mới tham gia. Tối nay có ai lập bàn Tiến lên thì cho mình một chỗ với nhé!");
  const Node echo = look("worldLines/words");
  EXPECT_TRUE(Label(echo).text().startsWith(player.name + "[VIP6] : "));
  lan.sync();
  EXPECT_EQ(lan.heard.back().params.GetString("userId"), player.id);
  sayInWorld(lan, "Chào mừng bạn!");
  snapshot("social/chat-world");

  tap("utilitiesTab");
  snapshot("social/chat-utilities");
  tap("openSafeBox");
  waitFor("safeBoxPopup");
  snapshot("social/chat-safe-box");
  tap("safeBoxPopup/close");
  tap("chat/close");
  EXPECT_TRUE(sees("worldChat/marker"));
}

TEST_F(JourneySocialChat, AcceptAFriendTalkAndPartWays) {
  reachHome();
  Peer& lan = addTalker("Lan Anh");
  lan.sendToZone("add_friend_request", ParamObject().Put("uid", player.id));
  tap("worldChat");
  EXPECT_TRUE(sees("invitesTab/marker"));
  tap("invitesTab");
  waitForText("Lan Anh");
  advance(0.2);
  snapshot("social/chat-invitations");
  tap(lookAll("accept").front());
  frame();
  lan.take("add_friend_success");

  tap("friendsTab");
  waitForText("Lan Anh");
  tapText("Lan Anh");
  say("Tối nay chơi Phỏm không?");
  lan.sync();
  EXPECT_EQ(lan.heard.back().text, "Tối nay chơi Phỏm không?");
  const int me = myInfo().SFS_ID;
  lan.client().sendPrivateMessage("Có chứ, 8 giờ nhé!", signature(lan, 0).Put("idReceive", me), me);
  lan.sync();
  waitForText("Lan Anh : Có chứ, 8 giờ nhé!");
  lan.client().logout();
  lan.sync();
  waitForText("Ngoại tuyến");
  snapshot("social/chat-friends");

  tap("friend/remove");
  tap("alerts/alert/ok");
  frame();
  EXPECT_THAT(textsOf("friend/name"), Not(Contains("Lan Anh")));
  EXPECT_TRUE(server.feature<standin::Friends>().of(lan.account).empty());

  tap("friend/name");
  say("Chào bạn");
  EXPECT_TRUE(eventually([this] { return lookAll("conversation/words").size() == 2; })) << "a bot answers";
}

TEST_F(JourneySocialChat, TapANameToMakeAFriendAndGiveChips) {
  reachHome();
  Peer& lan = openLanAnhFromTheWorld();
  advance(0.5);
  snapshot("social/chat-player");
  tap("addFriend");
  frame();
  EXPECT_EQ(lan.take("add_friend_request").GetString("uid"), player.id);

  const Money chips = player.chip;
  tap("playerInfo/giveChips");
  waitFor("chipGift");
  advance(0.5);
  tap("add500000");
  snapshot("social/chat-gift");
  tap("chipGift/confirm");
  waitForText("Tặng Chip Thành Công");
  EXPECT_EQ(player.chip, chips - 1'500'000);
  EXPECT_EQ(myInfo().CHIP(), player.chip);
}

// Lan takes up the player's request while the friends tab is shut, and speaks before the player's list has her.
TEST_F(JourneySocialChat, ANewFriendsFirstWordsWaitForHerRow) {
  reachHome();
  Peer& lan = openLanAnhFromTheWorld();
  tap("addFriend");
  frame();
  lan.take("add_friend_request");
  lan.sendToZone("add_friend_confirm", ParamObject().Put("uid", player.id).Put("grs", 1));
  frame();
  const int me = myInfo().SFS_ID;
  lan.client().sendPrivateMessage("Chào bạn mới!", signature(lan, 0).Put("idReceive", me), me);
  lan.sync();
  frame();

  tap("playerInfo/close");
  advance(0.5);
  tap("friendsTab");
  waitForText("Lan Anh");
  tapText("Lan Anh");
  EXPECT_THAT(textsOf("conversation/words"), ElementsAre("Lan Anh : Chào bạn mới!"));
  snapshot("social/chat-new-friend");
}

// The chat button floats above the scene, yet it steps out of the way of every popup and takes no taps under it, so
// that it never lies on a wide popup's frame; an alert's backdrop lies over it already. Nothing of that outlasts the
// popup or its screen.
TEST_F(JourneySocialChat, EveryPopupPutsTheChatButtonOutOfTheWay) {
  reachHome();
  const Node button = look("worldChat");
  ASSERT_TRUE(button.active());
  EXPECT_EQ(button.opacity(), 1);
  for (const auto& [opener, closer] :
       {std::pair{"openSettings", "settings/close"}, {"header/profile", "ownProfile/close"}}) {
    SCOPED_TRACE(opener);
    tap(opener);
    advance(0.5);
    EXPECT_EQ(button.opacity(), 0);
    EXPECT_FALSE(tapIfReachable(button));
    EXPECT_FALSE(sees("chat"));
    snapshot(QString("social/chat-button-under-") + (opener == std::string("openSettings") ? "popup" : "wide-popup"));
    tap(closer);
    advance(0.5);
    EXPECT_EQ(button.opacity(), 1);
  }

  AlertController::api().showAlert("Kiểm tra");
  EXPECT_EQ(button.opacity(), 1);
  EXPECT_FALSE(tapIfReachable(button));
  tap("alerts/alert/ok");

  logOutAndSignInAgain(player.login);  // from the settings popup
  EXPECT_EQ(look("worldChat").opacity(), 1);
  EXPECT_TRUE(tapIfReachable(look("worldChat")));
  waitFor("chat");
}

TEST_F(JourneySocialChat, TheBannerAndTheChatLeaveATablePlayable) {
  reachHome();
  sitDown("tlmn", "TLMNScene");
  server.feature<standin::WorldChat>().announce("Chúc mừng Lan Anh vừa nổ hũ 25.000.000 chip!");
  advance(7);
  player.experience += 10;
  waitFor("levelUp/experience");
  advance(1.2);
  snapshot("social/notices-at-table");
  for (const char* part : {"exit", "tableNumber", "tableBet", "hostName", "seat1", "seat2", "seat3"})
    EXPECT_FALSE(look("levelUp/plaque").overlaps(look(part))) << part;
  tap("worldChat");
  say("Đang ở bàn Tiến lên đây");
  tap("chat/close");
  EXPECT_EQ(stage().sceneName(), "TLMNScene");
}

// A screen on which the broadcast banner can run, with the controls at its top.
struct BannerScreen {
  const char* name;
  // The home screen's tile that leads there, if any.
  const char* tile;
  const char* scene;
  std::vector<const char*> controls;
  // Whether the tile's room list leads on to a table, by quick join.
  bool table = false;
  // What is opened there, from the screen itself or else from the home screen's menu.
  const char* opens = nullptr;
  const char* menuItem = nullptr;
};

void PrintTo(const BannerScreen& screen, std::ostream* out) { *out << screen.name; }

const std::vector<const char*> kCardRoomControls = {"exit",       "tableNumber", "tableBet", "hostName",
                                                    "openInvite", "openRules",   "openChat"};
const std::vector<const char*> kDiceRoomControls = {"exit", "openHistory"};

const BannerScreen kBannerScreens[] = {
    {"home", nullptr, "HomeSceneV2", {"header/avatar", "header/name", "inbox", "expand", "openSettings"}},
    {"lobby", "tlmn", "WaitingRoom", {"exit", "header/avatar", "buyChips", "buyGems", "itemShop", "rankings"}},
    {"tlmn", "tlmn", "TLMNScene", kCardRoomControls, true},
    {"phom", "phom", "PhomScene", kCardRoomControls, true},
    {"maubinh", "maubinh", "MBScene", kCardRoomControls, true},
    {"xito", "xito", "XTScene", kCardRoomControls, true},
    {"lieng", "lieng", "LiengScene", kCardRoomControls, true},
    {"bacay", "bacay", "BaiCaoScence", kCardRoomControls, true},
    {"taixiu", "taixiu", "TaiXiuScene", kDiceRoomControls},
    {"baucua", "baucua", "BauCuaScene", kDiceRoomControls},
    {"horse", "horse", "DuaNguaScence", {"leave", "name", "moneyBet", "moneyWin"}},
    {"taixiumini",
     "taixiumini",
     "TaiXiuMiniScene",
     {"leave", "name", "chips", "openCup", "openHistory", "openSoiCau", "openGuide"}},
    // A popup as tall as the window, where the plaque keeps clear, and screens opened over another.
    {"tlmn-rules", "tlmn", "TLMNScene", {}, true, "openRules"},
    {"lottery", "lottery", "HomeSceneV2", {"lotteryScreen/back", "lotteryScreen/openShop", "lotteryScreen/name"}},
    {"fortune", nullptr, "BoiToanScene", {"leave"}, false, nullptr, "fortune"},
};

class JourneyBanner : public Journey, public testing::WithParamInterface<BannerScreen> {
 protected:
  void enter(const BannerScreen& screen) {
    if (screen.table) {
      sitDown(screen.tile, screen.scene);
    } else if (screen.tile) {
      tap(screen.tile);
      waitForScene(screen.scene);
    } else if (screen.menuItem) {
      tapInMenu(screen.menuItem);
      waitForScene(screen.scene);
    }
    if (screen.opens) tap(screen.opens);
  }
  void resize(QSize size) {
    stage().window().resize(size);
    QCoreApplication::processEvents();
    frame();
  }
};

// While its text runs, the banner covers no player, timer, title or control, in a window of any shape; nor does the
// chat button.
TEST_P(JourneyBanner, CoversNothingThatMatters) {
  const BannerScreen& screen = GetParam();
  reachHome();
  enter(screen);
  server.feature<standin::WorldChat>().announce("Chúc mừng Lan Anh vừa nổ hũ 25.000.000 chip!");
  // A screen that keeps no span shows no plaque at all.
  ASSERT_TRUE(eventually([this] {
    return sees("banner/plaque") &&
           (look("banner/plaque").get("crossed").toBool() || look("banner/plaque").size().width() == 0);
  }));
  advance(2.5);  // to the middle of the text
  ASSERT_EQ(stage().sceneName(), screen.scene);
  const Node plaque = look("banner/plaque");
  for (const auto& [size, suffix] :
       {std::pair{QSize(1600, 900), ""}, {QSize(1280, 720), "-720"}, {QSize(2000, 900), "-wide"}}) {
    resize(size);
    // A plaque kept clear covers nothing.
    const bool shown = plaque.opacity() > 0;
    for (const char* control : screen.controls) {
      EXPECT_FALSE(shown && plaque.overlaps(look(control))) << control << suffix;
      // Nor does the floating chat button touch one.
      EXPECT_FALSE(sees("worldChat") && look("worldChat").overlaps(look(control))) << control << suffix;
    }
    for (const char* kind : {"avatar", "invite", "timer", "timeBet", "clock", "title", "master/picture", "dialog"}) {
      for (const Node& node : lookAll(kind)) EXPECT_FALSE(shown && plaque.overlaps(node)) << kind << suffix;
    }
    // Nor is its frame cut by the window's edge.
    expectReadable({"banner/frame"});
    snapshot(QString("social/banner-%1%2").arg(screen.name, suffix));
  }
  resize({1600, 900});
}

INSTANTIATE_TEST_SUITE_P(, JourneyBanner, ValuesIn(kBannerScreens));

TEST_F(JourneySocialChat, PayForAPostThenSeeABannerAndALevelUp) {
  player.gem = 20;
  player.setVipLevel(3);
  reachHome();
  Peer& lan = addPeer("Lan Anh");
  tapInMenu("posts");
  waitForText("Bang Rồng Vàng");
  tap("posts/write");
  type("newPost/text", "Tìm đồng đội lập bang mới, ai tham gia thì nhắn mình nhé!");
  snapshot("social/post-compose");
  tap("payGems");
  waitForText("Đăng Tin Thành Công!");
  tap("alerts/alert/ok");
  tap("newPost/close");
  EXPECT_EQ(textsOf("poster").first(), player.name);
  EXPECT_EQ(myInfo().GEM, 20 - standin::Posts::kGemPrice);
  EXPECT_EQ(lan.take("pn").GetSFSObject("Message").GetString("username"), player.name);
  snapshot("social/posts");
  tap("posts/close");

  const Money chips = player.chip;
  server.feature<standin::WorldChat>().announce("Chúc mừng Lan Anh vừa nổ hũ 25.000.000 chip!");
  advance(8);
  player.experience = standin::Account::experienceForLevel(7);
  waitFor("levelUp/level");
  advance(1.2);
  snapshot("social/banner-and-level-up");
  EXPECT_EQ(myInfo().CUR_LEVEL, 7);
  EXPECT_EQ(myInfo().CHIP(), chips + 7 * standin::Levels::kBonusPerLevel);

  advance(3);
  tapInMenu("vipLevels");
  EXPECT_EQ(textOf("ownLevel"), "VIP 3");
  snapshot("social/vip-table");
}

}  // namespace
}  // namespace veska
