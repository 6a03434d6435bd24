/*
 * Plays the timed event room, from its waiting lobby through the shop and the dice game to the
 * ranking, and then the news and the event winners. The tests steer the event on the server
 * through its end time and fixed dice, and follow event chips and points, which are kept apart
 * from the ordinary chips. The dice game needs a running event and bought chips, so
 * enterAsParticipant sets up both before a test taps join.
 */
#include "core/state/DataHelper.h"
#include "events/room/EventRecords.h"
#include "standin/events/EventRoom.h"
#include "support/Journey.h"

namespace veska {
namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

class JourneyEventsRoom : public Journey {
 protected:
  // From home, with the event running: buys the first pack in the store.
  void enterAsParticipant() {
    // Set before signing in, so that the lobby shows an event already running, with ten minutes
    // left for the whole test.
    event.endIn(10 * 60);
    reachHome();
    tap("eventRoom");
    waitForText("Đang Mở Sẽ Kết Thúc Trong");
    tap("openShop");
    waitFor("shop/inStore");
    tap(lookAll("shop/inStore").front());
    tapWhenShown("sandboxStore/buy");
    acknowledge("Bạn nhận được 100.000 chip sự kiện.");
    tap("shop/close");
    waitForText("100K");
    advance(0.5);
  }

  // Refers to the server's own event room, so endIn acts on the event that the client is in.
  standin::EventRoom& event = server.feature<standin::EventRoom>();
};

TEST_F(JourneyEventsRoom, JoiningWaitsForTheStartAndAPackBoughtByCard) {
  reachHome();
  tap("eventRoom");
  waitForText("Bắt Đầu Trong");
  snapshot("events/lobby-before-start");
  tap("join");
  acknowledge("Event Chưa Tới Giờ Bắt Đầu!");

  // Waits for the opening that the server plans by itself, with five seconds to spare, because
  // this test does not set the time.
  waitForText("Đang Bắt Đầu!", standin::EventRoom::kFirstOpening + 5);
  tap("join");
  acknowledge("Bạn Vui Lòng Mua Điểm Để Chơi Event!");
  // The refusal comes from the client: without event chips no request to join goes out.
  EXPECT_THAT(controls.commands("jge"), IsEmpty());

  tap("openShop");
  waitFor("shop/byCard");
  advance(0.5);
  snapshot("events/shop");
  tap(lookAll("shop/byCard").at(1));
  type("cardPopup/pin", "1234567");
  type("cardPopup/serial", "10004783347");
  tap("cardPopup/pay");
  acknowledge("Bạn nhận được 250.000 chip sự kiện.");
  EXPECT_THAT(controls.commands("gei"), SizeIs(1));
  tap("shop/close");
  waitForText("250K");
  advance(0.5);
  EXPECT_EQ(myInfo().CHIP_EVENT, 250'000);
  snapshot("events/lobby-joined");
  EXPECT_THAT(controls.errors, IsEmpty());
}

TEST_F(JourneyEventsRoom, AStakeWinsEventChipsAndPoints) {
  // 6 + 5 + 6 = 17, a high sum, so the stake on tai wins.
  controls.fix("luckyDice", {6, 5, 6});
  enterAsParticipant();
  tap("join");
  waitFor("diceGame/timeRing");
  for (const char* button : {"diceGame/tai/choose", "diceGame/add50K", "diceGame/bet"}) tap(button);
  advance(1);
  EXPECT_EQ(textOf("diceGame/tai/own"), "$50.000");
  // The pack's 100,000 less the stake of 50,000.
  EXPECT_EQ(myInfo().CHIP_EVENT, 50'000);
  snapshot("events/dice-betting");

  // The throw comes after the betting time, so the limit is that time plus ten seconds.
  waitFor("diceGame/tai/effect", standin::LuckyRoom::kBettingTime + 10);
  waitForText("+$100.000");
  advance(1);
  snapshot("events/dice-win");
  // The win returns 100,000, stake included: 50,000 + 100,000 = 150,000. The 1,500 points show as
  // 1,5K in the lobby.
  EXPECT_EQ(myInfo().CHIP_EVENT, 150'000);
  EXPECT_EQ(myInfo().POINT_EVENT, 1500);
  EXPECT_EQ(textOf("diceGame/chips"), "150K");

  tap("diceGame/leave");
  waitFor("waiting/join");
  waitForText("150K");
  EXPECT_EQ(textOf("waiting/points"), "1,5K");
  EXPECT_THAT(controls.errors, IsEmpty());
}

TEST_F(JourneyEventsRoom, TheEndClosesTheDiceGameAfterItsThrow) {
  enterAsParticipant();
  tap("join");
  waitFor("diceGame/timeRing");
  for (const char* button : {"diceGame/xiu/choose", "diceGame/add10K", "diceGame/bet"}) tap(button);
  advance(1);

  // The end comes two seconds into the throw, and stakes close before it.
  const int toThrow = textOf("diceGame/countdown/time").toInt();
  // Leaves room for the steps before the throw. It also catches a countdown that is no number,
  // since toInt then gives 0.
  ASSERT_GT(toThrow, 10);
  // With 12 seconds to the throw the event ends in 14. After the 2.5 seconds below there are still
  // 9.5 to the throw, yet stakes are refused already.
  event.endIn(toThrow + 2);
  advance(2.5);
  for (const char* button : {"diceGame/add10K", "diceGame/bet"}) tap(button);
  EXPECT_EQ(textOf("diceGame/alertLine"), "Event đã kết thúc bạn không thể cược tiếp!");
  // Just the first stake was sent. The client turns the late one down itself.
  EXPECT_THAT(controls.commands("30"), SizeIs(1));

  waitFor("diceGame/dice", toThrow);
  // Three seconds after the dice appear the end has passed, yet the game stays open with its leave
  // button. It closes when the notice is acknowledged.
  advance(3);
  snapshot("events/dice-ending");
  EXPECT_TRUE(sees("diceGame/leave"));
  acknowledge(kEventEndedText);
  EXPECT_TRUE(sees("waiting/join"));
  waitForText("Bắt Đầu Trong");

  tap("openRanking");
  waitFor("ranking/username");
  EXPECT_THAT(textsOf("ranking/username"), Contains(player.name));
  snapshot("events/ranking");
  tap("ranking/close");
  tap("waiting/back");
  waitForScene("HomeSceneV2");
  EXPECT_THAT(controls.errors, IsEmpty());
}

using JourneyEventsNews = Journey;

// The first half needs a fresh arrival at home: the flag is reset, and the event room serves as a
// way out and back. The news then opens without a tap and sets the flag to 1.
TEST_F(JourneyEventsNews, TheNewsComesByItselfAndTheEventsShowTheirWinners) {
  reachHome();
  // The news waits for a visit of home that comes early in the run.
  dataHelper().FIST_NEW = 0;
  tap("eventRoom");
  waitForText("Bắt Đầu Trong");
  tap("waiting/back");
  waitForScene("HomeSceneV2");
  dismissNotices();
  waitFor("news/link", 10);
  EXPECT_EQ(dataHelper().FIST_NEW, 1);
  // Each item loads its own content, so the sign must be gone before the link is tapped, here and
  // again after next.
  EXPECT_TRUE(eventually([this] { return !sees("news/loading"); }));
  advance(0.3);
  snapshot("events/news");
  tap("news/link");
  tap("news/next");
  EXPECT_TRUE(eventually([this] { return !sees("news/loading"); }));
  tap("news/link");
  // The link was tapped on both items, but a single address was opened.
  EXPECT_THAT(links->opened, ElementsAre(server.web.address("/news/0")));
  tap("news/close");
  advance(0.5);
  EXPECT_FALSE(sees("news"));

  tapInMenu("eventNews");
  waitFor("eventNews/rules");
  // The event shown first has no winners to open yet. The one chosen below has them, and a prize
  // in chips in place of gems.
  EXPECT_FALSE(look("eventNews/openWinners").get("enabled").toBool());
  EXPECT_EQ(textOf("eventNews/gemPrize/amount"), "200");
  snapshot("events/event-news");
  tapText("Cao thủ Tiến lên");
  EXPECT_EQ(textOf("eventNews/chipPrize/amount"), "3B");
  EXPECT_FALSE(sees("eventNews/gemPrize"));
  tap("eventNews/openWinners");
  waitFor("winners/name");
  EXPECT_THAT(textsOf("winners/name"), ElementsAre("Phương Thảo", "Gia Huy", "Mỹ Lan"));
  snapshot("events/event-winners");
  tap("winners/close");
  tap("eventNews/panel/close");
  EXPECT_FALSE(sees("eventNews"));
  EXPECT_THAT(controls.errors, IsEmpty());
}

}  // namespace
}  // namespace veska
