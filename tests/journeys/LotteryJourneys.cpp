/*
 * Plays the lottery from bet to payout, and the fortune sticks beside it. enter() and leave()
 * frame a visit, choose() fills in a bet, placeBet() sends it and stops at the answer, and
 * closeAlert() clears that away, so they are called in this order. Tests that need the closing
 * time or the drawn numbers fix them before reaching home. Payouts are checked against the
 * server's account, the client's copy and the lists.
 */
#include "core/text/Utilities.h"
#include "engine/Markup.h"
#include "support/Journey.h"

namespace veska {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class JourneyLottery : public Journey {
 protected:
  void enter() {
    tap("lottery");
    waitFor("lotteryScreen/window");
  }

  void leave() {
    tap("lotteryScreen/back");
    ASSERT_TRUE(eventually([this] { return !sees("lotteryScreen"); }));
  }

  // Type 0 is taken as already selected, and a higher one taps type1, so only 0 and 1 make sense.
  // The number is set digit by digit from the left: "45" puts 4 in digit0 and 5 in digit1. It must
  // consist of digits, as digitValue() gives -1 for other characters.
  void choose(int group, int type, const QString& number) {
    tap(QString("betPanel/group%1").arg(group));
    if (type > 0) tap("betPanel/type1");
    for (int place = 0; place < number.size(); ++place) {
      Dropdown(look(QString("betPanel/digit%1").arg(place))).setIndex(number[place].digitValue());
    }
  }

  void placeBet() {
    tap("betPanel/confirm");
    tap("confirmation/place");
    // The alert is left open so that the caller can read it, and must be closed with closeAlert()
    // before the next tap.
    waitFor("lotteryScreen/alert/message");
  }

  void closeAlert() {
    tap("lotteryScreen/alert/message/ok");
    advance(0.2);
  }
};

TEST_F(JourneyLottery, ABetIsPaidForAndListed) {
  reachHome();
  const Money before = player.chip;
  enter();
  snapshot("lottery/main");
  tap("lotteryScreen/bet");
  tap("betPanel/digit1");
  snapshot("lottery/digits");
  tapText("5");
  tap("betPanel/add0");
  snapshot("lottery/bet");
  tap("betPanel/confirm");
  snapshot("lottery/confirmation");
  EXPECT_EQ(textOf("confirmation/number"), "5");
  tap("confirmation/place");
  waitForText("Đặt cược thành công");
  closeAlert();
  EXPECT_THAT(textsOf("historyPanel/bets/number"), ElementsAre("05"));
  EXPECT_FALSE(sees("historyPanel/notice"));
  snapshot("lottery/history");

  tap("lotteryScreen/back");
  EXPECT_EQ(textOf("betPanel/number"), "00");
  tap("lotteryScreen/back");
  leave();
  // The stake starts at 1,000, and add0 raised it by 1,000,000.
  EXPECT_EQ(player.chip, before - 1'001'000);
  EXPECT_EQ(myInfo().CHIP(), player.chip);
  EXPECT_EQ(textOf("header/chips"), Utilities::GetStringMoneyByLong(player.chip));
}

TEST_F(JourneyLottery, ARefusedStakeComesBackAndBettingCloses) {
  controls.fix("lotteryTime", 10);
  reachHome();
  enter();
  tap("lotteryScreen/openShop");
  tap("shopPopup/close");
  tap("lotteryScreen/bet");
  tap("betPanel/add3");
  placeBet();
  EXPECT_TRUE(seesText("không có đủ tiền cược"));
  closeAlert();
  EXPECT_EQ(myInfo().CHIP(), player.chip);

  advance(10);
  // The panel was open when the time ran out, so the bet can still be sent. It must come back
  // refused, with the chips the same on both sides.
  tap("betPanel/least");
  placeBet();
  EXPECT_TRUE(seesText("không hợp lệ"));
  closeAlert();
  EXPECT_EQ(myInfo().CHIP(), player.chip);
  tap("lotteryScreen/home");
  snapshot("lottery/closed");
  tap("lotteryScreen/bet");
  EXPECT_TRUE(seesText("Đã hết thời gian đặt cược"));
}

TEST_F(JourneyLottery, AWinIsPaidAndMarkedOnTheSheet) {
  controls.fix("lotteryTime", 8);
  std::vector<QString> numbers{"12345", "67890", "11145"};
  // Each pair repeats a number: 3 + 7 + 10 + 3 + 3 + 1 = 27 in all. Three of them end in 45,
  // namely 12345, 11145 and the last one, and none ends in 99.
  for (const auto& [count, number] : {std::pair{7, "20817"}, {10, "3962"}, {3, "708"}, {3, "21"}, {1, "45"}}) {
    numbers.insert(numbers.end(), count, number);
  }
  controls.fix("lotteryDraw", numbers);
  reachHome();
  const Money before = player.chip;
  enter();
  tap("lotteryScreen/bet");
  for (const auto& [group, type, number] : {std::tuple{0, 0, "45"}, {2, 1, "99"}}) {
    choose(group, type, number);
    placeBet();
    closeAlert();
    tap("lotteryScreen/betNow");
  }
  tap("lotteryScreen/home");
  advance(13);
  leave();
  // Two bets of 1,000 are paid for. The one on 45 hits three times at 3,545, which is the 10,635
  // in the history below, and the one on 99 wins nothing.
  EXPECT_EQ(player.chip, before - 2'000 + 3 * 3'545);
  EXPECT_EQ(myInfo().CHIP(), player.chip);

  enter();
  tap("lotteryScreen/results");
  waitFor("resultPanel/bets/showHits");
  snapshot("lottery/results");
  tap(lookAll("resultPanel/bets/showHits").back());
  EXPECT_FALSE(sees("resultPanel/sheet"));
  tap(lookAll("resultPanel/bets/showHits").front());
  snapshot("lottery/sheet");
  EXPECT_EQ(textOf("sheet/prize0_0"), styledTextOf("123<color=#A500ECFF>45</color>"));
  EXPECT_EQ(textOf("sheet/prize2_0"), styledTextOf("111<color=#A500ECFF>45</color>"));
  EXPECT_EQ(textOf("sheet/prize7_3"), styledTextOf("<color=#A500ECFF>45</color>"));

  const QString today = textOf("sheet/title");
  // Going back stops after five pages: seven taps older and four newer leave the sheet one page
  // short of today, and a fifth newer reaches it.
  for (int page = 0; page < 7; ++page) tap("sheet/older");
  for (int page = 0; page < 4; ++page) tap("sheet/newer");
  EXPECT_NE(textOf("sheet/title"), today);
  tap("sheet/newer");
  EXPECT_EQ(textOf("sheet/title"), today);
  // Today's sheet reached by paging carries no marks, unlike the one opened from the bet.
  EXPECT_EQ(textOf("sheet/prize0_0"), "12345");

  tap("lotteryScreen/back");
  tap("lotteryScreen/back");
  tap("lotteryScreen/history");
  advance(0.2);
  tap("historyPanel/tenDays");
  EXPECT_THAT(textsOf("historyPanel/bets/won"), ElementsAre("0", "10.635"));
  snapshot("lottery/ten-days");
}

TEST_F(JourneyLottery, TheListsOfANewPlayer) {
  reachHome();
  enter();
  tap("lotteryScreen/history");
  waitForText("HÔM NAY BẠN CHƯA BẶT CƯỢC");
  tap("historyPanel/tenDays");
  EXPECT_TRUE(seesText("10 NGÀY GẦN NHẤT"));
  tap("lotteryScreen/back");
  tap("lotteryScreen/statistics");
  advance(0.2);
  for (const QString page : {"HotNumber", "NotAppearNumber", "AppearNumber"}) {
    tap("statisticsPanel/tab" + page);
    EXPECT_THAT(textsOf("statisticsPanel/" + page + "/numbers/figure"), SizeIs(20));
  }
  snapshot("lottery/statistics");
  tap("lotteryScreen/home");
  EXPECT_TRUE(sees("lotteryScreen/main"));
}

TEST_F(JourneyLottery, SticksAreBoughtAndDrawn) {
  reachHome();
  tapInMenu("fortune");
  waitFor("shake");
  advance(0.2);
  snapshot("lottery/fortune");
  tap("shake");
  snapshot("lottery/stick-shop");
  tap("stickShop/inStore/buy");
  waitFor("sandboxStore/buy");
  tap("sandboxStore/buy");
  waitFor("alert/ok");
  tap("alert/ok");
  EXPECT_EQ(textOf("sticks"), "x5");
  tap("stickShop/byCard/buy");
  type("cardPopup/pin", "1234567");
  type("cardPopup/serial", "10004783347");
  tap("cardPopup/pay");
  waitFor("alert/ok");
  tap("alert/ok");
  tap("stickShop/close");

  controls.fix("fortuneCard", 1);
  const Money before = player.chip;
  tap("shake");
  // Tapped while the sticks are still being shaken, so leaving is refused until the result is
  // there.
  tap("leave");
  EXPECT_TRUE(seesText("Vui Lòng Thoát Sau"));
  tap("alert/ok");
  waitFor("result/card");
  advance(1);
  snapshot("lottery/fortune-result");
  // From the 5 bought in the store, the card's sticks and the draw together make a gain of 3.
  EXPECT_EQ(textOf("sticks"), "x8");
  EXPECT_EQ(myInfo().CHIP(), before + textOf("result/chips").toLongLong());
  EXPECT_GT(textOf("result/number").toInt(), 0);
  tap("result/close");
  tap("leave");
  waitFor("quickGame");
}

}  // namespace
}  // namespace veska
