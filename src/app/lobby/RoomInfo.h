// One table of a room list, and the sums that go with choosing one.
#pragma once

#include <QString>
#include <vector>

#include "engine/Text.h"

namespace veska {

// "rlv". The junior level holds the tables for two; the senior one has no list.
enum RoomLevel { kNoLevel, kFresher, kJunior, kSenior };

struct RoomInfo {
  int roomId = 0;
  Money bettingMoney = 0;
  Money require = 0;  // the chips needed to sit down
  int playerNumber = 0;
  bool isPass = false;
  QString host;
  bool isPlaying = false;

  // The well-formed tables of a list, fullest first.
  static std::vector<RoomInfo> parseList(const QString& text);
};

int PlayerMax(int gameId, int level);

// Empty for a game without a title.
QString GetSpriteNameGame(int gameId);

// The bet at a position of the slider for a new table.
inline constexpr int kLastBetPosition = 98;
Money betAtPosition(int position);

}  // namespace veska
