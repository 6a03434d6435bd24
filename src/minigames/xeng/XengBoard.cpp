/*
 * Converts between lamps and pointer angles, writes bets as text and reads a run's result.
 * pointerEndAngle and lampUnder must stay inverse, or the pointer would rest on one lamp and be
 * read as another.
 */
#include "minigames/xeng/XengBoard.h"

#include <QStringList>

namespace veska::xeng {
namespace {

constexpr int kDegreesPerLamp = 15;
constexpr int kTurns = 20;

// A missing index and one outside the ring are treated alike.
std::optional<int> lampOf(const JSONNode& entry) {
  const auto lamp = entry["index"].toInt();
  return lamp && *lamp >= 0 && *lamp < std::ssize(kLamps) ? lamp : std::nullopt;
}

}  // namespace

QString XengBetList(const Bets& bets) {
  QStringList entries;
  for (int index = 0; index < kSymbols; ++index) {
    if (bets[index] > 0) entries << QString("%1:%2").arg(index + 1).arg(bets[index]);
  }
  return entries.join(',');
}

// Lamp 0 has 23 lamps after it: 15 * 23 + 7 - 7200 = -6848.
double pointerEndAngle(int lamp) {
  const int lampsAfter = static_cast<int>(kLamps.size()) - 1 - lamp;
  const int intoTheLamp = kDegreesPerLamp / 2;  // whole degrees
  return kDegreesPerLamp * lampsAfter + intoTheLamp - kTurns * 360;
}

// For -6848 the next whole turn up is -6840; the 8 degrees between are 0.53 of a lamp, which gives
// lamp 0.
std::optional<int> lampUnder(double pointerAngle) {
  const double lampsFromTop = (360 * std::ceil(pointerAngle / 360) - pointerAngle) / kDegreesPerLamp;
  if (lampsFromTop == std::floor(lampsFromTop)) return std::nullopt;
  return static_cast<int>(lampsFromTop);
}

std::optional<RunResult> RunResult::parse(const JSONNode& reply) {
  const auto lamp = lampOf(reply);
  const auto balance = reply["current_point"].toInt();
  if (!lamp || !balance) return std::nullopt;

  RunResult result{.lamp = *lamp,
                   .symbol = reply["id"].asInt(),
                   .barPoints = *balance,
                   .firstWin = reply["first_point"].asInt(),
                   .win = reply["win_point"].asInt()};
  // One shot on an unknown lamp voids the whole result, as dropping it alone would leave the shots
  // at odds with the win.
  for (const JSONNode shot : reply["lucky_bonus"]) {
    const auto bonusLamp = lampOf(shot);
    if (!bonusLamp) return std::nullopt;
    result.luckyBonus.push_back({*bonusLamp, shot["point"].asInt(), shot["id"].asInt()});
  }
  return result;
}

}  // namespace veska::xeng
