#include "standin/rooms/tlmn/TLMNTable.h"

#include <gmock/gmock.h>

#include "standin/rooms/common/Lobby.h"
#include "support/CardNames.h"
#include "support/Peer.h"

namespace veska::standin {
namespace {

using testing::ElementsAre;

constexpr Money kBet = 10'000;

class TLMNTableTest : public testing::Test {
 protected:
  // Any error the server has noted fails the test, even if all packets looked right.
  void TearDown() override { EXPECT_EQ(server.controls.errors, QStringList()); }

  // Lan and Minh alone at a locked table, dealt these hands.
  void startDuel(const char* lansHand, const char* minhsHand) {
    // The deal must be fixed before message 8 starts the game, which is when the cards go out.
    server.controls.fixDeal({cardsOf(lansHand), cardsOf(minhsHand)});
    lan.ask("5", ParamObject().Put("gid", TLMNTable::kRankedGameId));
    const int table = lan.ask("3", ParamObject().Put("bm", kBet).Put("rlv", 2).Put("pwr", "x")).GetInt("rid");
    lan.ask("10");
    minh.sitAt(table, "x");
    lan.send("8");
    minh.sync();
  }

  void joinBots(int gameId) {
    lan.sitAt(server.feature<Lobby>().tablesOf(gameId).front()->id);
    // Counted after sitting down and before the start, so that only the game itself can change the
    // sum.
    chipsAtStart = allChips();
    lan.send("8");
  }

  static void play(Peer& peer, const char* cards) { peer.send("12", ParamObject().Put("cl", cardsOf(cards))); }

  void wait(Seconds seconds) {
    server.advance(seconds);
    lan.sync(), minh.sync();
  }

  // The wait of zero seconds first brings in packets still under way; otherwise they would turn up
  // after the lists were emptied.
  void forgetPackets() { wait(0), lan.takeNames(), minh.takeNames(); }

  Money allChips() {
    Money sum = 0;
    for (const Account& account : server.world.accounts) sum += account.chip;
    return sum;
  }

  // Must stay above the peers: members are built in this order and destroyed in reverse, so the
  // server outlives both.
  StandIn server;
  Peer lan{server, "Lan"};
  Peer minh{server, "Minh"};
  Money chipsAtStart = 0;
};

TEST_F(TLMNTableTest, ChopsArePaidAtOnceAndNotAgainWithTheResult) {
  startDuel("3s 6s 6c 7s 7c 8s 8c 9s 9c Th Jh Qh Kh", "4s 4c 4d 5d 6d 7d 8d 9d Td Jd Qd 2s 2h");
  const ParamObject start = minh.take("8");
  EXPECT_EQ(namesOf(parseCards(start.GetString("cl"))), "4s 4c 4d 5d 6d 7d 8d 9d Td Jd Qd 2s 2h");
  EXPECT_TRUE(start.GetBool("ifg"));
  EXPECT_EQ(start.GetInt("ua"), lan.id);
  forgetPackets();

  // Three refused moves: Minh is out of turn, Lan's Kh leaves out the 3s she must open with, and
  // an opener cannot pass.
  play(minh, "4s"), play(lan, "Kh"), lan.send("13");
  EXPECT_EQ(lan.takeNames(), QStringList());

  play(lan, "3s"), play(minh, "2s"), lan.send("13");
  // 119 tells Lan of her chance to chop before the two itself arrives. Her pass then leads to 120,
  // the wait for that chance, instead of a new round.
  EXPECT_THAT(lan.takeNames(), ElementsAre("12", "119", "12", "13", "120"));
  wait(6);
  EXPECT_EQ(lan.take("14"), ParamObject().Put("ua", minh.id).Put("nr", true));

  play(minh, "2h");
  // Minh's two also came as a 12 and would otherwise be mistaken for the chop taken below.
  forgetPackets();
  play(lan, "6s 6c 7s 7c 8s 8c 9s 9c");
  const ParamObject chop = lan.take("12");
  EXPECT_EQ(chop.GetInt("t"), 6);
  EXPECT_THAT(TLMNMoneyChange::parseList(chop.GetString("wsc")),
              ElementsAre(TLMNMoneyChange{lan.id, 2 * kBet}, TLMNMoneyChange{minh.id, -2 * kBet}));

  // A turn lasts 15 seconds: nothing happens at 14.9, and at 15.1 the server has passed for Minh.
  wait(14.9);
  EXPECT_FALSE(lan.tryTake("13"));
  wait(0.2);
  EXPECT_EQ(lan.take("13"), ParamObject().Put("puid", minh.id).Put("ua", lan.id).Put("nr", true));

  play(lan, "Th Jh Qh Kh");
  EXPECT_EQ(lan.take("118"), ParamObject().Put("uid", lan.id).Put("ugr", 1));
  // The result holds only the 2 bets for the places. Together with the 2 bets of the chop, Lan is
  // 4 bets up.
  EXPECT_THAT(TLMNResultInfo::parseList(lan.take("15").GetString("grs")),
              ElementsAre(TLMNResultInfo{lan.id, 1, 2 * kBet, {}, {}},
                          TLMNResultInfo{minh.id, 2, -2 * kBet, {}, cardsOf("4s 4c 4d 5d 6d 7d 8d 9d Td Jd Qd")}));
  EXPECT_EQ(lan.account.chip, kStartingChips + 4 * kBet);
  EXPECT_EQ(minh.account.chip, kStartingChips - 4 * kBet);
}

TEST_F(TLMNTableTest, AnInstantWinnerOpensTheNextGameOnceTheResultHasBeenShown) {
  startDuel("3s 4s 5s", "2s 2c 2d 2h 3h 6s 7s 8s 9s Js Qs Ks As");
  EXPECT_EQ(lan.take("8").GetInt("ua"), -1);
  forgetPackets();
  wait(2.5);
  EXPECT_THAT(TLMNImmediateWin::parseList(lan.take("15").GetString("wp")), ElementsAre(TLMNImmediateWin{minh.id, 7}));

  server.controls.fixDeal({cardsOf("3s"), cardsOf("4s")});
  wait(10);
  // The result stays on show: ten seconds bring no packet, and the next game starts within the
  // following seven.
  EXPECT_EQ(lan.takeNames(), QStringList());
  wait(7);
  const ParamObject start = lan.take("8");
  EXPECT_FALSE(start.GetBool("ifg"));
  // Minh opens as the last winner although Lan holds the lower card.
  EXPECT_EQ(start.GetInt("ua"), minh.id);
}

TEST_F(TLMNTableTest, BotsFinishACountingGameAroundSomeoneWhoNeverMoves) {
  joinBots(TLMNTable::kCountingGameId);
  std::optional<ParamObject> end;
  for (int turn = 0; turn < 100 && !(end = lan.tryTake("15")); ++turn) wait(10);
  ASSERT_TRUE(end);

  const auto results = TLMNResultInfo::parseList(end->GetString("grs"));
  ASSERT_EQ(results.size(), 4);
  EXPECT_LT(results.back().money, 0);
  // Lan never moves and comes last, so the final entry is hers and must match her account.
  EXPECT_EQ(lan.account.chip, kStartingChips + results.back().money);
  EXPECT_EQ(allChips(), chipsAtStart);
}

TEST_F(TLMNTableTest, TheLastHumansForfeitStillReachesTheWinner) {
  // Without an ace this is no dragon straight, so the game really begins and there is something to
  // forfeit.
  server.controls.fixDeal({cardsOf("3s 4s 5s 6s 7h 8h 9h Th Jh Qh Qs Ks 2h")});
  joinBots(TLMNTable::kRankedGameId);
  lan.ask("110");
  EXPECT_EQ(lan.account.chip, kStartingChips - 6 * kBet) << "frozen, and a red two";
  // The table has lost its only human, but the sum over all accounts, bots included, shows that
  // the 6 bets reached someone.
  EXPECT_EQ(allChips(), chipsAtStart);
}

}  // namespace
}  // namespace veska::standin
