/*
 * Plays the tournament screen against a scripted server: a test pushes a reply, taps what it
 * shows, then checks the texts and the packets sent. The list reply's status governs the
 * competitors tab and its guess panel, while the matches tab has requests, stakes and histories of
 * its own. Opening the screen already sends the list request, so tests that count commands include
 * it or forget it first.
 */
#include "events/gods/ThanBaiDoanController.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::IsEmpty;

// Reaches the screen only through the min_betting of a list reply; the refusal shows it shortened,
// as 2M.
constexpr Money kMinimum = 2'000'000;

// A status of -1 marks the row as eliminated; the total of 1,500,000 is shown as 1,5M.
ParamObject competitor(const QString& id, int status = 0) {
  return ParamObject()
      .Put("id", id)
      .Put("username", "Thủ " + id)
      .Put("totalBetMoney", Money{1'500'000})
      .Put("totalBetTimes", 3)
      .Put("status", status);
}

// The winner is a player id, here "a" or "b"; an empty one leaves the match undecided.
ParamObject match(const QString& winner) {
  return ParamObject()
      .Put("id", "m1")
      .Put("player_1_id", "a")
      .Put("player_2_id", "b")
      .Put("player_1_name", "An")
      .Put("player_2_name", "Bình")
      .Put("totalBetPlayer1", Money{20'000})
      .Put("totalBetPlayer2", Money{0})
      .Put("time", "20:00 28/12")
      .Put("winner", winner);
}

class GodOfGamblers : public ScreenTest {
 protected:
  // The balance is set before the screen opens, and the frame lets it be built before a test looks
  // at it.
  GodOfGamblers() {
    myInfo().setCHIP(kChips);
    open<ThanBaiDoanController>();
    frame();
  }

  // Fields follow the status: ratio and minimum come only with 1, a message only outside 1 to 3.
  // Competitors are sent every time, so rows that stay hidden are the screen's choice.
  void list(int status, const ParamArray& competitors = ParamArray().Add(competitor("a")).Add(competitor("z", -1))) {
    GamePacket packet("godOfGamblerInit");
    packet.Put("status", status).Put("competitors", competitors);
    if (status == 1) packet.Put("win_ratio", 4).Put("min_betting", kMinimum);
    if (status < 1 || status > 3) packet.Put("msg", "Giải đã kết thúc");
    push(packet);
  }

  // Opens the panel from the first row, competitor "a", then taps the add buttons by index. Button
  // 0 adds 100K and button 1 adds 1M, so {0, 1, 0} makes 1,2M. A row must offer a guess, or
  // front() has nothing to return.
  void composeGuess(std::initializer_list<int> increments) {
    tap(lookAll("competitors/rows/guess").front());
    for (const int index : increments) tap(lookAll("guessPanel/add").at(index));
  }

  void listMatches(const QString& winner) {
    push(GamePacket("getMatchCompetitor").Put("matchcompetitors", ParamArray().Add(match(winner))));
  }
};

TEST_F(GodOfGamblers, TheStatusDecidesTheTitleAndWhetherGuessesAreTaken) {
  EXPECT_EQ(server.commands(), QStringList{"godOfGamblerInit"});
  list(1);
  EXPECT_EQ(textOf("status"), "GIẢI ĐANG BẮT ĐẦU TỈ LỆ DỰ ĐOÁN LÀ x4");
  EXPECT_THAT(textsOf("competitors/rows/name"), ElementsAre("Thủ a", "Thủ z"));
  EXPECT_THAT(textsOf("competitors/rows/total"), ElementsAre("1,5M", "1,5M"));
  EXPECT_EQ(lookAll("competitors/rows/eliminated").size(), 1u);
  // The eliminated competitor keeps its guess button too.
  EXPECT_EQ(lookAll("competitors/rows/guess").size(), 2u);

  // Without guessing, the minimum of before still holds.
  for (const auto& [status, title] :
       {std::pair<int, QString>{2, "GIẢI ĐÃ BẮT ĐẦU NGƯNG DỰ ĐOÁN"}, {3, "CHƯA TỚI THỜI GIAN DỰ ĐOÁN"}}) {
    list(status);
    EXPECT_EQ(textOf("status"), title);
    EXPECT_EQ(textsOf("competitors/rows/name").size(), 2);
    EXPECT_FALSE(sees("competitors/rows/guess"));
  }
  list(1);
  // One tap makes 1M, under the minimum of 2M, so the panel answers with the alert.
  composeGuess({1});
  tap("guessPanel/send");
  EXPECT_EQ(textOf("alerts/alert/text"), "BẠN PHẢI DỰ ĐOÁN ÍT NHẤT LÀ 2MCHIP");
}

TEST_F(GodOfGamblers, AClosedTournamentIsAnnouncedAndTheModuleGoesWithTheAlert) {
  list(-1);
  EXPECT_EQ(textOf("alerts/alert/text"), "Giải đã kết thúc");
  // The reply did carry two competitors, yet none is listed.
  EXPECT_FALSE(sees("competitors/rows/name"));
  tap("alerts/alert/ok");
  EXPECT_FALSE(sees("godOfGamblers"));
}

TEST_F(GodOfGamblers, AGuessOfTheMinimumIsSentAndItsBalanceWritten) {
  list(1);
  // Nine times 100K is 900K, still below the minimum: an alert comes and no request goes out.
  composeGuess({0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(textOf("guessPanel/stake"), "900K");
  tap("guessPanel/send");
  EXPECT_TRUE(server.requestsOf("guessGodOfGambler").empty());
  tap("alerts/alert/ok");
  // The refusal leaves the panel open, so it is closed by hand before the next guess.
  tap("guessPanel/close");

  composeGuess({0, 1, 0});
  // A reopened panel starts from zero; had the 900K been kept, this would read 2,1M.
  EXPECT_EQ(textOf("guessPanel/stake"), "1,2M");
  tap("guessPanel/close");
  // Twice 1M is exactly the minimum, which is accepted: the bound is inclusive.
  composeGuess({1, 1});
  tap("guessPanel/send");
  EXPECT_EQ(lastSent(), GamePacket("guessGodOfGambler").Put("competitor_id", "a").Put("betmoney", kMinimum));

  push(GamePacket("guessGodOfGambler").Put("status", 0).Put("msg", "Không đủ chip"));
  EXPECT_EQ(textOf("alerts/alert/text"), "Không đủ chip");
  // A failed guess keeps the panel open, and the success pushed next is what closes it.
  EXPECT_TRUE(sees("guessPanel/send"));
  // Cleared so that the commands checked below hold only the list request that a success sends.
  server.forgetSent();
  push(GamePacket("guessGodOfGambler").Put("status", 1).Put("chip", Money{3'000'000}));
  EXPECT_EQ(textOf("alerts/alert/text"), "DỰ ĐOÁN THÀNH CÔNG");
  EXPECT_EQ(myInfo().CHIP(), 3'000'000);
  EXPECT_FALSE(sees("guessPanel/send"));
  EXPECT_EQ(server.commands(), QStringList{"godOfGamblerInit"});
  // A success that names no balance changes none.
  push(GamePacket("guessGodOfGambler").Put("status", 1));
  EXPECT_EQ(myInfo().CHIP(), 3'000'000);
}

TEST_F(GodOfGamblers, BeforeAnyMinimumAnEmptyGuessIsSent) {
  // Neither of these statuses brings a minimum, and the list after them leaves it out as well, so
  // a stake of 0 passes the check.
  list(3);
  list(2);
  push(GamePacket("godOfGamblerInit")
           .Put("status", 1)
           .Put("win_ratio", 2)
           .Put("competitors", ParamArray().Add(competitor("a"))));
  // No increments: this only opens the panel.
  composeGuess({});
  EXPECT_EQ(textOf("guessPanel/stake"), "0");
  tap("guessPanel/send");
  EXPECT_EQ(lastSent().GetLong("betmoney"), 0);
}

TEST_F(GodOfGamblers, TheHistoryListsEachGuess) {
  tap("showHistory");
  EXPECT_EQ(server.commands().last(), "guessGodGamblerHistory");
  const ParamObject guess = ParamObject()
                                .Put("competitorname", "An")
                                .Put("betmoney", Money{5'000'000})
                                .Put("created_date", "28/12/2026 20:00")
                                .Put("win_ratio", 4);
  push(GamePacket("guessGodGamblerHistory").Put("history", ParamArray().Add(guess).Add(guess)));
  EXPECT_THAT(textsOf("guessHistory/rows/ratio"), ElementsAre("x4", "x4"));
  EXPECT_THAT(textsOf("guessHistory/rows/stake"), ElementsAre("5M", "5M"));
}

TEST_F(GodOfGamblers, TheMatchTabIsAskedForOnceAndShowsWhoWon) {
  tap("matchesTab");
  tap("matchesTab");
  // The second tap comes while no reply has arrived, and still sends nothing more.
  EXPECT_EQ(server.requestsOf("getMatchCompetitor").size(), 1u);
  EXPECT_FALSE(sees("competitors"));

  // The winner is matched against both player ids; an empty id, or "c" which is neither, leaves
  // both results blank.
  for (const auto& [winner, first, second] : {std::tuple<QString, QString, QString>{"a", "thắng", "thua"},
                                              {"b", "thua", "thắng"},
                                              {"", "", ""},
                                              {"c", "", ""}}) {
    listMatches(winner);
    EXPECT_EQ(Label(look("matches/rows/result1")).text(), first) << winner.toStdString();
    EXPECT_EQ(Label(look("matches/rows/result2")).text(), second) << winner.toStdString();
  }
  EXPECT_EQ(textOf("matches/rows/stake"), "0K");
  EXPECT_EQ(textOf("matches/rows/total1"), "20K");

  tap("competitorsTab");
  // One request came from opening the screen, the other from returning to this tab.
  EXPECT_EQ(server.requestsOf("godOfGamblerInit").size(), 2u);
  EXPECT_TRUE(sees("competitors"));
}

TEST_F(GodOfGamblers, AMatchStakeIsHeldToTheBalanceAndRebuildsTheList) {
  // The balance is the cap here: two taps of the third button end at 1,5M, all that the player
  // has.
  myInfo().setCHIP(1'500'000);
  tap("matchesTab");
  listMatches("");
  for (int taps = 0; taps < 2; ++taps) tap(lookAll("matches/rows/add").at(2));
  EXPECT_EQ(textOf("matches/rows/stake"), "1,5M");
  // The second bet button sends the id of the match's second player, "b".
  tap("matches/rows/bet2");
  EXPECT_EQ(lastSent(),
            GamePacket("bettingEventMatch").Put("id", "m1").Put("player_id", "b").Put("betmoney", Money{1'500'000}));

  server.forgetSent();
  push(GamePacket("bettingEventMatch").Put("status", 1).Put("betmoney", Money{1'500'000}));
  EXPECT_EQ(textOf("alerts/alert/text"), "Cược 1500000 Thành Công");
  EXPECT_EQ(server.commands(), QStringList{"getMatchCompetitor"});
  // The reply names the stake, not a new balance, so the chips shown stay as they were.
  EXPECT_EQ(myInfo().CHIP(), 1'500'000);
  push(GamePacket("bettingEventMatch").Put("status", -2).Put("msg", "Cặp đấu đã có kết quả"));
  EXPECT_EQ(textOf("alerts/alert/text"), "Cặp đấu đã có kết quả");
}

TEST_F(GodOfGamblers, AMatchHistoryOpensWithItsReply) {
  tap("matchesTab");
  listMatches("");
  tap("matches/rows/history1");
  EXPECT_EQ(lastSent(), GamePacket("getBettingMatchHistory").Put("id", "m1"));
  // The request alone opens nothing; the window comes with the reply.
  EXPECT_FALSE(sees("matchHistory"));
  // returnMoney and finalMoney differ so that the test can tell which one is shown: the received
  // column reads 190000, the final sum written in full, while the stake is shortened to 100K. An
  // empty winner reads as still awaiting the result.
  const auto stake = [](const QString& winner) {
    return ParamObject()
        .Put("playername", "An")
        .Put("resultPlayername", winner)
        .Put("betmoney", Money{100'000})
        .Put("returnMoney", Money{0})
        .Put("finalMoney", Money{190'000})
        .Put("created_date", "28/12");
  };
  push(GamePacket("getBettingMatchHistory").Put("betting", ParamArray().Add(stake("")).Add(stake("An"))));
  EXPECT_THAT(textsOf("matchHistory/rows/winner"), ElementsAre("Chờ Kết Quả", "An"));
  EXPECT_THAT(textsOf("matchHistory/rows/received"), ElementsAre("190000", "190000"));
  EXPECT_THAT(textsOf("matchHistory/rows/stake"), ElementsAre("100K", "100K"));
}

}  // namespace
}  // namespace veska
