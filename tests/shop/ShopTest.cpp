/*
 * Drives the shop, its card forms and the event shop through simulated taps, with HTTP replies
 * supplied by hand and a sandbox store taking the payments. The fixture turns the card payments on
 * and prepares the product ids before a screen opens; a test then opens a screen, answers its
 * requests, taps on, and checks texts, request bodies, sounds and the player's balances. A reply
 * has to follow the step that sends its request, and the price list has to arrive before the shop
 * is shown. Pending purchases are followed through dictHisBuyInApp.
 */
#include "core/ui/SoundManager.h"
#include "engine/platform/SandboxStore.h"
#include "shop/catalogue/PaneEvenTaiXiu.h"
#include "shop/catalogue/PopupShopManager.h"
#include "shop/purchase/BuyTurnSpecialWheelByCard.h"
#include "shop/purchase/OvalaPurchasingHelper.h"
#include "shop/purchase/ProductIds.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::IsEmpty;

constexpr auto kProductIds = R"({"chips": ["com.k8w.dorvane.2"], "other": ["wheel_1"]})";
// Mixes good and broken packages. The chip count "5" is text but still a number, while "x" is not,
// so the 20000 card drops out; in-app package 1 has no android id and drops out too.
constexpr auto kChipPrices = R"({
  "card": {"a": {"50000": {"chip": "5"}, "10000": {"chip": 1}, "20000": {"chip": "x"}}, "b": {"500000": {"chip": 9}}},
  "inapp": {"1": {"chip": 7}, "2": {"chip": 100000, "android": "com.k8w.dorvane.2"}}})";

TEST(ShopPrices, ProductIdsGetTheEditionsCode) {
  // The prefix goes on each match, not just the first, and matching is case-sensitive: gem.1
  // changes, GEM.1 and a bare gem do not. The long package name is replaced whole, so its 5 ends
  // up in r46.gold.5.
  const std::pair<QString, QString> cases[] = {{"com.k8w.dorvane.5", "r46.gold.5"},
                                               {"gem.1 GEM.1 gem", "r46.gem.1 GEM.1 gem"},
                                               {"silver_hammer gold_hammer", "r46.silver_hammer r46.gold_hammer"},
                                               {"wheel_5 avoid_30 xam", "r46.wheel_5 r46.avoid_30 xam"}};
  for (const auto& [general, registered] : cases) EXPECT_EQ(ConvertPackageIAP(general), registered);
}

class ShopScreen : public ScreenTest {
 protected:
  // SMS is left unset here, so a test that wants it must switch it on before opening the shop.
  ShopScreen() {
    gameHelper().CardPayment = {.card = true, .cardMobi = true, .cardVina = true, .cardVietel = true};
    setAppStore(std::make_shared<SandboxStore>());
    http.answer("/game/inappId", kProductIds);
  }

  // The returned reference is valid only while the shop's root lives; a test that destroys the
  // root must not use it afterwards.
  PopupShopManager& openShop() {
    auto& shop = open<PopupShopManager>();
    http.reply("/game/paymentrate", kChipPrices);
    shop.Show(false);
    advance(0.1);
    return shop;
  }

  // Forgets earlier sounds first, so the count belongs to this tap alone; sounds other than the
  // button click are not counted.
  qsizetype clicks(const QString& path) {
    sounds.played.clear();
    tap(path);
    return sounds.played.count(SoundManager::BUTTON_CLICK);
  }

  // The defaults have seven digits because six are refused for either field. It stops at the pay
  // button: chip and wheel cards still need "send" on a confirmation, whereas hammers and sticks
  // are posted at once.
  void payWithCard(const QString& pin = "1234567", const QString& serial = "7654321") {
    frame();
    type("pin", pin);
    type("serial", serial);
    tap("pay");
  }
};

TEST_F(ShopScreen, OnlyARealPriceListIsKeptAndItsBrokenPackagesAreLeftOut) {
  // None of the three replies holds a price list: one is empty, one is not JSON, one is JSON
  // without packages. Each must leave the table unset.
  for (const char* reply : {"", "<html>502</html>", R"({"status": 0})"}) {
    PopupShopManager::requestPriceLists();
    http.reply("/game/paymentrate", reply);
    EXPECT_FALSE(priceLists().chips.table()) << reply;
  }
  openShop();
  EXPECT_THAT(textsOf("price"), ElementsAre("$ 1.99"));
  tap("byCard");
  EXPECT_THAT(textsOf("price"), ElementsAre("50.000", "10.000"));
}

// A card shows its face value and chips; the store and an SMS show their gold too, even none.
TEST_F(ShopScreen, OnlyTheStoreAndSmsShowTheirGold) {
  gameHelper().CardPayment.sms = true;
  auto& shop = open<PopupShopManager>();
  // The SMS list has a bare number, headline, beside its provider object; it must not turn into a
  // package, so one gold text is expected later.
  http.reply("/game/paymentrate", R"({
    "card": {"viettel": {"10000": {"chip": 12000, "gold": 7}}},
    "sms": {"headline": 8079, "viettel": {"20000": {"chip": 22000, "gold": 0, "sms": "NAP"}}},
    "inapp": {"1": {"chip": 30000, "gold": 2000, "android": "a.1"}, "2": {"chip": 40000, "gold": 0, "android": "a.2"}}})");
  shop.Show(false);
  advance(0.1);
  EXPECT_THAT(textsOf("products/gold"), ElementsAre("2.000", "0"));
  tap("byCard");
  EXPECT_THAT(textsOf("cardValues/price"), ElementsAre("10.000"));
  EXPECT_THAT(textsOf("cardValues/amount"), ElementsAre("12.000"));
  EXPECT_FALSE(sees("cardValues/goldLine"));
  tap("bySms");
  EXPECT_THAT(textsOf("smsPackages/gold"), ElementsAre("0"));
}

TEST_F(ShopScreen, ThePaymentCheckOpensTheWaysToPay) {
  gameHelper().EnablePayment = false;
  // The chained assignment makes both values true, and with payment disabled the ways to pay stay
  // hidden until the check answers with payment_status 1.
  gameHelper().VersionPayment = myInfo().PC_VERSION = true;
  openShop();
  EXPECT_FALSE(sees("ways"));
  http.reply("/users/checkpayment/", R"({"payment_status": 1})");
  EXPECT_TRUE(sees("byCard") && sees("cardPanel"));
  EXPECT_FALSE(sees("byStore") || sees("bySms"));
}

TEST_F(ShopScreen, ACardIsCheckedAndNoBadReplyChangesTheBalanceOrLeavesTheOverlay) {
  // With these two providers off, the card goes out as vinaphone without a provider being tapped.
  gameHelper().dicConfig["Mobifone"] = "0";
  gameHelper().CardPayment.cardVietel = false;
  openShop();
  tap("byCard");
  payWithCard("123456");
  EXPECT_EQ(textOf("warning"), "Mã nạp thẻ không hợp lệ!");
  payWithCard("1234567", "123456");
  EXPECT_EQ(textOf("warning"), "Mã serial không hợp lệ!");

  // The third reply carries chips but a failed status, the fourth a good status but chips that are
  // no number; neither may touch the balance.
  for (const char* reply : {"", "<html>", R"({"status": 0, "msg": "Sai", "items": {"chip": 1}})",
                            R"({"status": 1, "msg": "Xong", "items": {"chip": "x"}})"}) {
    payWithCard("0034567");
    tap("send");
    EXPECT_TRUE(sees("processing"));
    http.reply("/payment/cardcharging2", reply);
    EXPECT_NE(textOf("cardReply/text"), "");
    tap("cardReply/ok");
    EXPECT_EQ(myInfo().CHIP(), kChips) << reply;
  }
  // The code keeps its leading zeros, so it has to travel as text: read as a number, 0034567 would
  // become 34567.
  EXPECT_EQ(http.last("/payment/cardcharging2").body, "cardprice=10000&cardtype=vinaphone&code=0034567&serial=7654321");
}

// A way to pay, a package on sale, the payment history and a sent card click; the currency tabs, the card's
// face values, the card forms and every way back from a card are quiet.
TEST_F(ShopScreen, OnlyTheStepsThatSaySoClick) {
  // A count cannot be negative, so -1 marks a step that is tapped just to move on.
  constexpr int kNotCounted = -1;
  const auto expectClicks = [this](std::initializer_list<std::pair<const char*, int>> taps) {
    for (const auto& [path, heard] : taps) {
      const auto count = clicks(path);
      if (heard != kNotCounted) EXPECT_EQ(count, heard) << path;
    }
  };
  const auto typeCard = [this] { type("pin", "1234567"), type("serial", "7654321"); };
  PopupShopManager& shop = openShop();
  shop.Init({}, {});
  expectClicks(
      {{"gemTab", 0}, {"chipTab", 0}, {"products/package", 1}, {"sandboxStore/cancel", kNotCounted}, {"byCard", 1}});
  // This fills the form in the card panel; the second filling is for the popup that a face value
  // opens. Once that popup is closed, the plain "pay" relies on the values typed here.
  typeCard();
  expectClicks({{"cardValues/package", 0}});
  typeCard();
  expectClicks({{"cardPopup/panel/pay", 0},
                {"cardConfirmation/back", 0},
                {"cardPopup/panel/close", 0},
                {"pay", 0},
                {"cardConfirmation/send", 1}});
  http.reply("/payment/cardcharging2", R"({"status": 0, "msg": "Sai"})");
  expectClicks({{"cardReply/ok", kNotCounted},
                {"panel/history", 1},
                {"cardTab", 1},
                {"storeTab", 1},
                {"paymentHistory/close", 1},
                {"panel/close", 1}});
  shop.Init({}, {}, false);
  shop.Show(false);
  EXPECT_EQ(clicks("panel/close"), 0) << "a host whose back only hides the shop";
}

TEST_F(ShopScreen, APurchaseIsCreditedAfterItsShopHasGone) {
  PopupShopManager& shop = openShop();
  tapText("$ 1.99");
  // The shop goes while the store's dialog is still open, so the credit cannot depend on the
  // shop's window. The purchase stays recorded until the server's reply settles it.
  shop.root.destroy();
  tap("sandboxStore/buy");
  EXPECT_EQ(gameHelper().dictHisBuyInApp.size(), 1);
  // The chips sit two levels deep and come as text; nine billion does not fit in 32 bits, so the
  // whole path must keep 64.
  http.reply("/payment/inapp", R"({"status": 1, "msg": "Xong", "items": {"items": {"chip": "9000000000"}}})");
  EXPECT_EQ(myInfo().CHIP(), 9'000'000'000);
  EXPECT_TRUE(gameHelper().dictHisBuyInApp.empty());
  EXPECT_TRUE(seesText("Xong"));
}

TEST_F(ShopScreen, AnEarlyPurchaseWaitsForTheStoreAndOneThatNobodyTakesIsDeliveredAgain) {
  auto& store = OvalaPurchasingHelper::Instance();
  QStringList delivered;
  const auto note = [&](const QString& id, const QString&, bool) { delivered << id; };
  auto screen = std::make_unique<Owner>();
  // Both purchases are asked for before the product ids are requested, so they have to wait; the
  // later one, the wheel, is what the store finally offers.
  store.OnPurchaseClicked("r46.gold.2", {screen.get(), note});
  store.OnPurchaseClicked("r46.wheel_1", {screen.get(), note});
  store.CallServiceGetProductInAppId();
  advance(0.3);
  EXPECT_FALSE(sees("sandboxStore"));
  advance(0.4);
  // Destroying the owner cuts its callback off, so the bought item stays undelivered until someone
  // asks for it again.
  screen.reset();
  tap("sandboxStore/buy");
  EXPECT_THAT(delivered, IsEmpty());

  // The two requests bring one delivery between them, and no new dialog, because the item is
  // already paid for.
  for (const char* id : {"wheel_1", "r46.wheel_1"}) store.OnPurchaseClicked(id, {&store, note});
  EXPECT_THAT(delivered, ElementsAre("r46.wheel_1"));
  EXPECT_FALSE(sees("sandboxStore"));
}

TEST_F(ShopScreen, WithoutAStoreThePurchaseFails) {
  setAppStore(std::make_shared<Store>());
  openShop();
  tapText("$ 1.99");
  EXPECT_TRUE(seesText(kPurchaseFailed));
}

TEST_F(ShopScreen, TheCardPopupBuysHammersAndSticks) {
  auto& popup = open<PopupCardControll>();
  std::vector<int> hammers;
  popup.hammersBought = {&popup, [&](int kind, int count) { hammers = {kind, count}; }};
  popup.Init("50000", CardPurpose::GoldHammer);
  payWithCard();
  EXPECT_EQ(http.last("/payment/hammercard").field("hammer_type"), "gold_hammer");
  http.reply("/payment/hammercard", R"({"status": 1, "msg": "Xong", "items": {"gold_hammer": 4}})");
  // The callback gets 3 as the kind for a gold hammer, and the count from the reply.
  EXPECT_THAT(hammers, ElementsAre(3, 4));
  tap("alert/ok");
  EXPECT_FALSE(sees("cardPopup"));

  popup.Init("20000", CardPurpose::FortuneSticks);
  payWithCard();
  // This reply has no msg, and the popup closes without an alert to confirm, unlike the hammer
  // purchase above.
  http.reply("/payment/xamcard", R"({"status": 1, "items": {"xam": 6}})");
  EXPECT_EQ(myInfo().XAM_BOI_TOAN, 6);
  EXPECT_FALSE(sees("cardPopup"));
}

TEST_F(ShopScreen, WheelTurnsAreConfirmedAndStored) {
  open<BuyTurnSpecialWheelByCard>(stage().sceneLayer(), Label(), std::vector<Node>());
  // The failed round comes first, which shows that the same window can sell again afterwards; the
  // second status is the text "1" and must count as success.
  for (const auto& [reply, message] :
       {std::pair{"", kPurchaseFailed}, {R"({"status": "1", "items": {"wheel": 5}})", kPurchaseSucceeded}}) {
    frame();
    tap("card50000");
    payWithCard();
    EXPECT_EQ(textOf("cardConfirmation/price"), "50.000 Đ");
    sounds.played.clear();
    tap("send");
    EXPECT_THAT(sounds.played, IsEmpty()) << "the wheel's confirmation is quiet";
    http.reply("/payment/wheelcard", reply);
    EXPECT_TRUE(seesText(message));
    tap("alert/ok");
  }
  EXPECT_EQ(myInfo().SPEC_WHEEL, 5);
}

TEST_F(ShopScreen, TheEventShopSellsRegisteredProductsWithoutAPendingRecord) {
  open<PaneEvenTaiXiu>();
  http.reply("/game/paymentrate", kChipPrices);
  advance(11);
  tap("refresh");
  EXPECT_EQ(lookAll("leaders/name").size(), 9U);
  snapshot("shop/event-panel");
  tap("topUp");
  advance(0.1);
  tapText("$ 1.99");
  tap("sandboxStore/buy");
  // The price list names com.k8w.dorvane.2, but the server must be told the registered id. No
  // record is kept here, unlike a purchase from the main shop.
  EXPECT_EQ(http.last("/payment/inapp").field("product_id"), "r46.gold.2");
  EXPECT_TRUE(gameHelper().dictHisBuyInApp.empty());
}

}  // namespace
}  // namespace veska
