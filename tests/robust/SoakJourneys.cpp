// Long play on the fast clock. At each card game the player sits down and plays game after game, counted by the
// server's end-of-game packets, and the client's balance must equal the stand-in's after every result and back home.
// The round goes from home to every scene and module that home's buttons and menu open, and back, over and over. In
// both, the live items of the window must come back to their level once home, and resident memory must grow by less
// than 10 MB after a warm-up. VESKA_LONG=1 plays 200 games of each and 500 scene changes.
#include <QFile>
#include <QQuickItem>
#include <iostream>

#include "core/text/Utilities.h"
#include "support/RandomPlay.h"
#include "support/TableJourney.h"
#include "support/Tour.h"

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

constexpr qint64 kMostGrowth = 10 << 20;

// The resident memory of the process, in bytes.
qint64 residentBytes() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.simplified().split(' ').value(1).toLongLong() * 1024;
  }
  return 0;
}

int countItems(QQuickItem* item) {
  int count = 1;
  for (QQuickItem* child : item->childItems()) count += countItems(child);
  return count;
}

// What the window holds at one moment: the items and objects of the scene with whatever it opened, the items of the
// layer that outlives scenes, and the process's memory. The lasting layer makes some of its parts on first use, so
// it may grow early on, but not for ever.
struct Level {
  int sceneItems = 0;
  qsizetype sceneObjects = 0;
  int lastingItems = 0;
  qint64 resident = 0;

  static Level now() {
    QQuickItem* scene = stage().sceneLayer().item();
    return {countItems(scene), scene->findChildren<QObject*>().size(), countItems(stage().persistentLayer().item()),
            residentBytes()};
  }
};

std::ostream& operator<<(std::ostream& out, const Level& level) {
  return out << level.sceneItems << " scene items, " << level.sceneObjects << " scene objects, " << level.lastingItems
             << " lasting items, " << level.resident / 1024 << " kB resident";
}

// After warm-up, the scene comes back to the same level at every visit home, the lasting layer has stopped growing
// by half-way, and memory grows by less than 10 MB.
void expectSettled(const Level& warm, const std::vector<Level>& visits, const std::string& what) {
  ASSERT_FALSE(visits.empty());
  for (std::size_t visit = 0; visit < visits.size(); ++visit) {
    EXPECT_EQ(visits[visit].sceneItems, warm.sceneItems) << "home after " << what << ' ' << visit + 1;
    EXPECT_EQ(visits[visit].sceneObjects, warm.sceneObjects) << "home after " << what << ' ' << visit + 1;
  }
  const Level& halfWay = visits[visits.size() / 2];
  const Level& last = visits.back();
  EXPECT_EQ(last.lastingItems, halfWay.lastingItems);
  const auto highest = std::ranges::max(visits, {}, &Level::resident).resident;
  if (kMemoryTells) EXPECT_LT(last.resident - warm.resident, kMostGrowth);
  std::cout << "  home after warm-up: " << warm << "\n  half-way: " << halfWay << "\n  at the end: " << last
            << "\n  memory: grew by " << (last.resident - warm.resident) / 1024 << " kB, highest " << highest / 1024
            << " kB\n";
}

// Counts the checks of one kind of balance, keeping a few of the differences for the report.
struct BalanceChecks {
  int made = 0;
  int differing = 0;
  std::string examples;

  void record(bool agreed, const std::string& where) {
    ++made;
    if (agreed) return;
    constexpr int kExamples = 5;
    if (differing++ < kExamples) examples += "\n  " + where;
  }
};

// What both soaks share: the balance checks, and shedding the records that the test itself would pile up.
template <class Base>
class Soak : public Base {
 protected:
  // The stored balance, then the one shown at home or on the own seat.
  void checkBalance(const std::string& where) {
    // Mậu binh shows its result row by row before the balance.
    constexpr Seconds kLongestResult = 40;
    const Money chips = this->player.chip;
    balances.record(this->eventually([&] { return myInfo().CHIP() == chips; }, kLongestResult),
                    where + ": " + std::to_string(myInfo().CHIP()) + " in the client, " + std::to_string(chips) +
                        " at the stand-in");
    const bool home = stage().sceneName() == "HomeSceneV2";
    const QString label = home ? "buyChips/chips" : "seat0/chips";
    if (!this->sees(label)) return;
    const QString expected =
        home ? Utilities::GetStringMoneyByLongBigSmall(chips) : Utilities::GetStringMoneyByLong(chips);
    shownBalances.record(this->textOf(label) == expected, where + ": " + this->textOf(label).toStdString() +
                                                              " shown, " + expected.toStdString() + " expected");
  }

  // Both kinds of check found no difference.
  void expectBalancesAgreed() {
    EXPECT_EQ(balances.differing, 0) << "of " << balances.made << " balance checks:" << balances.examples;
    EXPECT_EQ(shownBalances.differing, 0)
        << "of " << shownBalances.made << " shown balances:" << shownBalances.examples;
  }

  // Looks for secrets in the log so far and forgets it, and forgets what the stand-in has seen, so that memory
  // tells of the client and the stand-in alone.
  void shedRecords() {
    this->expectNoSecretLeft();
    this->forgetLog();
    this->controls.allCommands.clear();
    this->controls.allRequests.clear();
  }

  // Home, measured once nothing passes over it and the records are shed.
  Level homeLevel() {
    // What is counted at home is home alone, with no banner passing by.
    EXPECT_TRUE(this->eventually([&] { return !this->sees("banner"); }, 120));
    shedRecords();
    return Level::now();
  }

  BalanceChecks balances;
  BalanceChecks shownBalances;
};

class SoakAtTable;

struct CardGame {
  const char* tile;
  const char* scene;
  const char* endOfGame;  // the packet that closes a game
  void (*move)(SoakAtTable&);
};

void PrintTo(const CardGame& game, std::ostream* out) { *out << game.tile; }

class SoakAtTable : public Soak<TableJourney>, public testing::WithParamInterface<CardGame> {
 public:
  // Taps the button when it is there to take a tap.
  bool tapIfReady(const QString& path) {
    if (!sees(path) || !look(path).item()->isEnabled()) return false;
    tap(path);
    return true;
  }

  // Passes whenever it may; the server leads for the player when the turn runs out.
  static void playTienLen(SoakAtTable& soak) {
    if (soak.sees("seat0/timer")) soak.tapIfReady("pass");
  }

  // Lays down when it can, else draws and throws the card just drawn away.
  static void playPhom(SoakAtTable& soak) {
    if (soak.tapIfReady("layDown") || soak.tapIfReady("draw")) return;
    if (!soak.sees("discard") || soak.triedToDiscard) return;
    soak.triedToDiscard = true;
    const auto hand = soak.look("seat0/hand").children();
    const auto fresh = std::ranges::find(hand, QColor(0, 255, 0, 100),
                                         [](const Node& card) { return card.get("mask").value<QColor>(); });
    if (fresh == hand.end()) return;
    soak.tapCard(fresh->get("cardId").toInt());
    soak.tapIfReady("discard");
  }

  // The host starts the game; the server deals and pays.
  static void playBaCay(SoakAtTable& soak) { soak.tapIfReady("start"); }

  // Shows the first card and stays in as cheaply as the buttons allow.
  static void playStud(SoakAtTable& soak) {
    if (soak.tapIfReady("pick0") || !soak.sees("fold")) return;
    for (const char* cheapest : {"check", "call", "raise"}) {
      if (soak.tapIfReady(cheapest)) return;
    }
  }

  // Takes the cards as dealt.
  static void playMauBinh(SoakAtTable& soak) {
    if (soak.sees("board")) soak.tapIfReady("sortFinish");
  }

 protected:
  // Enough for every loss of the long form at the table that quick join picks.
  static constexpr Money kDeepPockets = 20'000'000'000;
  // The longest that the fast clock may run without a game ending.
  static constexpr Seconds kLongestGame = 600;

  int gamesFinished() const { return controls.packetsSent(player.id, GetParam().endOfGame); }

  bool atTable() const { return stage().sceneName() == GetParam().scene; }

  // Gets back to a table from wherever the player was put.
  void sitDownAgain() {
    ++sittings;
    for (const char* notice : {"alert/ok", "alert/message/ok", "alerts/alert/ok"}) tapIfReady(notice);
    if (stage().sceneName() == "LoginScene") reachHome();
    if (stage().sceneName() == "HomeSceneV2") {
      dismissNotices();
      sitDown(GetParam().tile, GetParam().scene);
    } else if (stage().sceneName() == "WaitingRoom") {
      tap("quickJoin");
      waitForScene(GetParam().scene);
    }
  }

  // Plays until `count` more games have ended, and stops right after a result, when leaving costs nothing.
  void playGames(int count) {
    const int first = gamesFinished();
    int seen = first;
    Seconds sinceLast = 0;
    constexpr Seconds kStep = 0.25;
    while (seen - first < count) {
      advance(kStep);
      sinceLast += kStep;
      ASSERT_LT(sinceLast, kLongestGame) << "no game ended after game " << seen - first << " in "
                                         << stage().sceneName().toStdString();
      if (!atTable()) {
        sitDownAgain();
        continue;
      }
      GetParam().move(*this);
      if (!sees("discard")) triedToDiscard = false;
      if (gamesFinished() == seen) continue;
      seen = gamesFinished();
      sinceLast = 0;
      if (atTable()) checkBalance("after game " + std::to_string(seen));
    }
  }

  void leaveForHome() {
    tap("exit");
    tapIfReady("confirm/yes");
    waitForScene("WaitingRoom", kLongestGame);
    tap("exit");
    waitForScene("HomeSceneV2");
    advance(2);
    dismissNotices();
    checkBalance("back home");
  }

  int sittings = 1;
  bool triedToDiscard = false;
};

TEST_P(SoakAtTable, GameAfterGameKeepsTheBalanceTheItemsAndTheMemory) {
  player.chip = kDeepPockets;
  reachHome();
  sitDown(GetParam().tile, GetParam().scene);
  constexpr int kWarmUpGames = 2;
  playGames(kWarmUpGames);
  if (HasFatalFailure()) return;
  leaveForHome();
  const Level warm = homeLevel();

  const int games = static_cast<int>(RandomPlay::sized(3, 200));
  const int gamesPerSitting = static_cast<int>(RandomPlay::sized(3, 20));
  std::vector<Level> visits;
  for (int played = 0; played < games; played += gamesPerSitting) {
    sitDown(GetParam().tile, GetParam().scene);
    playGames(std::min(gamesPerSitting, games - played));
    if (HasFatalFailure()) return;
    leaveForHome();
    visits.push_back(homeLevel());
  }

  expectBalancesAgreed();
  std::cout << GetParam().tile << ": " << games << " games after " << kWarmUpGames << " to warm up, " << visits.size()
            << " visits home, " << sittings << " sittings, " << balances.made << " balance checks, "
            << shownBalances.made << " of them shown\n";
  expectSettled(warm, visits, "sitting");
}

INSTANTIATE_TEST_SUITE_P(CardGames, SoakAtTable,
                         testing::Values(CardGame{"tlmn", "TLMNScene", "15", SoakAtTable::playTienLen},
                                         CardGame{"tldl", "TLMNScene", "15", SoakAtTable::playTienLen},
                                         CardGame{"phom", "PhomScene", "PlayerEndGameOK", SoakAtTable::playPhom},
                                         CardGame{"bacay", "BaiCaoScence", "15", SoakAtTable::playBaCay},
                                         CardGame{"xito", "XTScene", "15", SoakAtTable::playStud},
                                         CardGame{"lieng", "LiengScene", "15", SoakAtTable::playStud},
                                         CardGame{"maubinh", "MBScene", "15", SoakAtTable::playMauBinh}),
                         [](const testing::TestParamInfo<CardGame>& info) { return std::string(info.param.tile); });

// Every button of home and of its menu, as the tour finds them, opens its scene or module, and the player comes back.
class SoakRound : public Soak<Tour> {
 protected:
  void frame() override {
    Tour::frame();
    if (stage().sceneName() == scene) return;
    scene = stage().sceneName();
    ++sceneChanges;
  }

  void findButtons() {
    buttons = buttonsIn(stage().sceneLayer());
    buttons.removeAll("expand");
    tap("expand");
    entries = buttonsIn(look("menu"));
    tap("menu/close");
    for (const QString& own : {"outside", "close"}) entries.removeAll(own);
  }

  void visit(const QString& name, const std::function<void()>& open) {
    const QStringList before = whatIsOpen();
    open();
    if (eventually([&] { return whatIsOpen() != before; }, 5) && stage().sceneName() == "HomeSceneV2") ++moduleVisits;
    advance(1);
    EXPECT_TRUE(comeBack(before)) << "no way back from " << name.toStdString();
    checkBalance("home after " + name.toStdString());
  }

  void goRound() {
    for (const QString& button : buttons) visit(button, [&] { tap(button); });
    for (const QString& entry : entries) visit("menu " + entry, [&] { tapInMenu(entry); });
  }

  QStringList buttons, entries;
  QString scene;
  int sceneChanges = 0;
  int moduleVisits = 0;
};

TEST_F(SoakRound, HomeToEverySceneAndModuleAndBackKeepsTheBalanceTheItemsAndTheMemory) {
  reachHome();
  findButtons();
  goRound();
  const Level warm = homeLevel();
  const int warmChanges = sceneChanges;
  const int warmModules = moduleVisits;

  const int changes = static_cast<int>(RandomPlay::sized(30, 500));
  std::vector<Level> visits;
  while (sceneChanges - warmChanges < changes) {
    goRound();
    visits.push_back(homeLevel());
  }
  expectBalancesAgreed();
  std::cout << buttons.size() << " buttons and " << entries.size() << " menu entries; " << sceneChanges - warmChanges
            << " scene changes and " << moduleVisits - warmModules << " modules opened over home in " << visits.size()
            << " rounds after one to warm up, " << balances.made << " balance checks, " << shownBalances.made
            << " of them shown\n";
  expectSettled(warm, visits, "round");
}

}  // namespace
}  // namespace veska
