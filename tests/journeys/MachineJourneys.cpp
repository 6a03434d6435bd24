/*
 * Plays the two machines with fixed outcomes, so that the chips, points and gems can be worked out
 * beforehand. An outcome must be fixed before the spin or draw that uses it.
 */
#include "core/text/Utilities.h"
#include "support/CardNames.h"
#include "support/Journey.h"

namespace veska {
namespace {

using testing::SizeIs;
using JourneyWheelsMachines = Journey;

TEST_F(JourneyWheelsMachines, TheSlotPaysAJackpotAndAutoSpinsUntilTheChipsRunLow) {
  reachHome();
  tap("slot");
  controls.fix("slot", cardsOf("5h 6h 7h 8h 9h"));
  tap("stake100K");
  const Money chipsBefore = player.chip;
  tap("spin");
  advance(1.4);
  snapshot("wheels/slot-spinning");
  EXPECT_GT(textOf("jackpot").toLongLong(), 1'000'000);
  advance(2.3);
  snapshot("wheels/slot-jackpot");
  EXPECT_EQ(textOf("hand"), "Thùng phá sảnh");
  EXPECT_LT(textOf("jackpot").toLongLong(), 100);
  EXPECT_GT(player.chip, chipsBefore + 50'000'000);
  EXPECT_EQ(textOf("header/chips"), Utilities::GetStringMoneyByLong(player.chip));
  tap("openGuide");
  snapshot("wheels/slot-guide");
  tap("guide/close");

  // Both sides are set at once, the server's account and the client's copy, or the two would
  // disagree about what can be staked.
  myInfo().setCHIP(player.chip = 25'000'000);
  // Two losing hands at 10,000,000 take 25,000,000 down to 5,000,000, too little for a third. With
  // the jackpot spin that makes three requests.
  for (int spin = 0; spin < 2; ++spin) controls.fix("slot", cardsOf("2s 5h 9d Jc Kh"));
  tap("stake10M");
  tap("auto");
  tap("spin");
  waitForText("Bạn Không Đủ Tiền Để Quay Tiếp!!!");
  EXPECT_THAT(controls.requests("/event/poker"), SizeIs(3));
  EXPECT_EQ(myInfo().CHIP(), 5'000'000);
}

TEST_F(JourneyWheelsMachines, XengFromGemsToADoubledWinAndBack) {
  player.gem = 5;
  reachHome();
  tap("xeng");
  waitForText("Bạn Không Đủ Điểm Để Chơi");
  tap("alerts/ok");
  tap("openExchange");
  // Holding the button repeats its step. Five gems, the whole stock, give 500 points.
  press(look("moreGems").worldPosition());
  advance(1);
  release();
  EXPECT_EQ(textOf("pointsOut"), "500");
  snapshot("wheels/xeng-exchange");
  tap("toPoints");
  tap("alerts/ok");
  tap("exchange/close");

  press(look("place2").worldPosition());
  advance(0.5);
  release();
  tap("betAll");
  EXPECT_EQ(textOf("credit"), "489");
  snapshot("wheels/xeng-betting");
  controls.fix("xeng", {6, 10, 3});
  tap("go");
  advance(11);
  EXPECT_EQ(textOf("win"), "140");
  snapshot("wheels/xeng-lucky-win");

  controls.fix("xengDraw", 9);
  tap("tai");
  advance(2.5);
  EXPECT_EQ(textOf("win"), "280");
  tap("go");
  advance(0.2);
  // The 489 left after betting plus the doubled win of 2 x 140 = 280.
  EXPECT_EQ(textOf("credit"), "769");
  EXPECT_EQ(player.barPoint, 769);

  tap("openExchange");
  // Seven steps of 100 points give the seven gems that the header shows.
  for (int step = 0; step < 7; ++step) tap("morePoints");
  tap("toGems");
  tap("alerts/ok");
  tap("exchange/close");
  tap("back");
  waitForScene("HomeSceneV2");
  EXPECT_EQ(textOf("header/gems"), "7");
}

}  // namespace
}  // namespace veska
