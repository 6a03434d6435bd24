/*
 * Checks the event's shop as opened from the event lobby, with a sandbox store for in-app
 * purchases and scripted replies for the rest. Opening the shop asks for the price list, whose
 * packs fill the rows; buying goes by card form or by store and is reported to the service. The
 * tests then watch the commands sent to the game server, where "gei" asks for the event and its
 * balances again.
 */
#include "core/ui/SoundManager.h"
#include "engine/platform/SandboxStore.h"
#include "shop/purchase/Purchases.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

// Pack n has n thousand chips, costs $n.99 in the store and a card of n10000 đ.
QByteArray priceList(int packs) {
  QStringList list;
  for (int pack = 1; pack <= packs; ++pack) {
    const QString n = QString::number(pack);
    // The numbers are joined as text: pack 2 gets the amount 2000, the store price 2.99 and the
    // card price 210000.
    list << R"({"inapp_id": "event_pack_)" + n + R"(", "amount": )" + n + R"(000, "inapp": )" + n + R"(.99, "card": )" +
                n + "10000}";
  }
  return ("[" + list.join(',') + "]").toUtf8();
}

class EventShopScreen : public ScreenTest {
 protected:
  EventShopScreen() {
    gameHelper().CardPayment = {.card = true, .cardMobi = true, .cardVina = true, .cardVietel = true};
    setAppStore(std::make_shared<SandboxStore>());
    http.answer("/game/inappId", R"({"products": ["event_pack_1"]})");
    open(GameScene::EventScene);
    server.join({.id = 30, .name = "event"});
    push(GamePacket("jelt"));
    // Entering the lobby has itself sent commands, "gei" among them. They are forgotten here so
    // that the tests see just what the shop causes.
    server.forgetSent();
  }

  void openShop(const QByteArray& reply) {
    tap("openShop");
    http.reply("/eventtop/paymentrate", reply);
    advance(0.4);
  }

  void closeShop() {
    tap("shop/close");
    advance(0.4);
  }

  void payByCard(const QString& pin) {
    type("cardPopup/pin", pin);
    type("cardPopup/serial", "7654321");
    tap("cardPopup/pay");
  }
};

// Packs beyond the rows are not on sale, and rows beyond the packs have been withdrawn.
// The event's shop says nothing of sounds: each of its buttons clicks, those of its card form too.
TEST_F(EventShopScreen, EveryButtonClicks) {
  gameHelper().EnablePayment = true;
  const auto clicks = [this](const char* path) {
    sounds.played.clear();
    tap(path);
    return sounds.played.count(SoundManager::BUTTON_CLICK);
  };
  EXPECT_EQ(clicks("openShop"), 1);
  http.reply("/eventtop/paymentrate", priceList(1));
  advance(0.4);
  // The order matters: paying with empty fields leaves the card form open, so its close button can
  // still be tapped, and the shop closes last.
  for (const char* path : {"byCard", "cardPopup/pay", "cardPopup/panel/close", "shop/close"}) {
    EXPECT_EQ(clicks(path), 1) << path;
  }
}

TEST_F(EventShopScreen, TheRowsFollowTheLatestPriceList) {
  // Six packs meet four rows, so the last two are left out. The later list of two packs must hide
  // the rows that the first one filled.
  openShop(priceList(6));
  EXPECT_THAT(textsOf("shop/amount"), ElementsAre("1000", "2000", "3000", "4000"));
  EXPECT_THAT(textsOf("shop/storePrice"), ElementsAre("1.99", "2.99", "3.99", "4.99"));
  EXPECT_THAT(textsOf("shop/cardPrice"), ElementsAre("110000", "210000", "310000", "410000"));
  closeShop();

  // Without payment the card buttons go, while the store buttons stay.
  gameHelper().EnablePayment = false;
  openShop(priceList(2));
  EXPECT_THAT(textsOf("shop/amount"), ElementsAre("1000", "2000"));
  EXPECT_THAT(lookAll("shop/inStore"), SizeIs(2));
  EXPECT_FALSE(sees("shop/byCard"));
}

TEST_F(EventShopScreen, AnUnreadablePriceListOpensNoShop) {
  for (const QByteArray& reply : {QByteArray(), QByteArray("<html>"), QByteArray(R"({"status": 0})")}) {
    openShop(reply);
    EXPECT_FALSE(sees("shop")) << reply.data();
    tap("alerts/alert/ok");
  }
}

// Any answer to a purchase, refusals too, may have changed the balances that the lobby shows.
TEST_F(EventShopScreen, ClosingAfterAnAnsweredCardPurchaseAsksForTheEventAgain) {
  openShop(priceList(1));
  closeShop();
  EXPECT_THAT(server.commands(), IsEmpty());

  openShop(priceList(1));
  // The form itself turns down the six-digit code, and does so again after being closed and
  // reopened. The same code with a seventh digit is sent, together with the pack's card price.
  for (int opening = 0; opening < 2; ++opening) {
    tap("shop/byCard");
    payByCard("123456");
    EXPECT_EQ(textOf("cardPopup/warning"), "Mã nạp thẻ không hợp lệ!");
    tap("cardPopup/close");
  }
  tap("shop/byCard");
  payByCard("1234567");
  EXPECT_EQ(http.last("/eventtop/cardcharging").body, "cardprice=110000&cardtype=mobifone&code=1234567&serial=7654321");
  EXPECT_TRUE(sees("cardPopup/processing"));
  http.reply("/eventtop/cardcharging", R"({"status": 0, "msg": "Thẻ đã được sử dụng"})");
  EXPECT_FALSE(sees("cardPopup"));
  EXPECT_EQ(textOf("alerts/alert/text"), "Thẻ đã được sử dụng");
  tap("alerts/alert/ok");

  closeShop();
  EXPECT_THAT(server.commands(), ElementsAre("gei"));
  // The first closing used up the need to ask again, so opening and closing once more without a
  // purchase must leave the single "gei".
  openShop(priceList(1));
  closeShop();
  EXPECT_THAT(server.commands(), ElementsAre("gei"));
}

TEST_F(EventShopScreen, AStorePurchaseIsReportedWithItsToken) {
  advance(1);
  openShop(priceList(1));
  tap("shop/inStore");
  tap("sandboxStore/buy");
  const SentRequest report = http.last("/eventtop/inapp");
  EXPECT_EQ(report.field("store"), "googleplay");
  EXPECT_EQ(report.field("product_id"), "event_pack_1");
  // The sandbox store makes up the token, so the test asks just that there is one.
  EXPECT_FALSE(report.field("purchase_token").isEmpty());
  http.reply("/eventtop/inapp", "");
  EXPECT_EQ(textOf("alerts/alert/text"), kPurchaseFailed);
}

// The shop may be closed while a purchase is on its way; its answer then asks for the balances itself.
TEST_F(EventShopScreen, APurchaseAnsweredAfterTheShopClosedAsksForTheEventAtOnce) {
  advance(1);
  openShop(priceList(1));
  tap("shop/inStore");
  tap("sandboxStore/buy");
  closeShop();
  // Closing sends nothing yet, because the purchase has no answer and the balances cannot have
  // changed by it.
  EXPECT_THAT(server.commands(), IsEmpty());

  http.reply("/eventtop/inapp", R"({"status": 1, "msg": "Mua thành công"})");
  EXPECT_EQ(textOf("alerts/alert/text"), "Mua thành công");
  EXPECT_THAT(server.commands(), ElementsAre("gei"));
  tap("alerts/alert/ok");
  // The answer has already asked for the event, so the next closing must not ask a second time.
  openShop(priceList(1));
  closeShop();
  EXPECT_THAT(server.commands(), ElementsAre("gei"));
}

}  // namespace
}  // namespace veska
