// The client against a faulty server and a careless player, seeded and bounded. VESKA_LONG=1 runs the long form.
#include <iostream>

#include "core/net/GamePacket.h"
#include "engine/Log.h"
#include "support/RandomPlay.h"

namespace veska {
namespace {

class RobustJourney : public RandomPlay, public testing::WithParamInterface<unsigned> {};

// Random play from home on, with one reply in three spoiled (one in two in the long form), web and game alike,
// and the connection cut once in each round, at a random moment: the player always finds the way back.
// The long form takes 28 seeds × 40 rounds × 1,000 steps; it is meant to be run in parallel shards.
TEST_P(RobustJourney, StandsSpoiledRepliesRandomPlayAndCutConnections) {
  const unsigned seed = GetParam();
  random.seed(seed);
  reachHome();
  controls.damage.start(seed, static_cast<int>(sized(3, 2)), player.id);

  const unsigned rounds = sized(2, 40);
  const int stepsPerRound = static_cast<int>(sized(40, 1000));
  for (unsigned round = 0; round < rounds && !HasFatalFailure(); ++round) {
    const int cutAt = std::uniform_int_distribution(0, stepsPerRound * 2)(random);
    for (int step = 0; step < stepsPerRound; ++step) {
      randomStep();
      if (step == cutAt) server.sockets.cut(player);
    }
    expectNotTrapped();
  }
  QStringList scenes(scenesSeen.begin(), scenesSeen.end());
  std::cout << "Seed " << seed << ": " << steps << " steps, " << controls.damage.spoiled << " of "
            << controls.damage.considered << " replies spoiled, in " << scenes.join(' ').toStdString() << '\n';
}

// A value of another type than its reader expects ends that reader as bad input, not as a fault.
TEST_F(RandomPlay, AWronglyTypedPacketIsIgnored) {
  reachHome();
  guarded([] { GamePacket("122", ParamObject().Put("chip", "100")).GetLong("chip"); });
  EXPECT_TRUE(std::ranges::any_of(log(), [](const QString& line) { return line.contains("ignored bad input"); }));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RobustJourney, testing::Range(1u, 1u + RandomPlay::sized(2, 28)));

}  // namespace
}  // namespace veska
