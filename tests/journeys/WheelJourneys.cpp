#include "core/text/Utilities.h"
#include "standin/money/Ledger.h"
#include "support/Journey.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::EndsWith, testing::SizeIs;

class JourneyWheelsAndPigs : public Journey {
 protected:
  // Finds the prize by position, not by slot: the label with the greatest world y is the one at
  // the pointer, however far the wheel has turned. At least one prize label must be visible, as
  // the maximum of an empty list is undefined.
  QString prizeUnderPointer() const {
    const auto height = [](const Node& label) { return label.worldPosition().y(); };
    return Label(std::ranges::max(lookAll("wheel/prize"), {}, height)).text();
  }

  // Checks both the client's stored balance and the text drawn in the header, since either could
  // lag behind the server.
  void expectServersChips() {
    EXPECT_EQ(myInfo().CHIP(), player.chip);
    EXPECT_EQ(textOf("header/chips"), Utilities::GetStringMoneyByLong(player.chip));
  }
};

TEST_F(JourneyWheelsAndPigs, TheSpecialWheelPaysGemsAndACard) {
  standin::addWheelTurns(player, 1);
  reachHome();
  tap("specialWheel");
  waitForText("+0% May Mắn");
  snapshot("wheels/special");
  controls.fix("wheelSlot", 5);
  tap("spinWithTurn");
  acknowledge("nhận được 500 kim cương");
  EXPECT_EQ(prizeUnderPointer(), "500");
  EXPECT_EQ(myInfo().GEM, player.gem);
  EXPECT_EQ(textOf("specialWheelPopup/gems"), QString::number(player.gem)) << "the wheel's own balance shows the prize";

  // The single turn given at the start is used up, so this tap leads to the offer of more turns
  // instead of a spin.
  tap("spinWithTurn");
  acknowledge("hết lượt! bạn có thể");
  snapshot("wheels/buy-turns");
  tap("packFive");
  tapWhenShown("sandboxStore/buy");
  acknowledge("Giao dịch thành công.");
  EXPECT_EQ(textOf("turns"), "5");

  // A spin goes on behind a closed popup.
  controls.fix("wheelSlot", 6);
  tap("spinWithChips");
  tap("specialWheelPopup/close");
  acknowledge("1 thẻ cào Viettel 50000");
  EXPECT_EQ(textOf("unreadCount"), "1");
  expectServersChips();
  tap("specialWheel");
  EXPECT_EQ(prizeUnderPointer(), "50K");
  EXPECT_THAT(controls.commands("145"), SizeIs(1));

  // Goes round twice, because a popup that is not closed or reopened properly may only show it the
  // second time.
  for (int visit = 0; visit < 2; ++visit) {
    tap("moreChips");
    tapWhenShown("shopPopup/close");
    tap("specialWheelPopup/close");
    tap("specialWheel");
  }
}

TEST_F(JourneyWheelsAndPigs, TheCardWheelTakesAFreeTurnThenGold) {
  reachHome();
  player.gold = 25'000;
  tap("cardWheel");
  waitForText("1 lượt quay");
  controls.fix("wheelSlot", 4);
  tap("start");
  waitForText("thẻ cào 50.000");
  snapshot("wheels/card-prize");
  advance(3.1);
  snapshot("wheels/card");

  controls.fix("wheelSlot", 0);
  tap("start");
  EXPECT_TRUE(seesText("Dùng 10000 Gold/lượt quay."));
  tap("confirm/yes");
  waitForText("50.000 chip");
  // The free turn cost nothing, and the second spin took 10,000 from 25,000.
  EXPECT_EQ(player.gold, 15'000);

  // The client is not told of this. It still believes in 15.000 Gold, so it lets the spin be
  // confirmed and the refusal has to come from the server.
  player.gold = 0;
  tap("start");
  tap("confirm/yes");
  waitForText("không đủ Gold");
  EXPECT_EQ(textOf("cardWheelPopup/gold"), "15.000");
  tap("cardWheelPopup/close");
  expectServersChips();
}

TEST_F(JourneyWheelsAndPigs, TheEventsPopupLeadsToAPageAndTheFreeWheel) {
  reachHome();
  tap("events");
  tap("thumbnails/piggy");
  advance(0.5);
  snapshot("wheels/events");
  tap("eventsPopup/action");
  EXPECT_THAT(links->opened, ElementsAre(testing::ResultOf([](const QString& url) { return url.toStdString(); },
                                                           EndsWith("/events/piggy"))));
  tap("thumbnails/lucky");
  EXPECT_FALSE(sees("actionPicture"));
  // A video that is skipped earns no spin, only the message that it has to be watched to the end.
  tap("freeWheel/start");
  tapWhenShown("sandboxVideo/skip");
  acknowledge("phải xem hết video");

  controls.fix("wheelSlot", 3);
  tap("freeWheel/start");
  tapWhenShown("sandboxVideo/finish");
  // The spin is still running, so neither this tap nor the close takes the wheel away: its prize
  // is read below, and the popup has to be closed again at the end.
  tap("thumbnails/daily");
  tap("eventsPopup/panel/close");
  waitForText("500.000 chip");
  EXPECT_EQ(prizeUnderPointer(), "500K");
  tap("freeWheel/alert/ok");
  snapshot("wheels/free");
  expectServersChips();
  tap("eventsPopup/panel/close");
  EXPECT_TRUE(sees("quickGame"));
}

TEST_F(JourneyWheelsAndPigs, TheLastSilverHammerIsFollowedByBoughtOnes) {
  player.section("hammers")["iron_hammer"] = 0;
  reachHome();
  tap("piggyBank");
  waitForText("Xem Video");
  EXPECT_THAT(textsOf("pigs/hammers"), ElementsAre("0", "1", "0"));
  snapshot("wheels/pigs");
  tap("pigs/gold/info");
  snapshot("wheels/pig-prizes");
  tap("goldPrizes/close");

  controls.fix("pigExtras", true);
  tap("silver/action");
  advance(1.3);
  snapshot("wheels/pig-swing");
  waitForText(" VÒNG QUAY");
  advance(2);
  snapshot("wheels/pig-gift");
  expectServersChips();
  // The only silver hammer is spent, so another go is not offered until some are bought.
  EXPECT_FALSE(sees("again"));

  tapText("Thêm Búa");
  snapshot("wheels/hammer-shop");
  tapText("20.000Đ");
  type("cardPopup/pin", "0012345678");
  type("cardPopup/serial", "10004783347");
  tap("cardPopup/pay");
  acknowledge("Giao dịch thành công.");
  tapText("0.49$");
  tapWhenShown("sandboxStore/buy");
  acknowledge("Giao dịch thành công.");
  tap("hammerShop/close");
  tap("again");
  waitFor("again");
  // The two purchases bring four hammers, and the swing just made took one: 4 - 1 = 3.
  EXPECT_EQ(textOf("smash/hammers"), "3");

  // Leaving in mid-swing costs nothing.
  tap("again");
  advance(1);
  tap("smash/back");
  tap("iron/action");
  tapWhenShown("sandboxVideo/finish");
  advance(2);
  EXPECT_THAT(textsOf("pigs/hammers"), ElementsAre("1", "3", "0"));
  // Two pigs can be smashed, but only the first has the gold button.
  QStringList kinds;
  for (const Node& action : lookAll("pigs/action")) kinds << action.get("kind").toString();
  EXPECT_THAT(kinds, ElementsAre("gold", "green", "green"));
  // Three swings were started but only two reached the server; the one left halfway sent no
  // request, which is why the silver count is still 3.
  EXPECT_THAT(controls.requests("/event/pighammer"), SizeIs(2));
  expectServersChips();
}

}  // namespace
}  // namespace veska
