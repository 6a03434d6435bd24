/*
 * Exercises the places where chips, gems and goods change hands: gifts, exchanges, rewards, the
 * safe box, loans and orders. Most tests open a popup, answer its requests with scripted HTTP
 * bodies or room packets, and then look at the alert, the requests sent and the stored balances.
 * The common thread is that a refused or broken reply changes no balance and leaves the player
 * able to try again. Gift terms and exchange rates are checked directly, without a screen.
 */
#include "core/state/DataHelper.h"
#include "core/text/ConstText.h"
#include "core/ui/SoundManager.h"
#include "shop/bank/SafeBoxPopup.h"
#include "shop/bank/VayNoController.h"
#include "shop/exchange/ChipToGemController.h"
#include "shop/exchange/GiftTerms.h"
#include "shop/exchange/PopupExchangeManager.h"
#include "shop/goods/ShopPhongThuy.h"
#include "shop/rewards/AlertPromotion.h"
#include "shop/rewards/GiftCode.h"
#include "shop/rewards/PopupFirstTimePurchase.h"
#include "shop/rewards/PopupNapTichLuy.h"
#include "shop/rewards/VideoAdsManager.h"
#include "support/ScreenTest.h"
#include "support/ScriptedVideo.h"

namespace veska {
namespace {

using testing::ElementsAre;

// An empty body, a page that is not JSON, an object with no fields, and a success that says
// nothing more. The last shows that a status of 1 alone is not enough where a balance is expected.
constexpr const char* kBrokenReplies[] = {"", "<html>502</html>", "{}", R"({"status":1})"};
// The keys are deliberately out of order, as the cards keep the order written here: 50000 is card
// 0, 10000 card 1 and 900000 card 2.
constexpr auto kRates =
    R"({"gold_to_card":{"provider":["viettel","mobifone"],"rate":{"50000":60,"10000":12,"900000":999}},
                            "vip_exchange_card":[10000,50000],"gold_to_chip":{"5":500,"1":100}})";

TEST(GiftTerms, TheFirstBrokenRuleIsNamed) {
  // Most rows break several rules at once, and the objection shows which is checked first: name,
  // balance, VIP level, least amount, limit, what is left, and last the message. The edges are
  // allowed: 110 - 10 leaves exactly 100 and passes on to the message, while 109 - 10 = 99 does
  // not, and a gift of 50 equals its limit.
  const struct {
    GiftCurrency currency;
    Money balance, limit;
    MoneyGift gift;
    QString objection;
  } cases[] = {
      {GiftCurrency::Chip, 0, 0, {"", 0, ""}, "Vui Lòng Nhập Chính Xác Tên Người Được Tặng!"},
      {GiftCurrency::Chip, 99, 0, {"Lan", 0, ""}, "Số Chip Của Bạn Phải Lớn Hơn 100 Mới Có Thể Chuyển Được!"},
      {GiftCurrency::Gem, 100, 0, {"Lan", 0, ""}, "Bạn Phải Đạt Vip 1 Trở Lên Mới Có Thể Tặng Gem Được!"},
      {GiftCurrency::Chip, 500, 50, {"Lan", 9, ""}, "Số Chip Tặng Phải Lớn Hơn 10 !"},
      {GiftCurrency::Gem, 500, 50, {"Lan", 51, ""}, "Vượt Hạn Mức Cho Phép. Số Gem Tặng Của Bạn Phải Thấp Hơn 50 !"},
      {GiftCurrency::Gem, 109, 50, {"Lan", 10, ""}, "Số Gem Còn Lại Của Bạn Sau Khi Chuyển Phải Lớn Hơn 100 !"},
      {GiftCurrency::Chip, 110, 50, {"Lan", 10, ""}, "Bạn Chưa Nhập Nội Dung Tặng!"},
      {GiftCurrency::Chip, 150, 50, {"Lan", 50, "Chào"}, ""},
  };
  for (const auto& each : cases) {
    const GiftTerms terms{.currency = each.currency, .minBalance = 100, .min_transfer = 10, .limit = each.limit};
    EXPECT_EQ(terms.objectionTo(each.gift, each.balance), each.objection);
  }
}

TEST(ExchangeRateTable, ALockNamesTheLowestLevelThatAllowsTheCard) {
  ExchangeRateTable rates;
  rates.update(JSONNode::Parse(kRates));
  // VIP 1 allows cards up to 10000 and VIP 2 up to 50000, so card 0 names level 2 and card 1 level
  // 1. No level listed reaches 900000; for VIP 1 and 99 its lock names 3, one past the last.
  const struct {
    int card, vipLevel;
    std::optional<int> lock;
  } cases[] = {{0, 0, 2}, {0, 1, 2}, {0, 2, {}}, {1, 0, 1}, {1, 1, {}}, {2, 0, {}}, {2, 1, 3}, {2, 99, 3}};
  for (const auto& [card, vipLevel, lock] : cases)
    EXPECT_EQ(rates.lockOfCard(card, vipLevel), lock) << card << vipLevel;
}

class MoneyServices : public ScreenTest {
 protected:
  // The video is declared further down but is initialised before this body runs, so it exists when
  // it is installed.
  MoneyServices() { installRewardedVideo(video); }

  // Lets a frame pass after the reply, so that the popup has dealt with it before the test looks.
  void reply(const QString& path, const QByteArray& body) {
    http.reply(path, body);
    frame();
  }

  // How many clicks a tap on the path, or on the label with the text, makes.
  qsizetype clicks(const QString& path) {
    // Forgets earlier sounds, so that only this tap is counted.
    sounds.played.clear();
    tap(path);
    return sounds.played.count(SoundManager::BUTTON_CLICK);
  }
  qsizetype clicksOnText(const QString& text) {
    sounds.played.clear();
    tapText(text);
    return sounds.played.count(SoundManager::BUTTON_CLICK);
  }

  // The shared alert's text; it is closed.
  QString takeAlert() {
    const QString text = textOf("alerts/alert/text");
    tap("alerts/alert/ok");
    return text;
  }

  // Shared with the code that plays videos, so a test can still set the outcome and read what was
  // shown.
  const std::shared_ptr<ScriptedVideo> video = std::make_shared<ScriptedVideo>();
};

TEST_F(MoneyServices, ARefusedTierCanBeClaimedAgainUnlessItWasPaidBefore) {
  open<PopupNapTichLuy>();
  reply("/users/getpaymentaccumulation",
        R"({"status":"1","total":"50","receive_index":[1],"config":[{"total":50},{"total":51}]})");
  EXPECT_FALSE(sees("claimed"));
  // A known number of spins, so that a reply taken by mistake would be noticed.
  myInfo().SPEC_WHEEL = 2;
  // After each of the first four replies the claim must still be there to tap again. The fourth
  // has spins but no chips and is not taken in part. Only -2, for a tier that was paid before,
  // turns the button into the claimed mark.
  for (const char* refusal :
       {R"({"status":-4})", "", R"({"status":1})", R"({"status":1,"final":{"wheel":9}})", R"({"status":-2})"}) {
    tap("claim");
    reply("/users/receiveaccumulation", refusal);
    takeAlert();
  }
  EXPECT_FALSE(sees("claim"));
  EXPECT_TRUE(sees("claimed"));
  EXPECT_EQ(myInfo().CHIP(), kChips);
  EXPECT_EQ(myInfo().SPEC_WHEEL, 2);
}

TEST_F(MoneyServices, AClaimIsStoredAfterItsPopupHasClosed) {
  open<PopupNapTichLuy>();
  reply("/users/getpaymentaccumulation", R"({"status":1,"total":50,"config":[{"total":50}]})");
  tap("claim");
  // The popup closes while its request is still out, so the reply has to be stored without it.
  tap("topUpTiers/close");
  reply("/users/receiveaccumulation", R"({"status":1,"final":{"chip":6000000,"wheel":4}})");
  // The values under "final" are new totals, not amounts to add.
  EXPECT_EQ(myInfo().CHIP(), 6'000'000);
  EXPECT_EQ(myInfo().SPEC_WHEEL, 4);
}

// Only closing the tiers clicks; a claim, the first-purchase offer and the promotion are quiet.
TEST_F(MoneyServices, TheRewardsClickOnlyToCloseTheTiers) {
  open<PopupNapTichLuy>();
  reply("/users/getpaymentaccumulation", R"({"status":1,"total":50,"config":[{"total":50}]})");
  EXPECT_EQ(clicks("claim"), 0);
  EXPECT_EQ(clicks("topUpTiers/close"), 1);

  for (const char* path : {"firstPurchase/buy", "firstPurchase/close"}) {
    // Opened afresh for each button, so that both are tapped on a popup that has just been shown.
    open<PopupFirstTimePurchase>().Show({});
    EXPECT_EQ(clicks(path), 0) << path;
  }
  for (const char* path : {"promotion/buy", "promotion/close"}) {
    open<AlertPromotion>();
    EXPECT_EQ(clicks(path), 0) << path;
  }
}

TEST_F(MoneyServices, AVideoThatIsNotCompletedPaysNothingAndCanBeTriedAgain) {
  http.answer("/users/requestads", R"({"status":1,"amax":5,"asc":0,"adsk":"KEY"})");
  open(GameScene::HomeSceneV2);
  tap("freeChips");
  for (const VideoOutcome outcome : {VideoOutcome::Skipped, VideoOutcome::Undetermined, VideoOutcome::Failed}) {
    video->outcome = outcome;
    tap("watch");
    takeAlert();
    // The waiting sign must go after each failure, or the next round could not tap watch again.
    EXPECT_FALSE(sees("videoReward/waiting"));
  }
  EXPECT_EQ(http.count("/users/rewardads"), 0);

  video->outcome = VideoOutcome::Completed;
  tap("watch");
  // With "asc" equal to "amax" no views are left today, so no countdown is shown although the
  // reply carries a value for "adsd".
  reply("/users/rewardads", R"({"status":1,"amax":5,"asc":5,"adsd":9,"chip":5000100})");
  EXPECT_TRUE(seesText("Bạn đã hết lượt xem hôm nay"));
  EXPECT_FALSE(sees("countdown"));
  // The value of "adsk" must never be written to the log.
  EXPECT_FALSE(log().join('\n').contains("KEY"));
}

TEST_F(MoneyServices, TheGlobalVideoFallsBackOnce) {
  video->outcome = VideoOutcome::Undetermined;
  VideoAdsManager::Instance().ShowAds();
  reply("/users/requestglobalads", R"({"status":1,"adsk":"KEY"})");
  // An undetermined outcome leads to one more try with a second placement. When that fails too, no
  // reward is asked for.
  EXPECT_THAT(video->shown, ElementsAre("Rewarded_Android", "video"));
  EXPECT_EQ(http.count("/users/rewardglobalads"), 0);
}

TEST_F(MoneyServices, AnExchangeIsSentOnceAndABrokenReplyChangesNothing) {
  gameHelper().EnableExchange = true;
  auto& popup = open<PopupExchangeManager>();
  // The callback is meant for a successful exchange, so any call of it fails the test.
  popup.Init({&popup, [](const QString&) { ADD_FAILURE() << "reported as a success"; }}, {});
  popup.Show();
  reply("/game/exchange", kRates);
  tapText("Mobifone");
  snapshot("shop/exchange-cards");
  // Each broken reply ends one exchange, after which the next can be sent, so the count of
  // requests grows by one per round.
  for (int sent = 1; const char* broken : kBrokenReplies) {
    tapText("50.000");
    tap("yes");
    // While the first request is out, a second yes must not send another, and tapping a different
    // row must not open a new question.
    tap("yes");
    tap("no");
    tapText("10.000");
    EXPECT_FALSE(sees("confirm"));
    EXPECT_EQ(http.count("/event/exchangecard"), sent++);
    // The carrier tapped before the loop stays chosen from one exchange to the next.
    EXPECT_EQ(http.last("/event/exchangecard").body, "provider=mobifone&amount=50000");
    reply("/event/exchangecard", broken);
    EXPECT_TRUE(sees("noticeText"));
    advance(3.1);
    EXPECT_FALSE(sees("noticeText"));
  }
  EXPECT_EQ(myInfo().CHIP(), kChips);
}

// The exchange clicks for its tabs, carriers and rows, not for its back button.
TEST_F(MoneyServices, TheExchangeLeavesQuietly) {
  gameHelper().EnableExchange = true;
  auto& popup = open<PopupExchangeManager>();
  popup.Init({}, {});
  popup.Show();
  reply("/game/exchange", kRates);
  EXPECT_EQ(clicks("chipTab"), 1);
  EXPECT_EQ(clicks("cardTab"), 1);
  EXPECT_EQ(clicksOnText("Mobifone"), 1);
  EXPECT_EQ(clicksOnText("50.000"), 1);
  // Closes the question that the row opened, so that the back button can be reached.
  tap("no");
  EXPECT_EQ(clicks("goldExchange/panel/close"), 0);
}

TEST_F(MoneyServices, AGiftCodeNeedsARealReply) {
  open<GiftCode>().Show();
  type("code", "TET");
  for (const char* broken : kBrokenReplies) {
    tap("redeem");
    reply("/event/giftcode", broken);
    EXPECT_EQ(takeAlert(), ConstText::ErrorConnectionLow);
  }
  EXPECT_EQ(myInfo().CHIP(), kChips);

  // The code is typed only once and is still there after the failed attempts.
  tap("redeem");
  // A real reply is known by its balance, as it carries no status. No chips were received, so the
  // alert names only the three spins.
  reply("/event/giftcode", R"({"chip":5000000,"chip_receive":0,"wheel_receive":3})");
  advance(2.1);
  EXPECT_EQ(takeAlert(), "Bạn vừa nhận được 3 vòng quay đặc biệt");
}

TEST_F(MoneyServices, GemsAreClampedWithoutTheFeeAndNeverByAZeroRate) {
  open(GameScene::ChipToGemScene);
  // More than a 32-bit integer can hold. No rate is known yet, so the amount cannot be converted
  // and nothing may be sent.
  type("gemsWanted", "9999999999");
  tap("convert");
  takeAlert();
  EXPECT_EQ(http.count("/userinfo/chiptogem"), 0);

  // The balance of 5000000 at a rate of 1000000 pays for 5 gems, and the request is cut to that
  // number. The fee of 10 percent is left out of the cut and appears only in the cost: 5M + 0.5M =
  // 5,5M.
  reply("/userinfo/init", R"({"chip_to_gem_fee":10,"chip_to_gem_rate":1000000})");
  tap("convert");
  EXPECT_EQ(textOf("cost"), "5,5M");
  EXPECT_EQ(http.last("/userinfo/chiptogem").field("gem"), "5");
}

TEST_F(MoneyServices, TheSafeBoxStaysShutBelowItsVipLevelAndOnABrokenReply) {
  open<SafeBoxPopup>();
  reply("/userbank/getinfo", R"({"status":"-2","vip_required":3})");
  EXPECT_EQ(takeAlert(), "Bạn cần đạt VIP 3 để mở Két!");
  // A value other than zero, so that a broken reply that resets the box would show up at the end.
  myInfo().CHIPBANK = 700;
  QList<QByteArray> broken(std::begin(kBrokenReplies), std::end(kBrokenReplies));
  // Open, but without a box balance that can be read.
  broken << R"({"status":"1","chip":"5000000"})" << R"({"status":"1","chip":"5000000","bank":"x"})"
         << R"({"status":"1","chip":"5000000","bank":"-5"})";
  for (const QByteArray& text : broken) {
    open<SafeBoxPopup>();
    reply("/userbank/getinfo", text);
    takeAlert();
    EXPECT_FALSE(sees("safeBoxPopup")) << text.toStdString();
  }
  EXPECT_EQ(myInfo().CHIP(), kChips);
  EXPECT_EQ(myInfo().CHIPBANK, 700);
}

// The safe box's tabs are buttons, and click like them.
TEST_F(MoneyServices, TheSafeBoxTabsClick) {
  open<SafeBoxPopup>();
  // The tabs are there only once the box has opened, which takes a complete reply.
  reply("/userbank/getinfo", R"({"status":"1","chip":"5000000","bank":"0","turn":"5"})");
  for (const char* tab : {"depositTab", "withdrawTab"}) EXPECT_EQ(clicks(tab), 1) << tab;
}

TEST_F(MoneyServices, ANewSecretIsOnlyTakenOnARealReplyAndThenTheBoxIsAskedAgain) {
  open<SafeBoxPopup>();
  // Status -1 means that no secret has been set, and the popup shows the page for creating one.
  reply("/userbank/getinfo", R"({"status":"-1"})");
  type("newSecret", "0420");
  type("repeatedSecret", "0420");
  type("safeBox/email", "minh@example.com");
  // The bare status of 1 is missing from this list because here it is the real success, as the
  // reply further down shows.
  for (const char* broken : {"", "<html>502</html>", "{}"}) {
    tap("create");
    reply("/userbank/createsecret", broken);
    EXPECT_EQ(takeAlert(), ConstText::ErrorConnectionLow);
    EXPECT_TRUE(sees("secretPage"));
  }
  // The failed attempts have not asked for the box again; only the success below does.
  EXPECT_EQ(http.count("/userbank/getinfo"), 1);
  tap("create");
  reply("/userbank/createsecret", R"({"status":"1"})");
  reply("/userbank/getinfo", R"({"status":"1","chip":"5000000","bank":"0","turn":"5"})");
  EXPECT_FALSE(sees("secretPage"));
  EXPECT_EQ(textOf("turns"), "Bạn còn 5 lượt giao dịch trong ngày!");
}

TEST_F(MoneyServices, AtATableAWithdrawalGoesToTheRoomAndTheLastTurnIsAnnounced) {
  // Being at a table changes the way a withdrawal takes: it goes out as a packet to room 40
  // instead of an HTTP request.
  server.join({.id = 40, .name = "table", .isGame = true});
  open<SafeBoxPopup>();
  reply("/userbank/getinfo", R"({"status":"1","chip":"5000000","bank":"900","turn":"1"})");
  tap("forgot");
  reply("/userbank/forgotSecret", "");
  EXPECT_EQ(takeAlert(), ConstText::ErrorConnectionLow);

  type("amount", "700");
  type("secret", "0012");
  tap("withdraw");
  // The secret is sent as text, so its leading zeros survive.
  EXPECT_EQ(lastSent(), GamePacket("withdrawBank").Put("secret", "0012").Put("chip", Money{700}));
  EXPECT_EQ(server.lastRequest().roomId, 40);
  // A success without balances changes nothing.
  push(GamePacket("withdrawBank").Put("status", 1));
  takeAlert();
  EXPECT_EQ(myInfo().CHIP(), kChips);

  // The box held 900 and gives up 700, which leaves 200. As no turn remains, the alert speaks of
  // that instead.
  push(GamePacket("withdrawBank").Put("status", 1).Put("chip", kChips + 700).Put("bank", Money{200}).Put("turn", 0));
  EXPECT_TRUE(takeAlert().startsWith("Số lượt giao dịch trog ngày đã hết"));
  EXPECT_EQ(myInfo().CHIPBANK, 200);
}

TEST_F(MoneyServices, ALoanIsCapped) {
  open<VayNoController>();
  tap("borrow");
  // Ten taps on the last amount button bring the loan to its cap. The 10K after that are refused,
  // and the amount at the cap is what gets sent.
  for (int taps = 0; taps < 10; ++taps) tap(lookAll("amountButton").back());
  tapText("+10K");
  EXPECT_EQ(takeAlert(), "Số Chip Vượt Mức Quy Định");
  tap("amountForm/ok");
  EXPECT_EQ(lastSent(), GamePacket("credit_Borrow").Put("chipborrow", Money{100'000'000'000}));
}

// A failed download is tried again at the next opening; a picture that came is not.
TEST_F(MoneyServices, TheGoodsPicturesAreDownloadedOnce) {
  const QByteArray goods = R"({"status":1,"data":[{"_id":{"$id":"a"},"image":"a.png"},{"_id":{"$id":"b"},
      "image":"b.png"}]})";
  open<ShopPhongThuy>();
  reply("/event/shopitems", goods);
  reply("/files/shop/a.png", pngFile());
  http.fail("/files/shop/b.png");
  tap("catalogue/close");

  open<ShopPhongThuy>();
  // The goods are listed again at each opening, but of their pictures only the failed one is asked
  // for a second time.
  reply("/event/shopitems", goods);
  EXPECT_EQ(http.count("/files/shop/a.png"), 1);
  EXPECT_EQ(http.count("/files/shop/b.png"), 2);
  // The first picture is on show without a new download.
  EXPECT_FALSE(Picture(lookAll("catalogue/wares/picture").front()).sprite().image().isNull());
}

TEST_F(MoneyServices, AnOrderIsCheckedAndARefusalIsShownPlainly) {
  open<ShopPhongThuy>();
  // A quantity of null counts as none in stock.
  reply("/event/shopitems", R"({"status":1,"data":[{"_id":{"$id":"a"},"price":2000000,"qty":null}]})");
  EXPECT_EQ(textOf("stock"), "Còn 0 Mẫu");
  tap("buy");
  // The balance is 5000000 and the price 2000000: three cost 6000000 and are too many, while two
  // cost 4000000 and lead on to the missing name.
  const std::pair<QString, QString> checks[] = {
      {"0", "Số Lượng Mua Ít Nhất Là 1"}, {"3", "Bạn Không Đủ Chip Để Mua"}, {"2", "Bạn Chưa Nhập Tên"}};
  for (const auto& [quantity, objection] : checks) {
    type("quantity", quantity);
    tap("order");
    EXPECT_EQ(takeAlert(), objection);
  }
  for (const QString field : {"name", "phone", "house", "street", "ward", "district", "city"}) {
    type("orderForm/" + field, "1");
  }
  tap("order");
  reply("/event/buyshopitem", R"({"status":0,"msg":"H\u1ebft h\u00e0ng","chip":1})");
  EXPECT_EQ(takeAlert(), "Hết hàng");
  EXPECT_EQ(myInfo().CHIP(), kChips);
}

}  // namespace
}  // namespace veska
