// The melds ("phỏm") of the rummy game Phỏm, and the records in which its server describes hands and
// seats. The server finds the melds; the client only tests a selection.
#pragma once

#include "core/cards/Cards.h"
#include "protocol/ProtocolError.h"
#include "rooms/common/BaseUserInfo.h"

namespace veska {

// A hand as the server has arranged it.
struct Combination {
  Cards All;
  Cards ChosenMeld;  // fixed by the player's eat or choice
  std::vector<Cards> Runs;
  std::vector<Cards> Sets;
  Cards Waits;  // one card short of a meld
  Cards Trashs;

  // The chosen meld, the sets, then the runs: the order in which a hand shows them.
  std::vector<Cards> melds() const;
  Cards GetSortedCards() const;
  // The sum of the faces, melded or not.
  int GetAllScore() const;
};

// The two rows in which a player's laid-down melds lie.
struct LaidDownRows {
  Cards upper;
  Cards lower;
};

// A player's rows after someone has sent cards onto them.
struct SentGroup {
  int TakenSlotId = -1;
  LaidDownRows rows;
};

enum class PhomStatus {
  None,
  LOSE,
  BURN,  // laid down no meld
  LOSE_FOR_ALL,
  WIN,
  WIN_BY_9_MELD_CARDS,
  WIN_BY_9_TRASH_CARDS,
  WIN_BY_10_MELD_CARDS,
  WIN_BY_10_TRASH_CARDS,
  RANK_1,
  RANK_2,
  RANK_3,
  RANK_4,
};

// What a seat record says of the game.
struct PhomSlotRecord {
  int SfsId = -1;
  Money GoldInfo = 0;
  bool IsWin = false;
  Money ChangedMoneyInfo = 0;
  PhomStatus EndGameStatusInfo = PhomStatus::None;
  Combination combination;
  Cards DiscardedCards;
  Cards EatenCards;
  LaidDownRows laidDown;
  bool IsWatcher = false;
  int VipPoint = 0;
};

namespace PhomUtil {

// A player lays down in the turn that follows this many discards.
inline constexpr int kDiscardsBeforeLayDown = 3;
inline constexpr int kLastRound = 4;
inline constexpr int kHandSize = 9;

// The ace is the lowest face only.
bool IsRun(Cards cards);
bool IsSet(const Cards& cards);
inline bool IsMeld(const Cards& cards) { return IsRun(cards) || IsSet(cards); }
bool IsMeldInCombination(const Cards& meld, const Combination& combination);

// What is left of an eat's price after the house's share.
Money eatGain(Money price);

// A card list such as "3_17_40", in text order. An id that names no card, such as -1 for none, is skipped; a piece
// that is not a number makes the whole packet unreadable, so this throws, which ends the packet's handling
// as a value of the wrong type does.
struct UnreadableCards : protocol::ProtocolError {
  using ProtocolError::ProtocolError;
};
Cards ToCards(const QString& text);

// These give nothing for a malformed text, and throw for a card list that cannot be read.
std::optional<Combination> ToCombination(const QString& text);
std::optional<std::vector<SentGroup>> ConvertStringToSentGroups(const QString& text);
std::optional<std::vector<PhomSlotRecord>> ConvertStringToSlots(const QString& text);
// By server position, with a gap for a free seat or a malformed record.
std::vector<std::optional<BaseUserInfo>> playersOf(const QString& text);

// A rummy ("ù") wins outright, with no scores counted.
bool isRummyStatus(PhomStatus status);
bool isRummy(const PhomSlotRecord& record);
bool isRummyOrLoseForAll(const PhomSlotRecord& record);
// A score only matters between two players who both laid down.
bool CanShowScore(const PhomSlotRecord& record, const std::vector<PhomSlotRecord>& records);

}  // namespace PhomUtil
}  // namespace veska
