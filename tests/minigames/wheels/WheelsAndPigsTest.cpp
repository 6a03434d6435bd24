/*
 * Drives the card, special and free wheels and the pig-smashing event through taps and scripted
 * replies, and checks what the replies do to the player's chips, gold, gems and hammers. A test
 * gives http.reply() at a moment it chooses, so it can act while a request is pending;
 * http.answer() sets a reply ahead. The special wheel's answers are handed straight to
 * onStartWheelResponse(). Many cases are refusals, unreadable spins, repeats and late replies,
 * which must not pay, pay twice or reach the wrong window.
 */
#include "core/ui/SoundManager.h"
#include "engine/platform/SandboxStore.h"
#include "events/popup/PopupEventManager.h"
#include "minigames/piggy/EvenDapHeo.h"
#include "minigames/wheels/PopupCardWheelManager.h"
#include "minigames/wheels/PopupSpecialWheelManager.h"
#include "support/ScreenTest.h"
#include "support/ScriptedVideo.h"

namespace veska {
namespace {

using testing::ElementsAre;

class WheelScreens : public ScreenTest {
 protected:
  WheelScreens() { http.answer("/game/inappId", R"({"products": ["wheel_1"]})"); }
};

constexpr auto kData = "/event/data/cardwheel";
constexpr auto kSpin = "/event/cardwheel";

// Four slots and a price of 10 gold, sent as text; with no turns left a spin has to be paid for.
QByteArray cardWheelData(int turns) {
  return R"({"data": [1, 2, 3, 4], "gold": "10", "turn": )" + QByteArray::number(turns) + "}";
}

TEST_F(WheelScreens, EachWheelStopsWithinItsSlot) {
  // Compares angles without their whole turns; adding 360 makes a negative remainder positive. For
  // -3630 between -45 and -1: -3585 % 360 is -345, plus 360 is 15, which is within the width of
  // 44.
  const auto restsBetween = [](int target, int low, int high) {
    return ((target - low) % 360 + 360) % 360 <= high - low;
  };
  for (int draw = 0; draw < 100; ++draw) {
    // Ten full turns back and 6 to 31 degrees more. The draws are repeated because one angle would
    // prove little about a range.
    EXPECT_THAT(wheels::cardWheelTarget(9, 10), testing::AllOf(testing::Ge(-3631), testing::Le(-3606)));
    EXPECT_PRED3(restsBetween, wheels::freeWheelTarget(0), -45, -1);
    EXPECT_PRED3(restsBetween, wheels::specialWheelTarget(3), -66, -55);
  }
}

TEST_F(WheelScreens, TheCardWheelSpendsGoldOnlyOnAConfirmedAndGrantedSpin) {
  myInfo().GOLD = 10;
  open<PopupCardWheelManager>().Show();
  http.reply(kData, cardWheelData(1));
  frame();
  tap("start");
  tap("start");
  // Show() asked once and the first press asks again for fresh data; the second press adds no
  // request.
  EXPECT_EQ(http.count(kData), 2);
  // The turn shown before is gone, so the wheel has to ask for confirmation instead of spending
  // gold unasked.
  http.reply(kData, cardWheelData(0));
  frame();
  EXPECT_EQ(http.count(kSpin), 0);

  // An empty reply, a refusal, and an index of 5 on a wheel of four slots.
  for (const char* reply : {"", R"({"code": -1, "message": "Không"})", R"({"index": 5, "items": {"chip": 1}})"}) {
    tap("confirm/yes");
    http.reply(kData, cardWheelData(0));
    // The price is off by the time the data after the confirmation has come; a failed spin gives
    // it back.
    EXPECT_EQ(myInfo().GOLD, 0);
    http.reply(kSpin, reply);
    EXPECT_EQ(myInfo().GOLD, 10) << reply;
    EXPECT_EQ(myInfo().CHIP(), kChips);
    tap("start");
  }
}

TEST_F(WheelScreens, ACardWheelWithoutSlotsOrPriceNeverSpins) {
  myInfo().GOLD = 10;
  open<PopupCardWheelManager>().Show();
  // First no slots, then slots without a price: either is enough to refuse.
  for (const char* data : {R"({"data": [], "gold": "10", "turn": 1})", R"({"data": [1, 2], "turn": 0})"}) {
    http.reply(kData, data);
    frame();
    EXPECT_TRUE(sees("panel/notice")) << data;
    tap("start");
    tap("confirm/yes");
  }
  EXPECT_EQ(http.count(kSpin), 0);
  EXPECT_EQ(myInfo().GOLD, 10);
}

TEST_F(WheelScreens, TheSpecialWheelIsFreeAgainAfterARefusalOrAnUnreadableSpin) {
  auto& wheel = open<PopupSpecialWheelManager>();
  wheel.showPopupSpecWhell();
  frame();
  const auto spin = GamePacket("146").Put("rt", 1).Put("w", 3).Put("chip", Money{1});
  // The slot "wi" is missing, past the wheel at 40 and 18, or a text; the last reply is the
  // refusal that brings up the offer to buy turns. After each one the next pass must be able to
  // spin again.
  for (const GamePacket& reply : {spin, GamePacket(spin).Put("wi", 40), GamePacket(spin).Put("wi", 18),
                                  GamePacket(spin).Put("wi", QString("2")), GamePacket("146").Put("we", true)}) {
    server.forgetSent();
    sounds.played.clear();
    tap("spinWithChips");
    tap("spinWithChips");
    EXPECT_THAT(server.commands(), ElementsAre("146"));
    EXPECT_EQ(sounds.played.count(SoundManager::BUTTON_CLICK), 1) << "a press while the wheel turns makes no sound";
    wheel.onStartWheelResponse(reply);
    frame();
    tap("alerts/alert/ok");
    EXPECT_EQ(myInfo().CHIP(), kChips);
  }
  EXPECT_TRUE(sees("buyTurns"));
}

// The gems of a prize come on top of the reply's balance, so only the answer to a spin asked for may pay.
TEST_F(WheelScreens, TheSpecialWheelPaysEachPrizeOnceWhateverTheServerRepeats) {
  auto& wheel = open<PopupSpecialWheelManager>();
  wheel.showPopupSpecWhell();
  frame();
  const auto gems = GamePacket("146").Put("rt", 1).Put("wi", 2).Put("w", 0).Put("grw", 50);
  const auto card = GamePacket("146").Put("rt", 2).Put("wi", 3).Put("w", 0).Put("tc", QString("Viettel"));
  myInfo().GEM = 10;
  wheel.onStartWheelResponse(gems);
  advance(12);
  EXPECT_FALSE(sees("alerts/alert")) << "nothing was asked for";
  EXPECT_EQ(myInfo().GEM, 10);

  tap("spinWithChips");
  // The first reply starts the turn and the repeat a second later is ignored, so 10 gems become 60
  // and not 110.
  wheel.onStartWheelResponse(gems);
  advance(1);
  wheel.onStartWheelResponse(gems);
  advance(12);
  tap("alerts/alert/ok");
  // With the prize paid, a repeat and even a refusal find no pending spin and open nothing.
  wheel.onStartWheelResponse(gems);
  wheel.onStartWheelResponse(GamePacket("146").Put("we", true));
  advance(12);
  EXPECT_FALSE(sees("alerts/alert"));
  EXPECT_FALSE(sees("buyTurns"));
  EXPECT_EQ(myInfo().GEM, 60);

  tap("spinWithChips");
  wheel.onStartWheelResponse(card);
  advance(12);
  tap("alerts/alert/ok");
  wheel.onStartWheelResponse(card);
  advance(12);
  // The card counts as one unread message although its reply came twice.
  EXPECT_EQ(myInfo().UNREAD_INBOX, 1);
  EXPECT_THAT(server.requestsOf("146"), testing::SizeIs(2));
}

TEST_F(WheelScreens, TheFreeWheelPaysNothingForAnUnreadableSpinAndCanBeStartedAgain) {
  installRewardedVideo(std::make_shared<ScriptedVideo>());
  open<PopupEventManager>().Show();
  frame();
  tap("lucky");
  // Nothing at all, a refusal, an index of 9, and rewards without an index.
  for (const char* spin : {"", R"({"code": -1, "message": "Hết lượt"})", R"({"index": 9, "items": {"chip": 1}})",
                           R"({"items": {"chip": 1}, "rewards": {"type": "chip", "value": 1}})"}) {
    tap("freeWheel/start");
    http.reply("/event/requestadsfreewheel", R"({"status": 1, "adsk": "KEY"})");
    // The key given for the video is sent on with the request for the spin.
    EXPECT_EQ(http.last("/event/freewheelads").field("adsk"), "KEY");
    http.reply("/event/freewheelads", spin);
    frame();
    tap("freeWheel/alert/ok");
    EXPECT_EQ(myInfo().CHIP(), kChips) << spin;
  }
  EXPECT_EQ(http.count("/event/requestadsfreewheel"), 4);
  EXPECT_FALSE(log().join('\n').contains("KEY"));
}

TEST_F(WheelScreens, ASmashChangesOnlyItsOwnPigAndOnlyWhenItHasPaid) {
  open<EvenDapHeo>();
  http.reply("/event/pigdata", R"({"iron_hammer": 2, "silver_hammer": "5", "gold_hammer": 0})");
  frame();
  tap("iron/action");
  advance(1.5);
  http.reply("/event/pighammer", R"({"status": 0, "msg": "Đã đóng"})");
  frame();
  tap("alerts/alert/ok");
  EXPECT_EQ(myInfo().CHIP(), kChips);
  // A refused smash costs no hammer.
  EXPECT_EQ(textOf("smash/hammers"), "2");

  tap("again");
  advance(1.8);
  // Leaves the iron pig while its second smash is still unanswered; the reply then arrives with
  // the silver pig open.
  tap("smash/back");
  tap("silver/action");
  // The hammer count of 1 belongs to the iron pig, so silver keeps its 5. A "wheel" of "0" leaves
  // no turns to show.
  http.reply("/event/pighammer", R"({"id_heo": "1", "chip": 7, "wheel": "0", "hammer": 1, "final_chip": 5000007})");
  EXPECT_EQ(myInfo().CHIP(), kChips + 7);
  EXPECT_EQ(textOf("smash/hammers"), "5");
  EXPECT_FALSE(sees("gift/turns") || sees("gift/card") || sees("gift/border"));
  tap("smash/back");
  EXPECT_THAT(textsOf("pigs/hammers"), ElementsAre("1", "5", "0"));
}

TEST_F(WheelScreens, AWatchedVideoGivesAnIronHammerAndItsKeyIsNotLogged) {
  const std::shared_ptr<ScriptedVideo> video = std::make_shared<ScriptedVideo>();
  installRewardedVideo(video);
  open<EvenDapHeo>();
  http.reply("/event/pigdata", R"({"iron_hammer": 0, "silver_hammer": 0, "gold_hammer": 0})");
  frame();
  // A skipped video sends no reward request, though its key was already given.
  video->outcome = VideoOutcome::Skipped;
  tap("iron/action");
  http.reply("/event/requestadshammer", R"({"status": 1, "adsk": "KEY"})");
  tap("alerts/alert/ok");
  EXPECT_EQ(http.count("/event/rewardhammer"), 0);

  video->outcome = VideoOutcome::Completed;
  tap("iron/action");
  http.reply("/event/requestadshammer", R"({"status": 1, "adsk": "KEY"})");
  EXPECT_EQ(http.last("/event/rewardhammer").field("adsk"), "KEY");
  http.reply("/event/rewardhammer", R"({"status": 1, "iron_hammer": 1})");
  frame();
  EXPECT_THAT(textsOf("pigs/hammers"), ElementsAre("1", "0", "0"));
  EXPECT_EQ(textOf("iron/action"), "Đập Heo");
  EXPECT_FALSE(log().join('\n').contains("KEY"));
}

// One gold button: the first pig that has hammers to smash it. The other offers are green, but for the iron pig's
// video.
TEST_F(WheelScreens, OnlyTheFirstPigThatCanBeSmashedHasTheGoldButton) {
  // In the second case silver and gold both have a hammer, and silver, being first, takes the gold
  // button.
  const struct {
    const char* hammers;
    std::vector<QString> kinds;
  } cases[]{
      {R"({"iron_hammer": 2, "silver_hammer": 5, "gold_hammer": 0})", {"gold", "green", "green"}},
      {R"({"iron_hammer": 0, "silver_hammer": 1, "gold_hammer": 1})", {"plain", "gold", "green"}},
      {R"({"iron_hammer": 3, "silver_hammer": 0, "gold_hammer": 0})", {"gold", "green", "green"}},
      {R"({"iron_hammer": 0, "silver_hammer": 0, "gold_hammer": 0})", {"plain", "green", "green"}},
  };
  for (const auto& [hammers, kinds] : cases) {
    open<EvenDapHeo>();
    http.reply("/event/pigdata", hammers);
    frame();
    std::vector<QString> shown;
    for (const QString& pig : {"iron", "silver", "gold"}) shown.push_back(look(pig + "/action").get("kind").toString());
    EXPECT_EQ(shown, kinds) << hammers;
  }
}

// The reply comes after the silver shop has closed: with the gold shop open in its place, or with none.
TEST_F(WheelScreens, ALateHammerPurchaseCountsForTheKindItBought) {
  setAppStore(std::make_shared<SandboxStore>());
  http.answer("/game/inappId", R"({"products": ["silver_hammer_3", "gold_hammer_3"]})");
  // Three hammers for 0.99$; arg() puts the kind in place of %1, giving "r46.silver_hammer_3".
  const QByteArray shop =
      R"({"item": [{"price_vnd": "20000", "price_usd": "0.99", "turn": "3", "store_id": "r46.%1_3"}]})";
  for (const bool goldShopOpened : {true, false}) {
    const Node event = open<EvenDapHeo>().root;
    http.reply("/event/pigdata", R"({"iron_hammer": 0, "silver_hammer": 0, "gold_hammer": 0, "shop": [)" +
                                     QString(shop).arg("silver_hammer").toUtf8() + "," +
                                     QString(shop).arg("gold_hammer").toUtf8() + "]}");
    frame();
    tap("silver/action");
    tapText("0.99$");
    tap("sandboxStore/buy");
    EXPECT_EQ(http.last("/payment/hammer").field("product_id"), "r46.silver_hammer_3");
    tap("hammerShop/close");
    if (goldShopOpened) tap("gold/action");

    http.reply("/payment/hammer", R"({"status": 1, "msg": "Xong", "silver_hammer": 3})");
    frame();
    tap("alerts/alert/ok");
    // The bought silver hammers must not show in the gold shop.
    if (goldShopOpened) EXPECT_EQ(textOf("hammerShop/hammers"), "0");
    EXPECT_THAT(textsOf("pigs/hammers"), ElementsAre("0", "3", "0")) << goldShopOpened;
    EXPECT_EQ(look("silver/action").get("kind").toString(), "gold") << goldShopOpened;
    // The next pass opens a new event, and taps find buttons by name, so the old one has to go
    // first.
    event.destroy();
    frame();
  }
}

TEST_F(WheelScreens, ALatePosterGoesToTheEventThatAskedForIt) {
  constexpr auto kPoster = "/files/events/poster/piggy.png";
  open<PopupEventManager>().Show();
  frame();
  tap("piggy");
  // Moves to another event before the poster has come.
  tap("topup");
  http.reply(kPoster, pngFile());
  frame();
  EXPECT_FALSE(Picture(look("poster")).sprite());
  tap("piggy");
  EXPECT_TRUE(Picture(look("poster")).sprite());
  // Coming back shows the picture already fetched, without a second request.
  EXPECT_EQ(http.count(kPoster), 1);
}

}  // namespace
}  // namespace veska
