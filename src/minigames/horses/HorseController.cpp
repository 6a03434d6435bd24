/*
 * Plays a race whose outcome is already known: Run gives the horses their ranks and starting
 * places, and onUpdate moves them at random speeds until they have pulled up. The speeds depend on
 * rank, and applyFinishRules guards the finish, counting the first two horses home in
 * countHorseComplete. That count releases the rest of the field and starts the result effect. Run
 * begins with EndRace, which clears what the last race left on screen.
 */
#include "minigames/horses/HorseController.h"

#include <algorithm>

#include "engine/Random.h"

namespace veska {
namespace {

constexpr double kBackgroundSpeed = 5;
constexpr Seconds kSlowStartTime = 15;
constexpr Seconds kAnnouncementDelay = 1;

constexpr double kSlowStartEnd = 0;
constexpr double kLineInSight = 1;
constexpr double kBeforeLine = 3.8;
constexpr double kWinnerHome = 4;
// Past the line each horse eases to a stop here, its nose short of the track's right edge.
constexpr double kPulledUp = 7.2;
constexpr double kEasing = 3;  // per second, near the stop

constexpr int kWinner = 1;
constexpr int kSecond = 2;
constexpr int kPair = 2;

}  // namespace

HorseController::HorseController(Node root, PanelReady& panelReady)
    : Component(root),
      panelReady(panelReady),
      background(attach<ScrollingBackground>("tiles", ScrollingBackground::Direction::Left, kBackgroundSpeed)) {
  for (const Node& horse : part("horses").children()) lstHorse.push_back({horse});
}

void HorseController::Run(const FinishingOrder& horsewin) {
  EndRace();
  root.show();
  winningSlot = horsewin.winningSlot();
  countHorseComplete = 0;
  timeInscreaseSpeed = false;

  int number = 0;
  for (Horse& horse : lstHorse) {
    horse.rank = horsewin.rankOf(++number);
    // TargetPoint is where the finish rules begin to apply to the horse, not where it stops.
    if (horse.rank > 0) horse.TargetPoint = horse.rank == kWinner ? kWinnerHome : Random::between(1.2, 2.5);
    horse.horse.setPosition({horse.startPositionX, horse.horse.position().y()});
  }
  panelReady.Ready();
  background.startAfter(kReadyTime);
  after(kReadyTime, [this] { setRunning(true); });
  after(kSlowStartTime, [this] { timeInscreaseSpeed = true; });
}

void HorseController::EndRace() {
  setRunning(false);
  background.Stop();
  particleEndRace.hide();
  targetLine.hide();
  root.hide();
}

void HorseController::setRunning(bool running) {
  isRun = running;
  for (const Horse& horse : lstHorse) horse.horse.set("stand", !running);
}

void HorseController::onUpdate(Seconds elapsed) {
  if (!isRun) return;
  for (const Horse& horse : lstHorse) step(horse, elapsed);
}

void HorseController::step(const Horse& horse, Seconds elapsed) {
  const double x = horse.horse.worldPosition().x() / kWorldUnit;
  // A horse that the rules refuse stays put for this frame and is asked again in the next.
  if (x >= horse.TargetPoint && !applyFinishRules(horse, x)) return;
  const double left = kPulledUp - x;
  if (left < 0.01) return;
  // The second limit slows the horse near the stop: with 0.1 left it is 0.5 per second. The added
  // 0.2 keeps it from crawling ever slower without arriving.
  const double speed = std::min(drawSpeed(horse, x), left * kEasing + 0.2);
  horse.horse.setPosition(horse.horse.position() + Point(std::min(speed * elapsed, left) * kWorldUnit, 0));
  if (horse.rank == kWinner && x >= kLineInSight) showTargetLine();
}

double HorseController::drawSpeed(const Horse& horse, double x) const {
  if (countHorseComplete >= kPair) return Random::between(2, 5);
  // The field jostles, hardly gaining ground, while the background makes the pace.
  if (!timeInscreaseSpeed && x < kSlowStartEnd) return Random::range(1, 5) == 1 ? Random::between(-1, 3) : 0.1;
  // The slowest draw of the first two, 2.7, still beats the fastest of the others, 2.6.
  return horse.rank == kWinner || horse.rank == kSecond ? Random::between(2.7, 4) : Random::between(1, 2.6);
}

// countHorseComplete goes from 0 to 1 when the winner reaches 4, and to 2 when the second is at
// 3.8 or beyond after that. The unplaced horses are held at 3.8 while it is 0. Once it is 2, one
// of them at that point starts the result.
bool HorseController::applyFinishRules(const Horse& horse, double x) {
  if (horse.rank == kWinner) {
    if (countHorseComplete == 0) countHorseComplete = 1;
    return true;
  }
  if (x < kBeforeLine) return true;
  if (horse.rank == kSecond) {
    if (countHorseComplete == 1) countHorseComplete = kPair;
    return true;
  }
  if (countHorseComplete == kPair) ShowResultEndRace();
  return countHorseComplete > 0;
}

void HorseController::showTargetLine() {
  targetLine.show();
  background.Stop();
}

// The effect repeats until the room ends the race.
void HorseController::ShowResultEndRace() {
  // Unplaced horses past that point call this on every frame; the guard lets a race set one timer
  // only.
  if (particleEndRace.active()) return;
  particleEndRace.show();
  after(kAnnouncementDelay, [this] { panelReady.WaitingStatus(winningSlot); });
}

}  // namespace veska
