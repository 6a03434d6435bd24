// The fruit machine's symbols and its ring of lamps, and the web service's word on a run.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/JSONNode.h"

namespace veska::xeng {

// Symbols are numbered from 1 in this order: apple, orange, pear, bell, melon, star, sevens, bar.
inline constexpr std::array kSymbolKeys{"tao", "cam", "le", "chuong", "dua", "sao", "77", "bar"};
inline constexpr int kSymbols = kSymbolKeys.size();
inline constexpr int kLucky = 0;

struct Lamp {
  int symbol;
  bool small = false;  // pays kSmallRatio instead of the symbol's ratio
};
inline constexpr int kSmallRatio = 3;

// Clockwise from the top.
inline constexpr std::array<Lamp, 24> kLamps{{{2}, {4},       {8, true}, {8},       {1}, {3, true}, {kLucky}, {1, true},
                                              {5}, {5, true}, {2},       {2, true}, {4}, {7, true}, {7},      {1},
                                              {3}, {6, true}, {kLucky},  {6},       {1}, {4, true}, {3},      {1}}};

// What the two double-up buttons send: the drawn number is below the middle one, or above it.
enum class Side { Xiu = 1, Tai = 2 };
inline constexpr int kHighestDraw = 11;

using Bets = std::array<int, kSymbols>;
// "1:3,4:1" for three points on the first symbol and one on the fourth.
QString XengBetList(const Bets& bets);

// The pointer's angle, after all its turns, at which it rests on a lamp.
double pointerEndAngle(int lamp);
// Nothing on the very line between two lamps.
std::optional<int> lampUnder(double pointerAngle);

struct LuckyShot {
  int lamp = 0;
  int points = 0;
  int symbol = 0;
};

struct RunResult {
  int lamp = 0;
  int symbol = 0;
  int barPoints = 0;  // the balance, win included
  int firstWin = 0;   // before any lucky shot
  int win = 0;
  std::vector<LuckyShot> luckyBonus;

  // Nothing without a balance, or with a lamp that the ring lacks.
  static std::optional<RunResult> parse(const JSONNode& reply);
};

}  // namespace veska::xeng
