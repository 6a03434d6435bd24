// Reads the lists in a stud table's replies. A malformed entry is left out and does not shift the others.
#pragma once

#include <map>

#include "core/cards/Cards.h"
#include "engine/Text.h"

namespace veska {

// What a hand has done to one player's chips.
struct XTResultInfo {
  int sfsId = 0;
  Money change = 0;
  Money finalChips = 0;

  // Three '$' lists joined by '#': the ids, the changes, the final chips.
  static std::vector<XTResultInfo> parseList(const QString& text);
};

struct PlayerCards {
  int sfsId = 0;
  Cards cards;

  // Pairs two '#' lists: the players, and for each of them cards joined by '$'.
  static std::vector<PlayerCards> parseList(const QString& players, const QString& cards);
};

// The name of each Liêng hand by server user id, from entries such as "7#sap$9#5".
std::map<int, QString> parseLiengCardTypes(const QString& text);

}  // namespace veska
