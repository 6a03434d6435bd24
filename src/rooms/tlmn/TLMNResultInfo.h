// The records in which a Tiến lên server reports money and results. A malformed entry is left out.
#pragma once

#include <optional>
#include <vector>

#include "core/cards/Cards.h"
#include "engine/Text.h"

namespace veska {

// What a loser is charged for still holding.
enum class TLMNSpecialCard {
  FOUR_OF_A_KIND = 4,
  THREE_PAIR_SEQUENCE = 5,
  FOUR_PAIR_SEQUENCE = 6,
  BLACK_TWO = 17,
  RED_TWO = 18,
};

// The hands that win on the deal. Those that hold the three of spades count only in a table's first game.
enum class TLMNInstantWin {
  FOUR_TWOS = 7,
  THREE_PAIRS_WITH_THREE_OF_SPADES,
  FOUR_PAIRS_WITH_THREE_OF_SPADES,
  FOUR_THREES,
  SIX_PAIRS,
  FIVE_PAIR_SEQUENCE,
  SAME_COLOR,
  DRAGON_STRAIGHT,  // three to ace
};

// One player's entry of "grs".
struct TLMNResultInfo {
  int sfsId = 0;
  int rank = 0;  // 1 is first; 0 or less is no rank
  Money money = 0;
  std::vector<TLMNSpecialCard> specialCards;
  Cards cardsLeft;

  static std::vector<TLMNResultInfo> parseList(const QString& text);
  bool operator==(const TLMNResultInfo&) const = default;
};

// One entry of "wp": a player who won on the deal.
struct TLMNImmediateWin {
  int sfsId = 0;
  int code = 0;  // a TLMNInstantWin, if the server knows no others

  // The index into the room's `cardTypeSprites`; none for an unknown code.
  std::optional<int> picture() const;

  static std::vector<TLMNImmediateWin> parseList(const QString& text);
  bool operator==(const TLMNImmediateWin&) const = default;
};

// Money that moves during play: "wsc" holds two of these (a chop), "rtm" one (a refund).
struct TLMNMoneyChange {
  int sfsId = 0;
  Money money = 0;

  static std::vector<TLMNMoneyChange> parseList(const QString& text);
  bool operator==(const TLMNMoneyChange&) const = default;
};

// The cards of a hand that the codes stand for; a card may appear more than once.
Cards GetSpecialCardsList(const Cards& playerCards, const std::vector<TLMNSpecialCard>& specialCards);

}  // namespace veska
