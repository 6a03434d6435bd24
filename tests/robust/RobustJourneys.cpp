// The client against a faulty server and a careless player, seeded and bounded. VESKA_LONG=1 runs the long form.
#include <iostream>

#include "core/net/GamePacket.h"
#include "engine/Log.h"
#include "standin/money/Ledger.h"
#include "support/RandomPlay.h"

namespace veska {
namespace {

class RobustJourney : public RandomPlay, public testing::WithParamInterface<unsigned> {};

// Random play from home on, with one reply in three spoiled (one in two in the long form), web and game alike,
// and the connection cut once in each round, at a random moment: the player always finds the way back.
// The long form takes 40 seeds × 40 rounds × 1,000 steps; it is meant to be run in parallel shards.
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

INSTANTIATE_TEST_SUITE_P(Seeds, RobustJourney, testing::ValuesIn(RandomPlay::seeds(RandomPlay::sized(2, 40))));

TEST(RandomPlaySeeds, AreAListOrRangesOrByDefaultTheFirstFew) {
  using Seeds = std::vector<unsigned>;
  EXPECT_EQ(RandomPlay::seedsFrom("", 2), Seeds({1, 2}));
  EXPECT_EQ(RandomPlay::seedsFrom("101-104", 2), Seeds({101, 102, 103, 104}));
  EXPECT_EQ(RandomPlay::seedsFrom("7, 3,20-21", 2), Seeds({7, 3, 20, 21}));
  for (const QString bad : {"a", "5-", "9-3", "1-2-3", "-4"}) {
    EXPECT_THROW(RandomPlay::seedsFrom(bad, 2), std::invalid_argument) << bad.toStdString();
  }
}

// Each scene is brought to the moment of the cut, mid-animation where it has one.
class CutJourney : public RandomPlay, public testing::WithParamInterface<std::string> {
 protected:
  void reach(const std::string& moment) {
    if (moment == "TienLenMidDeal") {
      sitDown("tlmn", "TLMNScene");
      waitFor("seat1/pile", 90);
    } else if (moment == "TaiXiuMidRoll") {
      tap("taixiu");
      waitForScene("TaiXiuScene");
      waitFor("clock");
      EXPECT_TRUE(eventually([&] { return !sees("clock"); }, 90));
    } else if (moment == "HorsesMidRace") {
      tap("horse");
      waitForScene("DuaNguaScence");
      waitFor("targetLine", 120);
    } else if (moment == "WheelMidSpin") {
      tap("specialWheel");
      waitForText("+0% May Mắn");
      tap("spinWithTurn");
      advance(0.5);
    } else if (moment == "Lottery") {
      tap("lottery");
      waitFor("lotteryScreen/window");
    } else if (moment == "Estate") {
      tap("estate");
      waitFor("PanelUI_Home");
    } else if (moment == "Clan") {
      tap("clan");
      advance(1);
    } else if (moment == "Event") {
      tap("eventRoom");
      waitForText("Bắt Đầu Trong");
    }
  }
};

// The cut comes without a word from the server. Whatever the player then taps to get out, they pass the login
// screen, which signs them in anew, or stay at home with the alert of the lost connection, whose OK leads there.
TEST_P(CutJourney, EndsAtTheLoginScreen) {
  standin::addWheelTurns(player, 1);
  reachHome();
  reach(GetParam());
  ASSERT_FALSE(HasFatalFailure());
  const int session = myInfo().SFS_ID;
  const auto signedInAnew = [&] { return stage().sceneName() == "LoginScene" || myInfo().SFS_ID != session; };
  server.sockets.cut(player);
  advance(10);
  expectNotTrapped();
  if (signedInAnew()) return;
  waitForText("Mất kết nối do bạn không tương tác trong game.");
  // The OK of each alert in front first, as a player would.
  for (int round = 0; round < 3 && !signedInAnew(); ++round) {
    for (const QString& path : {"alerts/alert/ok", "message/ok"}) {
      for (const Node& ok : lookAll(path)) {
        if (!tapIfReachable(ok)) continue;  // under another box
        if (eventually(signedInAnew, 2)) break;
      }
    }
  }
  EXPECT_TRUE(signedInAnew()) << "still signed in to the cut connection";
}

INSTANTIATE_TEST_SUITE_P(Moments, CutJourney,
                         testing::Values("TienLenMidDeal", "TaiXiuMidRoll", "HorsesMidRace", "WheelMidSpin", "Lottery",
                                         "Estate", "Clan", "Event"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace veska
