/*
 * Covers the event popups of the home scene: guesses and stakes on the gods of gamblers contest,
 * the arena with its opening time, and the choice of an event. Each test opens its popup from home
 * and ends by checking that no errors were collected or that the right seat was taken. Money is
 * followed from the server's account to the figures on screen, and seats are looked up in the
 * server's zone.
 */
#include "core/text/Utilities.h"
#include "standin/events/Guessing.h"
#include "standin/events/Tournaments.h"
#include "standin/rooms/common/Lobby.h"
#include "support/Journey.h"

namespace veska {
namespace {

using standin::Guessing;
using testing::ElementsAre;

class JourneyEventsGuess : public Journey {
 protected:
  // Popups move in and out for a moment. Waiting this long keeps a snapshot or the next tap from
  // meeting one halfway.
  static constexpr Seconds kPopupMotion = 0.5;

  // The comma runs tap first and advance after it, so the motion that the tap starts is over on
  // return.
  void tapAndWatch(const QString& path) { tap(path), advance(kPopupMotion); }
  void tapAndWatch(const Node& node) { tap(node), advance(kPopupMotion); }
};

TEST_F(JourneyEventsGuess, GuessTheWinnerAndStakeOnAMatch) {
  reachHome();
  const Money chips = player.chip;
  tapInMenu("godOfGamblers");
  waitForText("GIẢI ĐANG BẮT ĐẦU TỈ LỆ DỰ ĐOÁN LÀ x5");
  advance(kPopupMotion);
  snapshot("events/gods-competitors");

  tapAndWatch(lookAll("competitors/rows/guess").front());
  // The first button alone stays under the minimum and is refused. The amount is kept, so the
  // second button brings the guess to 1,1M, the minimum plus 100,000.
  tap(lookAll("guessPanel/add").at(0));
  tap("guessPanel/send");
  acknowledge("BẠN PHẢI DỰ ĐOÁN ÍT NHẤT LÀ 1MCHIP");
  tap(lookAll("guessPanel/add").at(1));
  snapshot("events/gods-guess");
  tap("guessPanel/send");
  acknowledge("DỰ ĐOÁN THÀNH CÔNG");
  const Money guessed = Guessing::kMinimumGuess + 100'000;
  EXPECT_EQ(player.chip, chips - guessed);
  EXPECT_EQ(myInfo().CHIP(), player.chip);
  waitForText(Utilities::GetStringMoneyByLongBigSmall(guessed));
  EXPECT_EQ(textsOf("competitors/rows/count").front(), "1");

  tapAndWatch("showHistory");
  waitFor("guessHistory/rows/ratio");
  EXPECT_THAT(textsOf("guessHistory/rows/stake"), ElementsAre("1,1M"));
  snapshot("events/gods-history");
  tap("guessHistory/close");

  tap("matchesTab");
  waitFor("matches/rows/bet1");
  // The first match has been decided.
  tap(lookAll("matches/rows/bet1").at(0));
  acknowledge("Cặp đấu đã có kết quả.");
  // lookAll runs through the buttons of all rows in one list, so index 4 already belongs to the
  // second match. Two taps of 100,000 make the 200,000 that its bet1 then stakes.
  for (int taps = 0; taps < 2; ++taps) tap(lookAll("matches/rows/add").at(4));
  tap(lookAll("matches/rows/bet1").at(1));
  acknowledge("Cược 200000 Thành Công");
  // Both stakes are gone from the account: 1,100,000 + 200,000 = 1,300,000 less than at the start.
  EXPECT_EQ(player.chip, chips - guessed - 200'000);
  waitForText("200K");
  snapshot("events/gods-matches");

  tap(lookAll("matches/rows/history1").at(1));
  waitFor("matchHistory/rows/winner");
  advance(kPopupMotion);
  EXPECT_THAT(textsOf("matchHistory/rows/winner"), ElementsAre("Chờ Kết Quả"));
  snapshot("events/gods-match-history");
  tap("matchHistory/close");
  tap("godOfGamblers/close");
  // Only the server's push tells home of the match stake.
  EXPECT_EQ(textOf("header/chips"), Utilities::GetStringMoneyByLong(player.chip));
  EXPECT_EQ(myInfo().CHIP(), player.chip);
  EXPECT_THAT(controls.errors, testing::IsEmpty());
}

class JourneyEventsTournament : public JourneyEventsGuess {};

// Begins before the opening on purpose: the first visit is refused with the opening time, and the
// menu counts down to it. The second visit comes after the notice that the arena is open.
TEST_F(JourneyEventsTournament, TheArenaOpensAndSeatsThePlayerUnderTheChosenCap) {
  reachHome();
  tapInMenu("tournament");
  acknowledge("Sự kiện chưa diễn ra, Đấu trường mở lúc");
  tap("expand");
  EXPECT_TRUE(sees("menu/tournamentClock/time"));
  snapshot("events/tournament-countdown");
  tap("menu/close");
  // The usual waiting time need not reach the opening, so the limit is set from the server's own
  // delay plus five seconds.
  waitForText("Đã đến giờ diễn ra sự kiện Đấu trường", standin::Tournaments::kOpensAfter + 5);
  advance(12);
  snapshot("events/tournament-opening");

  tapInMenu("tournament");
  waitFor("tournament/moneyWon");
  advance(kPopupMotion);
  snapshot("events/tournament-games");
  tap("tournament/moneyWon");
  tap("tournament/game6");
  waitFor("tournamentRoom/rows/name");
  EXPECT_EQ(textOf("tournamentRoom/game"), "Tiến Lên Đếm Lá");
  tap("weekTab");
  waitFor("tournamentRoom/rows/name");
  advance(kPopupMotion);
  snapshot("events/tournament-room");

  tapAndWatch("tournamentRoom/join");
  tapText("50.000");
  snapshot("events/tournament-cap");
  tap("betCap/join");
  waitForScene("TLMNScene");
  EXPECT_EQ(gameHelper().currentGid, 6);
  const standin::Player* me = server.zone.find(player);
  // find gives null for an account without a player in the zone, so this must stand before me is
  // used. Likewise the cast below gives null when the place is not a card table.
  ASSERT_TRUE(me && me->isInGame());
  const auto* table = dynamic_cast<const standin::CardTable*>(me->place());
  ASSERT_TRUE(table);
  // The chosen 50.000 is an upper limit, so a table with a smaller bet is right as well.
  EXPECT_LE(table->setup.bet, 50'000);
  EXPECT_EQ(table->setup.gameId, 6);
  EXPECT_THAT(controls.errors, testing::IsEmpty());
}

// Tài xỉu has no tables to choose from: the arena seats the player in its one room, which then answers the table.
TEST_F(JourneyEventsTournament, TheArenaSeatsThePlayerInTheTaiXiuRoom) {
  reachHome();
  advance(standin::Tournaments::kOpensAfter + 5);
  // The notice of the opening has come up meanwhile and would lie over the menu.
  dismissNotices();
  tapInMenu("tournament");
  waitFor("tournament/moneyWon");
  tap("tournament/moneyWon");
  tap("tournament/game3");
  waitFor("tournamentRoom/rows/name");
  // No cap is asked for here, unlike for the card games: joining leads straight to the scene.
  tapAndWatch("tournamentRoom/join");
  waitForScene("TaiXiuScene");
  waitFor("playerChips");
  advance(1);
  const standin::Player* me = server.zone.find(player);
  ASSERT_TRUE(me && me->place());
  EXPECT_EQ(me->place()->name, "taixiu");
  EXPECT_EQ(textOf("playerChips"), Utilities::GetStringMoneyByLongBigSmall(player.chip));
}

class JourneyEventsPopup : public JourneyEventsGuess {};

TEST_F(JourneyEventsPopup, ChooseAnEventAndGoBack) {
  reachHome();
  tap("events");
  tap("thumbnails/topup");
  advance(0.5);
  waitFor("actionPicture");
  // The node alone does not prove that the event's picture was loaded, so its sprite is checked.
  EXPECT_TRUE(Picture(look("poster")).sprite());
  snapshot("events/popup-topup");
  tap("eventsPopup/panel/close");
  // Closing the panel must lead back to a home scene that can be played from, shown here by its
  // quick play button.
  EXPECT_FALSE(sees("eventsPopup/panel"));
  EXPECT_TRUE(sees("quickGame"));
  EXPECT_THAT(controls.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace veska
