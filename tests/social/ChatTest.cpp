/*
 * Plays a chat server against the chat window and its neighbours: clan notices, the clan war
 * countdown, chip gifts and paid posts. The fixture joins a world room with three users, and its
 * helpers push public lines, private lines, backlogs and friend lists, running a frame where the
 * interface has to catch up. Tests then read the texts on screen, the requests and lines that were
 * sent, and the player's balances. Several of them let what a packet claims differ from who sent
 * it, since the sender named by the server decides.
 */
#include "core/state/DataHelper.h"
#include "core/ui/BaseController.h"
#include "core/ui/ChatButton.h"
#include "social/chat/Messager.h"
#include "social/chat/TangChipTrongChat.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using protocol::User;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

constexpr int kWorld = 7;
constexpr int kClan = 8;
const User kLan{.id = 21, .name = "lan"};
const User kHuy{.id = 22, .name = "huy"};
const User kStranger{.id = 66, .name = "stranger"};

class ChatScreen : public ScreenTest {
 protected:
  // The room is joined after the home scene opens, and the frame lets the chat take in the join
  // before a test pushes lines.
  ChatScreen() {
    myInfo().CHAT_STATUS = 1;
    open(GameScene::HomeSceneV2);
    server.join({.id = kWorld, .name = "chatroom", .users = {kLan, kHuy, kStranger}});
    frame();
  }

  void openChat() { ChatButton::api().showChatComponent(), frame(); }

  // The server names the speaker; the name and the id in the line are what the speaker's client claims.
  void hear(const User& speaker, const QString& name, const QString& text, int room = kWorld,
            const QString& claimedId = {}) {
    // A speaker's account name doubles as the claimed id unless a test passes another one to make
    // the two disagree.
    const QString id = claimedId.isEmpty() ? speaker.name : claimedId;
    server.pushPublic(room, speaker.id, text, ParamObject().Put("uName", name).Put("userId", id));
    frame();
  }

  // Lines are numbered from 0, so a test can tell which ones were kept and in what order.
  void pushBacklog(const QString& command, int lines) {
    ParamArray entries;
    for (int line = 0; line < lines; ++line) {
      entries.Add(ParamObject().Put("username", "Lan").Put("message", QString::number(line)));
    }
    push(GamePacket(command).Put("message", entries));
  }

  // Lan, who is online, and Huy, who is not.
  void openFriends() {
    openChat();
    tap("friendsTab");
    // Lan's entry carries a session id and Huy's has none, matching the online and offline lists
    // they are put in.
    const ParamObject lan = ParamObject().Put("user_id", "lan").Put("user_name", "Lan").Put("sfsid", kLan.id);
    const ParamObject huy = ParamObject().Put("user_id", "huy").Put("user_name", "Huy");
    const ParamObject lists =
        ParamObject().Put("list_off", ParamArray().Add(huy)).Put("list_onl", ParamArray().Add(lan));
    push(GamePacket("get_list_friend").Put("dt", lists));
  }

  // The sender is what the server reports; the ids and the name are what the packet says, and they
  // may contradict it.
  void whisper(const User& sender, int claimedId, int receiverId, const QString& text,
               const QString& claimedName = "Lan") {
    server.pushPrivate(sender, text,
                       ParamObject().Put("idSFS", claimedId).Put("uName", claimedName).Put("idReceive", receiverId));
    frame();
  }

  void say(const QString& text) { type("chat/message", text), tap("chat/send"); }
};

TEST_F(ChatScreen, ALineTakesTheStrongestColourOfItsSpeaker) {
  dataHelper().DicVipData[2].ColorChat = "1,2,3";
  // 300 is no colour component, so this whole colour is ignored and the line stays uncoloured.
  dataHelper().DicVipData[3].ColorChat = "1,2,300";
  dataHelper().DanhSachMod = {"Mod"};
  // Each value is a colour and an account id, and the id decides: account "a" named Mod gets the
  // moderator's green, while "rich" gets 9,9,9 although that entry is stored under another name.
  // Of two entries with the same id, the first written wins.
  dataHelper().UserColorChat = {{"old name", "9,9,9;rich"}, {"Mod", "8,8,8;rich"}};
  const struct {
    QString id, name;
    int vip;
    QString text;
    std::optional<QColor> colour;
  } cases[]{{"a", "An", 0, "An : hi", {}},
            {"a", "An", 2, "An[VIP2] : hi", QColor(1, 2, 3)},
            {"a", "An", 3, "An[VIP3] : hi", {}},
            {"a", "An", 99, "An[VIP99] : hi", {}},
            {"a", "Mod", 2, "Mod[VIP2] : hi", QColor(0, 255, 0)},
            {"rich", "Mod", 2, "Mod[VIP2] : hi", QColor(9, 9, 9)}};
  // A personal colour beats the moderator's, which beats the VIP level's. Level 0 shows no tag,
  // and level 99, which is not set up here, still shows its tag but has no colour.
  for (const auto& expected : cases) {
    const Messager line = Messager::spoken(expected.id, expected.name, expected.vip, "hi");
    EXPECT_EQ(line.text, expected.text);
    EXPECT_TRUE(line.colour == expected.colour) << expected.text.toStdString();
  }
}

TEST_F(ChatScreen, LinesArriveWhileClosedAndOnlyTheWorldBacklogEscapesTheBound) {
  server.join({.id = kClan, .name = "clan1", .group = "Clan"});
  // Markup in a player's line must appear as typed, not be applied. The line comes before the
  // window is first opened, so it also has to be stored and marked as unread.
  hear(kLan, "Lan", "<color=red>early</color>");
  EXPECT_TRUE(sees("worldChat/marker"));
  openChat();
  EXPECT_THAT(textsOf("words"), ElementsAre("Lan : <color=red>early</color>"));
  EXPECT_EQ(server.requestsOf("getBackUpChat").at(0).roomId, kWorld);
  EXPECT_EQ(server.requestsOf("getBackUpClanChat").at(0).roomId, kClan);

  // The backlog replaces what was heard before: 79 lines and the late one make 80, and "early" is
  // gone.
  pushBacklog("getBackUpChat", 79);
  hear(kLan, "Lan", "late");
  const List world = look("worldLines");
  EXPECT_EQ(world.size(), 80);
  EXPECT_EQ(textsOf("words").last(), "Lan : late") << "the chat keeps to its end";
  // The list rests at its end, so it is moved back before its first line is read.
  world.scrollToStart();
  EXPECT_EQ(textsOf("words").first(), "Lan : 0");
  pushBacklog("getBackUpClanChat", 80);
  tap("clanTab");
  // The same kind of backlog is cut down here: 80 clan lines leave 51, while the world list kept
  // all 80 of its own.
  EXPECT_EQ(List(look("clanLines")).size(), 51);
  say("chào bang");
  EXPECT_EQ(server.texts.at(0).target, kClan);
  EXPECT_EQ(server.texts.at(0).params.GetInt("tab"), 2);

  tap("chat/close");
  openChat();
  // Reopening for the same account uses the lines already held and asks for no second backlog.
  EXPECT_THAT(server.requestsOf("getBackUpChat"), SizeIs(1));
}

// Nothing of the chat clicks: its button, its lines, its tabs, sending and closing.
TEST_F(ChatScreen, TheWindowIsQuiet) {
  sounds.played.clear();
  tap("worldChat");
  hear(kLan, "Lan", "hi");
  tap("words");
  tap("clanTab");
  tap("worldTab");
  say("chào");
  tap("chat/close");
  EXPECT_THAT(sounds.played, IsEmpty());
  // One sent line proves that the taps did their work, so the silence is not that of a window that
  // failed to react.
  EXPECT_EQ(server.texts.size(), 1);
}

TEST_F(ChatScreen, OnlyTheLatestNameTapOpensAPlayer) {
  openChat();
  // The player's own name asks for nothing, so three taps make two requests.
  for (const auto& [speaker, name] : {std::pair(server.ownUser, "Me"), {kLan, "Lan"}, {kHuy, "Huy"}}) {
    hear(speaker, name, "hi");
    tap("words");
  }
  EXPECT_EQ(http.count("/userinfo/getinfo"), 2);
  // Replies go to the requests in order: this one answers the tap on Lan, which the tap on Huy has
  // overtaken, so it must open nothing.
  http.reply("/userinfo/getinfo", R"({"vip": 9})");
  EXPECT_FALSE(sees("playerInfo"));
  http.reply("/userinfo/getinfo", R"({"vip": "2"})");
  EXPECT_EQ(textOf("playerInfo/name") + textOf("playerInfo/vip"), "HuyVip 2");

  advance(0.5);
  tap("playerInfo/close");
  advance(0.5);
  tap("words");
  http.fail("/userinfo/getinfo");
  EXPECT_FALSE(sees("playerInfo"));
  // The chat outlives the scene change and its lines can still be tapped, but in this scene a name
  // tap sends no request: the count stays at 3.
  stage().changeScene(sceneName(GameScene::TLMNScene), [](const Node&) {});
  frame();
  tap("words");
  EXPECT_EQ(http.count("/userinfo/getinfo"), 3);
}

TEST_F(ChatScreen, NobodyCanWriteAsAFriend) {
  openFriends();
  const int me = myInfo().SFS_ID;
  // Of the five messages, the second claims Lan's id and the third poses as the player's own
  // message to Lan; both come from the stranger and are dropped. The fourth is really Lan's, so it
  // is kept, but under the name in the friend list rather than the one it carries.
  whisper(kLan, kLan.id, me, "real");
  whisper(kStranger, kLan.id, me, "forged sender");
  whisper(kStranger, kStranger.id, kLan.id, "forged echo");
  whisper(kLan, kLan.id, me, "in another's name", "Huy");
  whisper(server.ownUser, me, kLan.id, "echo");
  tapText("Lan");
  EXPECT_THAT(textsOf("words"), ElementsAre("Lan : real", "Lan : in another's name", "Minh : echo"));
}

TEST_F(ChatScreen, NobodyCanSpeakAsAnotherPlayer) {
  server.join({.id = kClan, .name = "clan1", .group = "Clan"});
  openChat();
  for (const int room : {kWorld, kClan}) {
    hear(kLan, "Lan", "real", room);
    // The server's user 66 is not "lan", so the claimed id does not fit the speaker and the line
    // is left out of either room.
    hear(kStranger, "Lan", "forged", room, "lan");
  }
  EXPECT_THAT(textsOf("words"), ElementsAre("Lan : real"));
  tap("clanTab");
  EXPECT_THAT(textsOf("words"), ElementsAre("Lan : real"));
}

TEST_F(ChatScreen, APrivateMessageGoesToWhereTheFriendIsNow) {
  openFriends();
  EXPECT_THAT(textsOf("friend/name"), ElementsAre("Lan", "Huy"));
  tap("utilitiesTab");
  // With no friend chosen the text goes nowhere: neither a sent message nor a line on screen may
  // come of it.
  say("nobody is chosen");
  tap("friendsTab");
  EXPECT_FALSE(sees("PanelTienIch"));
  tapText("Lan");
  server.userLeaves(kWorld, kLan.id);
  say("gone");
  EXPECT_THAT(textsOf("words"), ElementsAre("Người dùng đang không trực tuyến!"));
  EXPECT_THAT(server.texts, IsEmpty());

  // Lan returns under session id 90, while the friend list still says 21. The message must reach
  // 90, found through the room's users, since the list is requested just once.
  server.userEnters(kWorld, {.id = 90, .name = "lan", .variables = ParamObject().Put("uid", "lan")});
  say("back");
  // Stops the test here if nothing was sent, because the next check reads the first element.
  ASSERT_THAT(server.texts, SizeIs(1));
  EXPECT_EQ(server.texts[0].target, 90);
  EXPECT_THAT(server.requestsOf("get_list_friend"), SizeIs(1));
}

TEST_F(ChatScreen, AnotherAccountInheritsNothing) {
  // The first account is on the moderators' list and can open the tournament tab; Khoa is not, so
  // the tab must be gone after the change.
  dataHelper().DanhSachMod = {myInfo().NAME};
  openFriends();
  hear(kLan, "Lan", "secret");
  tap("tournamentTab");
  ChatButton::api().CloseChatWhenLogout();
  myInfo().ID = "other";
  myInfo().NAME = "Khoa";
  frame();
  openChat();
  EXPECT_FALSE(sees("words") || sees("tournamentTab") || sees("tournamentPlayers"));
  tap("friendsTab");
  EXPECT_FALSE(sees("friend"));
  // Backlog and friend list are requested again for the new account, unlike a plain reopening.
  EXPECT_THAT(server.requestsOf("getBackUpChat"), SizeIs(2));
  EXPECT_THAT(server.requestsOf("get_list_friend"), SizeIs(2));
}

TEST_F(ChatScreen, ABalancePushReachesTheLabelsWithoutTheWindow) {
  push(GamePacket("122").Put("chip", Money{7'500'000}));
  // A push without a chip field must leave the balance as it was instead of setting it to zero.
  push(GamePacket("122"));
  EXPECT_EQ(myInfo().CHIP(), 7'500'000);
  EXPECT_EQ(textOf("header/chips"), "7,5M");
}

TEST_F(ChatScreen, ClanEventsBecomeLinesAndAlertTheMemberConcerned) {
  // Chips are put under both names, so one builder serves every command whichever field it reads.
  const auto event = [](const char* command, const char* id, int status = 1) {
    GamePacket packet(command);
    packet.Put("status", status).Put("memberid", id).Put("membername", "An");
    return packet.Put("chip", Money{500'000}).Put("receive_chip", Money{500'000});
  };
  const struct {
    GamePacket packet;
    QString line, alert;
  } cases[]{
      {event("upgradeDeputy", "me"), "An Đã Được Thăng Cấp Thành Bang Phó!", "Bạn Đã Được Thăng Cấp Thành Bang Phó!"},
      {event("kickMember", "an"), "An Đã Bị Kick Ra Khỏi Bang!", ""},
      {event("kickMember", "me", 0), "", ""},
      {event("helpMember", "me"), "An Đã Được Cứu Trợ 500.000 Từ Bang Chủ", ""},
      {event("contributeClan", "an"), "An Đã Đóng Góp 500K Vào Bang", ""},
      {event("receiveClanHelp", "me", 0), "", "Bạn Được Cứu Trợ 500.000 Từ Bang Chủ!"}};
  openChat();
  tap("clanTab");
  // The player is in no clan room here, so the text is answered by a line in the window, which
  // becomes the first of the expected lines.
  say("anyone?");
  QStringList lines{"Bạn Chưa Gia Nhập Bang Hội!"};
  // Lines add up from case to case. A status of 0 silences the kick but not the clan help, which
  // brings an alert and no line.
  for (const auto& [packet, line, alert] : cases) {
    push(packet);
    if (!line.isEmpty()) lines << line;
    EXPECT_EQ(textsOf("words"), lines);
    EXPECT_EQ(textsOf("alerts/alert/text").join(""), alert);
    // An alert left open would still be there for the next case's comparison.
    if (!alert.isEmpty()) tap("alerts/alert/ok");
  }
}

TEST_F(ChatScreen, ClanWarPushesDriveTheCountdown) {
  const auto pause = [](const char* name) {
    return GamePacket("clanWarMatchPause").Put("exitusername", name).Put("time", Money{60});
  };
  // The steps build on one another. Lan's pause leaves the caption alone, as only the player's own
  // name, Minh, starts the time to come back. An end without a notice is ignored, and the new clan
  // war time brings back the waiting caption set by matchPause.
  const std::pair<GamePacket, QString> steps[]{
      {GamePacket("startClanWarMatch").Put("time", 125), "Bang Chiến Kết Thúc Sau"},
      {pause("Lan"), "Bang Chiến Kết Thúc Sau"},
      {GamePacket("matchPause"), "Chờ Đối Thủ Vào Lại"},
      {pause("Minh"), "Thời Gian Vào Lại"},
      {GamePacket("endClanWarMatch"), "Thời Gian Vào Lại"},
      {GamePacket("getClanWarTime").Put("time", 300), "Chờ Đối Thủ Vào Lại"},
      {GamePacket("endClanWarMatch").Put("noti", "Hết trận"), ""}};
  for (const auto& [packet, caption] : steps) {
    push(packet);
    EXPECT_EQ(textsOf("clanWar/caption").join(""), caption) << packet.cmd.toStdString();
  }
  EXPECT_EQ(textOf("alerts/notice/text"), "Hết trận");
}

// The time to come back comes as a long; one beyond a count of seconds must not wrap round into a short wait.
TEST_F(ChatScreen, ATimeToComeBackTooLongToCountIsNotWrappedIntoAShortOne) {
  // The value is 4294967356; cut to 32 bits it would be 60 and show as 01:00.
  push(GamePacket("clanWarMatchPause").Put("exitusername", "Minh").Put("time", (Money{1} << 32) + 60));
  EXPECT_EQ(textOf("clanWar/caption"), "Thời Gian Vào Lại");
  EXPECT_NE(textOf("clanWar/time"), "01:00");
}

TEST(ChipGift, TheFirstBrokenLimitIsNamed) {
  // Limits are tested in a fixed order, so a gift that breaks several gets the first refusal:
  // receiver, balance, VIP limit, smallest gift, largest gift, then what remains.
  const struct {
    QString receiver;
    Money amount, balance, limit;
    const char* refusal;
  } cases[]{{"", 0, 0, 0, "Tên Người Được Tặng"},
            {"Lan", 0, 9'999'999, 0, "Phải Lớn Hơn 10M Mới"},
            {"Lan", 0, 10'000'000, 0, "Vip 1 Trở Lên"},
            {"Lan", 1'999'999, 50'000'000, 5'000'000, "Tặng Phải Lớn Hơn 2M !"},
            {"Lan", 5'000'001, 50'000'000, 5'000'000, "Thấp Hơn 5M !"},
            {"Lan", 5'000'000, 14'999'999, 5'000'000, "Sau Khi Chuyển Phải Lớn Hơn 10M !"},
            {"Lan", 5'000'000, 15'000'000, 5'000'000, nullptr},
            {"Lan", 2'000'000, 15'000'000, 5'000'000, nullptr}};
  for (const auto& gift : cases) {
    // The bounds themselves pass: 15,000,000 less 5,000,000 leaves exactly 10,000,000, whereas
    // starting with one chip less leaves 9,999,999 and is refused. A gift of exactly 2,000,000 is
    // accepted too.
    const QString refusal =
        ChipGiftLimits{10'000'000, 2'000'000, gift.limit}.refusal(gift.receiver, gift.amount, gift.balance);
    EXPECT_TRUE(gift.refusal ? refusal.contains(gift.refusal) : refusal.isEmpty()) << refusal.toStdString();
  }
}

TEST_F(ChatScreen, AGiftNeedsItsLimitsAndTakesOnlyItsOwnReply) {
  dataHelper().DicVipData[0].HanMucTangChip = "2000000";
  auto& gift = spawn<TangChipTrongChat>(stage().persistentLayer());
  gift.TangChipClick("Lan");
  http.fail("/transfer/init");
  EXPECT_FALSE(sees("chipGift"));
  tap("alerts/alert/ok");

  gift.TangChipClick("Lan");
  http.reply("/transfer/init", R"({"min_chip": "1000000", "transfer_fee": 5, "min_transfer": 1})");
  // Nothing has been sent yet, so this successful reply belongs to no gift of this window and must
  // not set the balance.
  push(GamePacket("transferitem").Put("status", 1).Put("chip", Money{1}));
  EXPECT_EQ(myInfo().CHIP(), kChips);
  tap("chipGift/confirm");
  EXPECT_EQ(lastSent(),
            GamePacket("transferitem").Put("type", "chip").Put("amount", Money{1'000'000}).Put("to_user_name", "Lan"));
  tap("chipGift/close");
  // The gift was sent before the window closed, so its reply still counts and brings the new
  // balance.
  push(GamePacket("transferitem").Put("status", 1).Put("chip", Money{4'000'000}));
  EXPECT_EQ(myInfo().CHIP(), 4'000'000);
}

TEST_F(ChatScreen, OnlyThePlayersOwnPaidPostChangesABalance) {
  openModule(Modules::DangTin, stage().sceneLayer());
  // The chip price equals the whole balance, which is enough to post, while a single gem is
  // already more than the player has.
  push(GamePacket("gnp").Put("gem_required", 1).Put("chip_required", static_cast<int>(kChips)));
  tap("posts/write");
  tap("payGems");
  EXPECT_TRUE(seesText("Bạn Không Đủ Gem Để Đăng Tin!"));
  tap("alerts/alert/ok");
  tap("payChips");
  EXPECT_EQ(lastSent(), GamePacket("pn").Put("buytype", 2).Put("Message", ""));

  const auto post = [](int uid, const char* text) {
    GamePacket packet("pn");
    packet.Put("uid", uid).Put("Message", ParamObject().Put("message", text));
    return packet.Put("chip", Money{600'000}).Put("gem", Money{9});
  };
  push(post(kLan.id, "hers"));
  // The player's own packet without a message or balance adds no row and changes nothing.
  push(GamePacket("pn").Put("uid", myInfo().SFS_ID));
  EXPECT_EQ(myInfo().CHIP(), kChips);
  EXPECT_FALSE(sees("alerts/alert"));
  push(post(myInfo().SFS_ID, "mine"));
  EXPECT_THAT(textsOf("posts/rows/text"), ElementsAre("mine", "hers"));
  EXPECT_EQ(myInfo().CHIP(), 600'000);
  // The packet also said 9 gems, but the post was paid in chips, so the gems stay untouched.
  EXPECT_EQ(myInfo().GEM, 0);
}

}  // namespace
}  // namespace veska
