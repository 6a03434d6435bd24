/*
 * Exercises the lottery from its plain rules up to its panels. The first tests call the payout,
 * label, digit-matching and feed-reading code directly. The screen tests share a fixture that
 * opens the hub and joins a game room; they then play the server by pushing numbered packets and
 * advancing the clock before reading what is on show. Each visit begins with Init and then packet
 * 1508, which brings the time left for betting. The last test turns to fortune telling, which is
 * answered over HTTP instead.
 */
#include "lottery/bet/BetLotteryManager4.h"
#include "lottery/fortune/BoiToanController.h"
#include "lottery/results/ResultLotteryManager4.h"
#include "lottery/results/StatisticalLotteryManager4.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using enum LotteryBetType;
using testing::ElementsAre;

// Each line is a prize, counted from 0 for ĐB, and " - " separates several numbers of one prize.
// The endings 75 and 375 recur on purpose, so that one draw can tell the bet types apart.
constexpr auto kDraw = "\nĐB: 12375\n1: 67875\n2: 11375 - 7\n3: 0\n4: 2375\n5: 0\n6: 375\n7: 10 - 75";

// Titles are the item's index, so a test can tell from the title which sheet is shown.
// Descriptions go in unescaped and must therefore hold no markup characters.
QString feedOf(const QStringList& descriptions) {
  QString xml = "<rss><channel><title>Feed</title><description/>";
  for (int day = 0; day < descriptions.size(); ++day) {
    xml += QString("<item><title>%1</title><description>%2</description></item>").arg(day).arg(descriptions[day]);
  }
  return xml + "</channel></rss>";
}

TEST(LotteryRules, PreviewsAndScale) {
  // Fractions are dropped: 1001 at 8.7 makes 8708.7 and pays 8708. The extra 256 in the last case
  // comes from single precision, which near 8.7 billion holds only multiples of 1024.
  const std::tuple<LotteryBetType, Money, Money> cases[] = {
      {Lo2So, 1000, 3'545},      {Lo3So, 1000, 33'478}, {BaCang, 1000, 700'000}, {DeDau, 1000, 20'500},
      {DeDacBiet, 1000, 82'000}, {Dau, 1000, 8'700},    {Duoi, 1001, 8'708},     {Dau, 1'000'000'000, 8'700'000'256}};
  for (const auto& [type, stake, payout] : cases) EXPECT_EQ(previewPayout(type, stake), payout);
  // The full scale must return the balance to the last unit; single precision would turn it into
  // 123,456,792.
  EXPECT_EQ(stakeOnScale(1, 123'456'789), 123'456'789);
  // A balance below 1000 still gives a stake of 1000.
  EXPECT_EQ(stakeOnScale(1, 500), 1000);
  EXPECT_EQ(groupedAmount(-5), "-05");
}

// The labels in capitals are made from the names, and an unknown type reads as the first.
TEST(LotteryRules, EachTypeIsLabelledInCapitals) {
  QStringList labels;
  for (int type = -1; type <= 7; ++type) labels << GetStringTypeByIndex(type);
  EXPECT_THAT(labels, ElementsAre("LÔ 2 SỐ", "LÔ 2 SỐ", "LÔ 3 SỐ", "3 CÀNG", "ĐỀ ĐẦU", "ĐỀ ĐẶC BIỆT", "ĐÁNH ĐẦU",
                                  "ĐÁNH ĐUÔI", "LÔ 2 SỐ"));
}

TEST(LotteryRules, EachBetHitsItsOwnDigits) {
  DrawFeed feed;
  // Six copies are needed even though only sheet 0 is searched, because a feed of five items
  // yields no sheet at all.
  feed.read(feedOf(QStringList(6, kDraw)));
  // Expected hits read prize@start, where start counts within the single number: 75 in "10 - 75"
  // is 7@0, and in 12375 it is 0@3. An empty number must hit nothing, although an empty string is
  // found in every text.
  const std::tuple<LotteryBetType, QString, QString> cases[] = {{Lo2So, "75", "0@3 1@3 2@3 4@2 6@1 7@0"},
                                                                {Lo3So, "375", "0@2 2@2 4@1 6@0"},
                                                                {BaCang, "375", "0@2"},
                                                                {DeDau, "75", "7@0"},
                                                                {DeDacBiet, "75", "0@3"},
                                                                {Dau, "7", "0@3"},
                                                                {Duoi, "5", "0@4"},
                                                                {Duoi, "7", ""},
                                                                {Lo2So, "", ""}};
  for (const auto& [type, number, expected] : cases) {
    QStringList found;
    for (const Hit& hit : TimSoTrung(feed.GetDataResultByDateIndex(0).value(), number, type)) {
      found << QString("%1@%2").arg(hit.prize).arg(hit.start);
    }
    EXPECT_EQ(found.join(' '), expected);
  }
}

TEST(LotteryFeed, AFaultKeepsOnlyTheSheetsBeforeIt) {
  // An incomplete document or fewer than six items gives nothing. A bad third item leaves sheets 0
  // and 1, and items beyond the sixth are ignored.
  const std::pair<QString, int> cases[] = {{"", 0},
                                           {feedOf(QStringList(6, kDraw)).chopped(3), 0},
                                           {feedOf(QStringList(5, kDraw)), 0},
                                           {feedOf({kDraw, kDraw, "\nĐB: 1", kDraw, kDraw, kDraw}), 2},
                                           {feedOf(QStringList(8, kDraw)), 6}};
  for (const auto& [xml, sheets] : cases) {
    DrawFeed feed;
    feed.read(xml);
    for (int day = 0; day < 7; ++day) EXPECT_EQ(feed.GetDataResultByDateIndex(day).has_value(), day < sheets);
    EXPECT_EQ(feed.IsDataReult, sheets == 6);
  }
}

class LotteryScreen : public ScreenTest {
 protected:
  // The member hub is initialised before this body runs, so the popup is already open when the
  // room is joined.
  LotteryScreen() { server.join({.id = 40, .name = "lottery", .isGame = true}), frame(); }

  // Takes the remaining time in milliseconds and lets 1.1 s of it pass, so expected countdowns
  // must allow for that.
  void openFor(Money milliseconds) {
    hub.Init();
    push(GamePacket("1508").Put("lotteryEnable", true).Put("remaintime", milliseconds));
    advance(1.1);
  }

  PopupLotteryManager& hub = open<PopupLotteryManager>();
};

TEST_F(LotteryScreen, TheCountdownIsWholeAgainAfterAClosedVisit) {
  openFor(10'000);
  // Seconds left are rounded up: 10 - 1.1 = 8.9 reads 09.
  EXPECT_EQ(textOf("time/seconds"), "09");
  EXPECT_FALSE(sees("time/minutes"));
  advance(10);
  EXPECT_TRUE(hub.EndBetTime);
  push(GamePacket("110"));
  // This is 40 h 2 min 3 s. After 1.1 s it reads 40, 02, 02, so hours do not wrap at 24, and the
  // ended state of the first visit must be gone.
  openFor(40 * 3'600'000 + 123'000);
  EXPECT_EQ(textOf("time/hours") + textOf("time/minutes") + textOf("time/seconds"), "400202");
  tap("statistics");
  tap("betNow");
  EXPECT_TRUE(sees("betPanel"));
}

TEST_F(LotteryScreen, ThreeMinutesOfCountdownEndOnTimeInAWindow) {
  useWindowFrames();
  hub.Init();
  push(GamePacket("1508").Put("lotteryEnable", true).Put("remaintime", Money{180'000}));
  const Seconds begun = Clock::now();
  advance(179.9);
  // With 0.1 s left the display still reads 01, so betting must not have ended yet.
  EXPECT_EQ(textOf("time/seconds"), "01");
  ASSERT_TRUE(eventually([this] { return hub.EndBetTime; }));
  EXPECT_NEAR(Clock::now() - begun, 180, kLongestWindowFrame);
}

TEST_F(LotteryScreen, OnlyTheRefusedBetIsRefunded) {
  openFor(60'000);
  tap("bet");
  for (const char* preset : {"add0", "add1"}) {
    for (const char* button : {preset, "confirm", "place"}) tap(button);
  }
  // Both stakes leave the balance when placed, before the server has answered either.
  EXPECT_EQ(myInfo().CHIP(), kChips - 1'001'000 - 11'001'000);
  // Answers are matched to bets in order: 1 accepts the first, -1 refunds the second, and the last
  // -1 finds no bet waiting and must refund nothing.
  for (const int code : {1, -1, -1}) push(GamePacket("1501").Put("grs", code));
  EXPECT_EQ(myInfo().CHIP(), kChips - 1'001'000);
}

TEST_F(LotteryScreen, TodaysRowsReplaceTheEmptyMessageAndAMissingFeedShowsNoSheet) {
  openFor(60'000);
  tap("history");
  tap("historyPanel/tenDays");
  push(GamePacket("1507").Put("ResultIndex", 0));
  EXPECT_TRUE(sees("historyPanel/notice"));
  EXPECT_TRUE(Toggle(look("historyPanel/today")).isOn()) << "today's list is back, so is its tab";
  // Type 99 is unknown, so the row is labelled like the first type.
  const auto bet = ParamObject().Put("Type", 99).Put("BetNumber", "07").Put("isWin", true);
  push(GamePacket("1507").Put("ResultIndex", 2).Put("ResultBet", ParamArray().Add(bet)));
  EXPECT_FALSE(sees("historyPanel/notice"));
  EXPECT_THAT(textsOf("bets/type"), ElementsAre("LÔ 2 SỐ"));
  tap("back");
  tap("results");
  // No reply to the feed request is given in this test, so there is no sheet on which hits could
  // be shown.
  tap("showHits");
  EXPECT_TRUE(seesText("Chưa có kết quả"));
}

// Until today's bets come again, a reopened results panel shows the heading and the rows of the draw, if any.
TEST_F(LotteryScreen, AReopenedResultsPanelShowsTheDrawsRowsUntilTheBetsCome) {
  openFor(60'000);
  const auto bets =
      ParamArray().Add(ParamObject().Put("BetNumber", "07").Put("BetMoney", Money{1000}).Put("isWin", true));
  const std::tuple<int, QString, QStringList, QStringList> cases[] = {
      {0, "HÔM NAY BẠN CHƯA ĐẶT CƯỢC", {}, {}}, {1, "", {"?"}, {}}, {2, "", {"Thắng"}, {"Thắng"}}};
  for (const auto& [state, notice, answered, reopened] : cases) {
    // The same bet goes out with every state, so ResultIndex alone decides what is shown: 0 gives
    // the notice and no row, 1 an open outcome despite isWin, 2 the win.
    const GamePacket answer = GamePacket("1507").Put("ResultIndex", state).Put("ResultBet", bets);
    tap("results");
    push(answer);
    EXPECT_EQ(textOf("resultPanel/notice"), notice) << state;
    EXPECT_EQ(textsOf("resultPanel/bets/outcome"), answered) << state;
    tap("back");
    tap("results");
    EXPECT_TRUE(sees("resultPanel/header")) << state;
    EXPECT_EQ(textOf("resultPanel/notice"), "") << state;
    EXPECT_EQ(textsOf("resultPanel/bets/outcome"), reopened) << state;
    // The repeated answer must replace the rows already there, not add a second set.
    push(answer);
    EXPECT_EQ(textsOf("resultPanel/bets/outcome"), answered) << state;
    tap("back");
  }
}

TEST_F(LotteryScreen, ThePlainBetPanelSendsWhatItShowsAndDeductsNothing) {
  openFor(60'000);
  spawn<BetLotteryManager4>(hub.root, hub, look("main")).showPanelBet();
  Dropdown(look("digit1")).setIndex(5);
  Slider(look("scale")).setValue(0.05);
  tap("confirm");
  tap("place");
  EXPECT_EQ(lastSent(), GamePacket("1501").Put("Type", 0).Put("BetNumber", "5").Put("BetMoney", Money{500}));
  push(GamePacket("1501").Put("grs", -3));
  // Nothing was deducted when the bet was placed, so a refund on refusal would raise the balance
  // above kChips.
  EXPECT_EQ(myInfo().CHIP(), kChips);
}

TEST_F(LotteryScreen, ThePlainResultsPanelNeedsTheFeed) {
  openFor(60'000);
  auto& panel = spawn<ResultLotteryManager4>(hub.root, hub);
  panel.ShowSoKetQua();
  EXPECT_TRUE(sees("noFeed"));
  http.reply("/rss-feed/mien-bac-xsmb.rss", feedOf(QStringList(6, kDraw)).toUtf8());
  frame();
  // The panel has to be shown again once the feed has arrived; it starts at sheet 0, and "older"
  // moves to the one titled 1.
  panel.ShowSoKetQua();
  tap("older");
  EXPECT_EQ(textOf("sheet/title"), "1");
  snapshot("lottery/plain-results");
  tap("showBets");
  EXPECT_FALSE(sees("sheet"));
}

TEST_F(LotteryScreen, ThePlainStatisticsPanelAsksForNothing) {
  openFor(60'000);
  // Drops what opening the hub has sent, so that the final check sees only the panel's own
  // requests.
  server.forgetSent();
  spawn<StatisticalLotteryManager4>(hub.root, hub).ShowSoXuatHien();
  EXPECT_EQ(lookAll("figure").size(), 5);
  tap("tabHotNumber");
  EXPECT_FALSE(sees("figure"));
  EXPECT_TRUE(server.commands().isEmpty());
}

using LotteryFortune = ScreenTest;

TEST_F(LotteryFortune, AFailedDrawEndsTheShakeWithoutAResult) {
  myInfo().XAM_BOI_TOAN = 2;
  open<BoiToanController>();
  // An empty reply fails silently, while status 0 raises the alert. Both run on one screen, so the
  // first failure must leave it ready for another shake.
  for (const auto& [reply, alerts] : {std::pair{"", false}, {R"({"status": 0})", true}}) {
    tap("shake");
    http.reply("/event/fortunetelling", reply);
    advance(2);
    EXPECT_FALSE(sees("result"));
    EXPECT_EQ(seesText("Bạn Chưa Có Xăm"), alerts);
    EXPECT_EQ(textOf("sticks"), "x2");
    EXPECT_EQ(myInfo().CHIP(), kChips);
  }
}

}  // namespace
}  // namespace veska
