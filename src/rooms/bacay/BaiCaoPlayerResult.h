// One player's share of a round of Ba cây ("three cards", also called bài cào), which the server decides at the deal.
#pragma once

#include "core/cards/Cards.h"
#include "engine/Text.h"

namespace veska {

struct BaiCaoPlayerResult {
  static constexpr int kHandSize = 3;
  static constexpr int kBaCao = 33;    // the score of three court cards, the best hand
  static constexpr int kNoPoint = -1;  // shows no score

  int sfsId = -1;
  Cards cards;
  Money changedChip = 0;  // net of the stake
  int point = 0;          // 0 to 9, or kBaCao
};

}  // namespace veska
