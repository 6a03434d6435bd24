/*
 * Buys chips and gems by card, store and SMS, and checks that each payment is credited once. The
 * fixture's helpers fill in the popups, and the tests compare the balance with the one noted
 * before paying. Popups stack up: an alert about a new VIP level covers the reply to a card, so
 * the order of dismissals matters. The tests also check that card and purchase details stay out of
 * the log and that the card's numbers are not stored in readable form.
 */
#include "core/text/Utilities.h"
#include "core/ui/Scenes.h"
#include "support/TableJourney.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::SizeIs;

class JourneyShopTopUp : public TableJourney {
 protected:
  // Needs the card page open and returns with the reply still showing, so the caller can look at
  // what lies over it before tapping cardReply/ok.
  void payByCard(const QString& price, const QString& pin) {
    tapText(price);
    type("cardPopup/pin", pin);
    type("cardPopup/serial", "10004783347");
    snapshot("shop/card-popup");
    tap("cardPopup/pay");
    snapshot("shop/card-confirmation");
    tap("cardConfirmation/send");
    waitFor("cardReply/ok");
  }

  // Confirms the purchase and dismisses one alert. If the purchase also raises the VIP level, a
  // second alert is left to the caller.
  void buyInStore(const QString& price) {
    tapText(price);
    snapshot("shop/sandbox-store");
    tap("sandboxStore/buy");
    dismissAlert();
  }

  void dismissAlert() {
    waitFor("shopPopup/alert/ok");
    tap("shopPopup/alert/ok");
  }

  void openShop(const QString& button = "shop") {
    tap(button);
    advance(0.2);
  }
};

TEST_F(JourneyShopTopUp, ACardPaysOnceAndShowsInTheHistory) {
  player.setVipLevel(2);
  reachHome();
  const Money before = player.chip;
  // Sets the promotion in the client before the shop opens; the value 2 appears as X2.
  myInfo().PROMOTION_IN_APP = JSONNode::Parse(R"({"value": 2})");
  platform().preferences->setInteger("isShowed", 1);
  openShop();
  EXPECT_EQ(textOf("multiplier"), "X2");
  snapshot("shop/store");
  tap("byCard");
  snapshot("shop/cards");
  EXPECT_EQ(textsOf("bonus").at(1), "+84.000");
  payByCard("20.000", "0012345678");
  tap("cardReply/ok");
  EXPECT_EQ(myInfo().CHIP(), before + 2'184'000);
  // The total counts the card's face value, not the chips it brought.
  EXPECT_EQ(player.section("payments")["total"], 20'000);

  // The same PIN and serial once more, typed on the page itself instead of the popup. The refusal
  // must leave the balance as it was.
  type("pin", "0012345678");
  type("serial", "10004783347");
  tap("pay");
  tap("cardConfirmation/send");
  waitForText("thẻ đã được sử dụng");
  tap("cardReply/ok");
  EXPECT_EQ(player.chip, before + 2'184'000);

  tap("history");
  tap("cardTab");
  // Only the last three digits stay visible: the ten-digit PIN becomes seven stars and 678, the
  // eleven-digit serial eight stars and 347.
  waitForText("Pin:*******678\nSeri:********347");
  EXPECT_THAT(textsOf("cards/price"), ElementsAre("10000", "20000"));
  snapshot("shop/card-history");
  tap("paymentHistory/close");
  tap("shopPopup/close");
  EXPECT_EQ(textOf("header/chips"), Utilities::GetStringMoneyByLong(player.chip));
  EXPECT_FALSE(log().join('\n').contains("0012345678"));
  const std::string kept = player.section("payments").dump();
  EXPECT_EQ(kept.find("0012345678"), std::string::npos) << "the stand-in keeps no PIN in the clear";
  EXPECT_EQ(kept.find("10004783347"), std::string::npos);

  tap("topUpRewards");
  waitFor("tiers/claim");
  tap("tiers/claim");
  waitFor("tiers/claimed");
  // The claimed tier adds 200,000 to the earlier gain of 2,184,000.
  EXPECT_EQ(myInfo().CHIP(), before + 2'384'000);
}

// The reply tells no level, only the VIP points collected: the client finds the level in the VIP table.
TEST_F(JourneyShopTopUp, ACardThatRaisesTheVipLevelOpensWhatTheLevelAllows) {
  reachHome();
  ASSERT_EQ(textOf("header/vip"), "VIP 0");
  openShop();
  tap("byCard");
  payByCard("500.000", "0098765432");
  EXPECT_TRUE(seesText("Chúc mừng bạn đã lên VIP 4!"));
  // The VIP alert lies over the card's reply and goes first.
  dismissAlert();
  tap("cardReply/ok");
  tap("shopPopup/close");
  EXPECT_EQ(textOf("header/vip"), "VIP 4");
  EXPECT_EQ(myInfo().MY_VIP_COLLECT, player.vipCollect);

  // Table chat asks for VIP 3, so a message that appears at the seat shows that the client applies
  // the new level without a new sign-in.
  createTable("tlmn", "TLMNScene");
  tap("openChat");
  type("tableChat/input", "xin chào");
  tap("tableChat/send");
  waitFor("seat0/speech");
  EXPECT_EQ(textOf("seat0/speech"), "xin chào");
  EXPECT_FALSE(seesText("Bạn Phải Đạt Vip 3 Mới Có Thể Dùng Tính Năng Này"));
}

TEST_F(JourneyShopTopUp, ARefusedStoreReportIsSentAgainFromTheHistoryInALaterScene) {
  reachHome();
  const Money before = player.chip;
  openShop();
  for (const char* price : {"$ 0.99", "$ 4.99"}) {
    // Set anew for each purchase. No later step lifts the refusal, yet a repeated report succeeds,
    // so one setting covers one report.
    controls.fix("storeReport", 0);
    buyInStore(price);
  }
  EXPECT_EQ(myInfo().CHIP(), before);
  tap("shopPopup/close");
  tap("tlmn");
  waitForScene(sceneName(GameScene::WaitingRoom));
  advance(1);

  openShop("header/buyChips");
  tap("history");
  snapshot("shop/pending");
  for (const char* answer : {"Nạp thành công", "đã được ghi nhận"}) {
    tap(lookAll("reportAgain").front());
    waitForText(answer);
    tap("alert/ok");
  }
  // Two answers arrived, but just one payment was credited.
  EXPECT_EQ(myInfo().CHIP(), before + 2'000'000);
  tap("paymentHistory/close");
  // Reopening the history rebuilds its list, in which the $ 4.99 purchase is still waiting.
  tap("history");
  EXPECT_THAT(textsOf("pending/price"), ElementsAre("$ 4.99"));
  EXPECT_FALSE(log().join('\n').contains("sandbox."));
}

TEST_F(JourneyShopTopUp, GemsByStoreAndCardAndChipsBySms) {
  reachHome();
  const Money before = player.gem;
  openShop("header/buyGems");
  snapshot("shop/gems");
  tapText("$ 1.99");
  tap("sandboxStore/cancel");
  // A cancelled purchase must not be reported to the server at all.
  EXPECT_THAT(controls.requests("/payment/geminapp"), SizeIs(0));
  buyInStore("$ 1.99");
  EXPECT_TRUE(seesText("lên VIP 2"));
  dismissAlert();
  EXPECT_EQ(gameHelper().IsUpgradeVip, "");
  tap("byCard");
  payByCard("10.000", "7654321");
  tap("cardReply/ok");
  // The 52 gems are the store purchase and the card together.
  EXPECT_EQ(myInfo().GEM, before + 52);

  tap("chipTab");
  // Clears the sounds of the earlier steps, so the count of 2 covers just the two taps that
  // follow.
  sounds().played.clear();
  tap("bySms");
  tapText("Mobifone");
  EXPECT_EQ(sounds().played.count("Sounds/Common/Click"), 2)
      << "the way to pay and the carrier click as they are chosen";
  snapshot("shop/sms");
  tapText("20.000");
  EXPECT_EQ(textOf("confirm/text"), "VESKA MOBIFONE NAP20<br>gửi 9999");
  tap("confirm/yes");
  // The confirmation's text becomes the link: 9999 is the recipient, and the spaces of the message
  // are written as %20.
  EXPECT_THAT(links->opened, ElementsAre("sms:9999?&body=VESKA%20MOBIFONE%20NAP20"));
}

}  // namespace
}  // namespace veska
