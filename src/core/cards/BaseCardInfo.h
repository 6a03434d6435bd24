// The numbering of the 52 cards, which every card game shares with the servers.
#pragma once

namespace veska {

// suit × 13 + (face − 1), face 1 being the ace and 13 the king.
using CardId = int;

inline constexpr int kDeckSize = 52;
inline constexpr int kFacesPerSuit = 13;

// The suits, lowest first: spades, clubs, diamonds, hearts.
enum class CardType { BICH, CHUON, RO, CO };

constexpr bool isCardId(int id) { return id >= 0 && id < kDeckSize; }
constexpr int faceOf(CardId id) { return id % kFacesPerSuit + 1; }
constexpr CardType suitOf(CardId id) { return static_cast<CardType>(id / kFacesPerSuit); }

// A card as the games that count the ace high see it.
struct BaseCardInfo {
  CardId Id = 0;
  int Value = 0;  // 2 to 13 for the faces 2 to king, 14 for the ace
  CardType Type = CardType::BICH;

  static BaseCardInfo Get(CardId id);
  bool operator==(const BaseCardInfo&) const = default;
};

}  // namespace veska
