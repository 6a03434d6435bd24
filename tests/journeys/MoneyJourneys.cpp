/*
 * Follows chips, gems and gold through rewards, the safe box, loans, gifts and the shops. The
 * usual pattern is to note the balance after reaching home, make a deal on the screen, close its
 * notice and compare the new balance with the old one. expectChips() compares the server's account
 * with the client's copy, and expectHeaderChips() also looks at the header, so it needs the home
 * screen in view. Amounts in a test add up from the same starting balance, so a step put in
 * between shifts the later ones.
 */
#include <QQuickItem>

#include "core/text/Utilities.h"
#include "standin/money/ChipRewards.h"
#include "support/Journey.h"

namespace veska {
namespace {

using standin::ChipRewards;
using testing::ElementsAre, testing::SizeIs;

class JourneyShopMoney : public Journey {
 protected:
  void expectChips(Money chips) {
    EXPECT_EQ(player.chip, chips);
    EXPECT_EQ(myInfo().CHIP(), chips);
  }

  void expectHeaderChips(Money chips) {
    // Gives the counter in the header time to arrive at the new amount before it is read.
    advance(2);
    expectChips(chips);
    EXPECT_EQ(textOf("header/chips"), Utilities::GetStringMoneyByLong(chips));
  }

  // Where a popup's title is drawn: the words that its label centres.
  QRectF titleWords(const QString& popup, const QString& title) {
    for (const Node& child : look(popup + "/dialog").children()) {
      if (child.get("text").toString() != title) continue;
      const QQuickItem& label = *child.item();
      const double width = label.property("contentWidth").toDouble();
      // The label is wider than its words, so the rectangle is narrowed to them: in a label 400
      // wide, words 100 wide start at (400 - 100) / 2 = 150. The result is in scene coordinates,
      // to be compared with other items.
      return label.mapRectToScene(QRectF((label.width() - width) / 2, 0, width, label.height()));
    }
    // Does not stop the test. The empty rectangle returned below intersects nothing, so this
    // failure is the one that tells of a missing title.
    ADD_FAILURE() << "no title " << title.toStdString();
    return {};
  }

  void watchVideo() {
    waitFor("sandboxVideo/finish");
    tap("sandboxVideo/finish");
  }
};

using JourneyCoreVideo = JourneyShopMoney;

TEST_F(JourneyCoreVideo, APlayerShortOfChipsWatchesAVideoAndIsPaidOnce) {
  player.chip = 400'000;
  // Marks today's gift as paid, so that it neither adds to the 400,000 chips nor puts its own
  // notice in the way.
  player.section("daily")["paidOn"] = server.clock.dateTime().date().toString(Qt::ISODate);
  launch();
  signIn(player.login, kPassword);
  waitFor("alerts/alert/video");
  snapshot("core/low-chips");
  tap("alerts/alert/video");
  waitFor("sandboxVideo");
  snapshot("core/video");
  watchVideo();
  acknowledge("Bạn nhận được 200000 chip");
  snapshot("shop/first-purchase");
  expectHeaderChips(400'000 + ChipRewards::kGlobalVideoReward);
  EXPECT_THAT(controls.requests("/users/requestglobalads"), SizeIs(1));
  EXPECT_THAT(controls.requests("/users/rewardglobalads"), SizeIs(1));
}

TEST_F(JourneyShopMoney, ThePromotionIsAnnouncedAndAReachedTierIsPaidOnce) {
  // Enough for two tiers. One is claimed below, and the other must still be open when the popup is
  // shown again.
  player.section("payments")["total"] = 70'000;
  controls.patch("/game/initv2", {{"promotion", {{"value", 2}}}});
  launch();
  signIn(player.login, kPassword);
  waitFor("promotion");
  EXPECT_EQ(textOf("promotion/value"), "X2");
  snapshot("shop/promotion");
  dismissNotices();

  const Money before = player.chip;
  tap("topUpRewards");
  waitForText("70.000");
  ASSERT_THAT(lookAll("tiers/claim"), SizeIs(2));
  tap(lookAll("tiers/claim").front());
  // The gift flies from its row to the chip counter, and rests there, clear of the title.
  const QRectF title = titleWords("topUpTiers", "Nạp tích lũy");
  ASSERT_TRUE(eventually([this] { return sees("topUpTiers/gift"); }));
  // Checked frame by frame until the gift is gone, as a touch of the title in passing would not
  // show in the end position. The item is looked up anew each time because it may have been
  // removed since.
  for (int step = 0; sees("topUpTiers/gift"); ++step) {
    const QQuickItem& gift = *look("topUpTiers/gift").item();
    ASSERT_FALSE(gift.mapRectToScene(gift.boundingRect()).intersects(title)) << "frame " << step;
    if (step == 6) snapshot("shop/top-up-tiers");
    if (step == 24) snapshot("shop/top-up-gift-landed");
    frame();
  }
  tap("topUpTiers/close");
  expectHeaderChips(before + 200'000);
  EXPECT_EQ(myInfo().SPEC_WHEEL, 1);

  tap("topUpRewards");
  waitFor("tiers/claimed");
  EXPECT_THAT(lookAll("tiers/claim"), SizeIs(1));
}

TEST_F(JourneyShopMoney, FreeChipsFromVideosAndAGiftCode) {
  reachHome();
  const Money before = player.chip;
  tap("freeChips");
  waitForText("Bạn còn 5 lượt xem");
  snapshot("shop/free-chips");
  tap("videoReward/watch");
  watchVideo();
  expectHeaderChips(before + 50'000);
  snapshot("shop/free-chips-wait");
  // The next video is open only after this wait, with two seconds to spare.
  advance(ChipRewards::kSecondsBetweenVideos + 2);
  tap("videoReward/watch");
  watchVideo();
  // The second video pays 75,000 after the first one's 50,000. The 200,000 from the menu's video
  // and the 500,000 from the code bring the sum to 825,000.
  expectHeaderChips(before + 125'000);
  tap("videoReward/close");
  snapshot("shop/free-chips-home");

  tapInMenu("video");
  watchVideo();
  acknowledge("Bạn nhận được 200000 chip");
  expectHeaderChips(before + 325'000);

  tapInMenu("giftCode");
  type("giftCodeForm/code", "VESKA");
  snapshot("shop/gift-code");
  tap("redeem");
  acknowledge("Bạn vừa nhận được 500000 chip và 3 vòng quay đặc biệt");
  // The same code again: refused, and the balance below must show a single payment.
  tap("redeem");
  acknowledge("Bạn đã dùng mã quà tặng này rồi");
  expectHeaderChips(before + 825'000);
}

TEST_F(JourneyShopMoney, TheSafeBoxKeepsChipsBehindItsSecret) {
  player.setVipLevel(2);
  reachHome();
  const Money before = player.chip;
  tap("header/profile");
  advance(0.5);
  tap("safeBoxTab");
  waitFor("newSecret");
  type("newSecret", "0420");
  type("repeatedSecret", "0420");
  type("safeBox/email", "minh@example.com");
  snapshot("shop/safe-box-secret");
  tap("safeBox/create");
  waitForText("Bạn còn 5 lượt giao dịch");

  tap("depositTab");
  tapText("+1M");
  tapText("+500K");
  snapshot("shop/safe-box-deposit");
  tap("deposit");
  acknowledge("Gửi chip thành công");
  expectChips(before - 1'500'000);

  tap("withdrawTab");
  tapText("+500K");
  type("safeBox/secret", "1111");
  snapshot("shop/safe-box-withdraw");
  tap("withdraw");
  acknowledge("Mật khẩu két không đúng");
  // Only the secret is typed again; the 500,000 chosen before the refusal still stands.
  type("safeBox/secret", "0420");
  tap("withdraw");
  acknowledge("Rút chip thành công");
  expectChips(before - 1'000'000);
  EXPECT_EQ(textOf("inBox"), "1M");
  // Of five turns the deposit and the good withdrawal took one each, and the refused one took
  // none.
  EXPECT_TRUE(seesText("Bạn còn 3 lượt giao dịch"));
}

TEST_F(JourneyShopMoney, ALoanIsTakenAndRepaidWithInterest) {
  reachHome();
  player.setVipLevel(1);  // by a top-up after the sign-in, which tells no level
  const Money before = player.chip;
  // Runs one deal on the open summary and closes its answer, so that the next can follow at once.
  const auto deal = [this](const QString& button, const QString& amount, const QString& answer) {
    tap(button);
    tapText(amount);
    snapshot("shop/loan-amount");
    tap("amountForm/ok");
    acknowledge(answer);
  };
  tapInMenu("loan");
  deal("borrow", "+10M", "Số chip vượt hạn mức vay");
  deal("borrow", "+1M", "Vay Thành Công");
  EXPECT_EQ(textOf("debt"), "1M");
  snapshot("shop/loan");
  // More is offered than is owed, and only the debt is taken: the 1,000,000 borrowed goes back
  // with 20,000 interest, which is 2 percent and the whole loss to the player.
  deal("repay", "+10M", "Trả Thành Công");
  EXPECT_EQ(player.chip, before - 20'000);

  tap("loans/openHistory");
  waitFor("entries/kind");
  // Newest first. The repayment is booked as two entries, principal and interest.
  EXPECT_THAT(textsOf("entries/kind"), ElementsAre("TRẢ NỢ GỐC", "TRẢ LÃI", "VAY"));
  snapshot("shop/loan-history");
  tap("history/close");
  const auto refreshes = controls.commands("122").size();
  tap("summary/close");
  advance(0.1);
  // Closing the summary asks the server for the player's figures once more, which brings the
  // header up to date.
  EXPECT_THAT(controls.commands("122"), SizeIs(refreshes + 1));
  expectHeaderChips(before - 20'000);
  EXPECT_EQ(textOf("header/vip"), "VIP 1") << "the level that the loans' summary told";
}

TEST_F(JourneyShopMoney, ChipsAndGemsAreGivenAndChipsBecomeGems) {
  standin::Account& lan = server.world.addAccount("Lan Anh Xinh");
  player.gem = 30;
  reachHome();
  const Money before = player.chip;
  // Chips and gems are given through a form of the same name, so the snapshot's name depends on
  // which screen is open.
  const auto give = [this](const QString& recipient, const QString& amount) {
    type("giftForm/recipient", recipient);
    type("giftForm/amount", amount);
    type("giftForm/message", "Chúc mừng sinh nhật!");
    snapshot(sees("gemGift") ? "shop/give-gems" : "shop/give-chips");
    tap("giftForm/send");
  };
  tap("giveChips");
  waitForText("5%");
  give("Không Ai", "1000000");
  // The refused gift takes no chips: after the good one below the balance is down by 1,000,000 and
  // no more.
  acknowledge("Không tìm thấy người nhận");
  give(lan.name, "1000000");
  acknowledge("Tặng Chip Thành Công");
  tap("back");
  waitForScene("HomeSceneV2");
  dismissNotices();
  expectHeaderChips(before - 1'000'000);

  tapInMenu("giveGems");
  waitForText("10%");
  give(lan.name, "10");
  acknowledge("Tặng Gem Thành Công");
  tap("gemGift/close");
  EXPECT_EQ(textOf("header/gems"), "20");
  const standin::Json& letters = lan.section("inbox").at("messages");
  // The fee comes out of the gift, not on top of it. Of 1,000,000 chips 5 percent is kept and
  // 950,000 arrive; of 10 gems 10 percent is kept and 9 arrive.
  EXPECT_EQ(letters.at(0).at("items").at("chip"), 950'000);
  EXPECT_EQ(letters.at(1).at("items").at("gem"), 9);

  tapInMenu("changeGem");
  waitForText("1Gem = 50.000 chip");
  type("gemsWanted", "20");
  // Here the fee is on top: 20 gems at 50,000 are 1,000,000, and 5 percent more makes 1,050,000.
  // With the chips given away earlier the balance is down by 2,050,000.
  EXPECT_EQ(textOf("cost"), "1,05M");
  snapshot("shop/chips-to-gems");
  tap("convert");
  acknowledge("Đổi Gem thành công!");
  expectChips(before - 2'050'000);
  EXPECT_EQ(myInfo().GEM, 40);
}

TEST_F(JourneyShopMoney, GoodsAreOrderedAndGoldBuysChips) {
  reachHome();
  const Money before = player.chip;
  tapInMenu("goodsShop");
  waitFor("wares/buy");
  advance(0.2);
  snapshot("shop/goods");
  tap(lookAll("wares/more").front());
  snapshot("shop/goods-details");
  tap("details/close");
  tap(lookAll("wares/buy").front());
  // A map runs through its keys in sorted order, so the fields are filled in from city to ward and
  // not as they are written here.
  const std::map<QString, QString> form{{"quantity", "2"}, {"name", "Lê Minh"},    {"phone", "0901234567"},
                                        {"house", "12"},   {"street", "Lê Lợi"},   {"ward", "Bến Nghé"},
                                        {"district", "1"}, {"city", "Hồ Chí Minh"}};
  for (const auto& [field, text] : form) type("orderForm/" + field, text);
  snapshot("shop/goods-order");
  tap("orderForm/order");
  acknowledge("Đặt Hàng Thành Công");
  // Two pieces at 1,200,000.
  expectChips(before - 2'400'000);
  tap("orderForm/close");
  tap("catalogue/openHistory");
  waitForText(
      "địa chỉ:Tên:Lê Minh, Điện thoại:0901234567, Số nhà:12, Đường:Lê Lợi, Phường:Bến Nghé, Quận:1, Thành Phố:Hồ");
  snapshot("shop/goods-history");
  tap("history/close");
  tap("catalogue/close");
  // The order sent the phone number to the server and the history showed it, but the log must not
  // have it.
  EXPECT_FALSE(log().join('\n').contains("0901234567"));

  tapInMenu("exchange");
  waitFor("cards/value");
  tap("chipTab");
  snapshot("shop/exchange");
  tapText("14M");
  tap("confirm/yes");
  waitForText("Bạn không đủ Gold");
  // Lets the refusal go away by itself before the next offer is tapped.
  advance(3.1);
  tapText("1,2M");
  tap("confirm/yes");
  waitForText("Đổi chip thành công!");
  // The goods took 2,400,000 and the gold brought 1,200,000 back.
  expectChips(before - 1'200'000);
  EXPECT_EQ(myInfo().GOLD, player.gold);
}

// The rates name the carriers, so the card tab is there; the card comes by letter.
TEST_F(JourneyShopMoney, GoldBuysAPhoneCardThatComesByLetter) {
  player.setVipLevel(1);
  reachHome();
  const Money gold = player.gold;
  tapInMenu("exchange");
  waitFor("cards/value");
  tap("chipTab");
  EXPECT_FALSE(sees("cards/value"));
  tap("cardTab");
  tapText("Mobifone");
  snapshot("shop/exchange-phone-cards");
  tapText("10.000");
  tap("confirm/yes");
  waitForText("Đổi thẻ thành công! Mã thẻ ở trong hộp thư.");
  // A card of 10,000 costs 12,000 in gold, taken on the server and matched by the client.
  EXPECT_EQ(player.gold, gold - 12'000);
  EXPECT_EQ(myInfo().GOLD, player.gold);
  // The letter just sent is the last in the inbox.
  EXPECT_EQ(player.section("inbox").at("messages").back().at("title"), "Thẻ cào mobifone");
}

}  // namespace
}  // namespace veska
