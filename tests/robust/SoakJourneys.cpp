// A long stay at one card table on the fast clock: memory stops growing after warm-up, and the balance agrees with
// the stand-in's once home refreshes it. VESKA_LONG=1 stays for longer. The player makes no moves, so the table sees
// few games; the random play covers the moves.
#include <QFile>
#include <iostream>

#include "support/RandomPlay.h"

namespace veska {
namespace {

// The address sanitizer keeps freed memory aside for a while, so resident memory says nothing under it.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryTells = false;
#else
constexpr bool kMemoryTells = true;
#endif
#else
constexpr bool kMemoryTells = true;
#endif

// The resident memory of the process, in bytes.
qint64 residentBytes() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.simplified().split(' ').value(1).toLongLong() * 1024;
  }
  return 0;
}

struct Table {
  const char* tile;
  const char* scene;
};

void PrintTo(const Table& table, std::ostream* out) { *out << table.tile; }

class SoakJourney : public RandomPlay, public testing::WithParamInterface<Table> {};

TEST_P(SoakJourney, StaysWithBoundedMemoryAndTheStandInsBalance) {
  reachHome();
  sitDown(GetParam().tile, GetParam().scene);
  constexpr Seconds kWarmUp = 120;
  advance(kWarmUp);
  const qint64 warm = residentBytes();
  int sittings = 1;
  const Seconds playing = sized(240, 3600);
  for (Seconds played = 0; played < playing; played += 60) {
    advance(60);
    // An idle player is asked to leave after a few games; the soak sits down again.
    if (stage().sceneName() != GetParam().scene) {
      ++sittings;
      expectNotTrapped();
      if (stage().sceneName() == "LoginScene") reachHome();
      if (stage().sceneName() != "HomeSceneV2") break;
      player.chip = standin::kStartingChips;
      sitDown(GetParam().tile, GetParam().scene);
    }
  }
  constexpr qint64 kMostGrowth = 10 << 20;
  const qint64 growth = residentBytes() - warm;
  if (kMemoryTells) EXPECT_LT(growth, kMostGrowth);
  std::cout << GetParam().tile << ": " << playing << " s at the table, " << sittings << " sittings, memory grew by "
            << growth / 1024 << " kB after warm-up\n";

  expectNotTrapped();
  if (stage().sceneName() == "HomeSceneV2") {
    EXPECT_TRUE(eventually([&] { return myInfo().CHIP() == player.chip; }, 10))
        << myInfo().CHIP() << " in the client, " << player.chip << " at the stand-in";
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, SoakJourney,
                         testing::Values(Table{"tlmn", "TLMNScene"}, Table{"phom", "PhomScene"},
                                         Table{"bacay", "BaiCaoScence"}, Table{"maubinh", "MBScene"}));

}  // namespace
}  // namespace veska
