// The texts in which dice games' stakes and dice travel, the names of their bets, and amounts as chips.
#pragma once

#include "engine/OrderedMap.h"
#include "minigames/common/TaiXiuConst.h"

namespace veska {

// Three faces, each 1..6.
using Dice = std::array<int, 3>;
// Stakes by bet type, in the order of their text.
using BetList = OrderedMap<int, Money>;

inline constexpr int kDieFaces = 6;

inline int sumOf(const Dice& dice) { return dice[0] + dice[1] + dice[2]; }
inline bool isTriple(const Dice& dice) { return dice[0] == dice[1] && dice[1] == dice[2]; }

namespace TXUtil {

// "-1:50000$3:10000". Nothing for an empty or malformed text, or one that repeats a type.
std::optional<BetList> ConvertStringToBets(const QString& strBets);
Money GetDifferenceMoney(const BetList& oldDic, const BetList& curDic, int type);
// "2_5_5". Nothing unless it begins with three faces that a die has.
std::optional<Dice> ConvertStringToDiceResult(const QString& strDiceResult);

// The server numbers the sums 14..27, the client 7..20.
int ToServerBetType(int betType);
int ToClientBetType(int betType);
// Empty for an unknown type. A Bầu cua pair is its two faces as one number: 15 for fish and crab.
QString ConvertBetTypeToString(int betType);
QString ConvertBetTypeToStringBauCua(int betType);

// How many chips of each denomination stand for the amount. Of the largest there are never more than five.
std::array<Money, TaiXiuConst::kDenominations.size()> ConvertMoneyToNumOfAllChipTypes(Money money);
// The same split chip by chip, as denomination indexes, the largest first.
std::vector<int> splitIntoChips(Money money);
QString ConvertIndexToChipText(int index);
// The place of the amount among the stakes; -1 when it is none of them.
int ConvertBetMoneyToSpriteIndex(Money betMoney);

// In whole units: 1,500,000 is "1M", and less than a thousand is "0".
QString ConvertMoneyToShortText(Money money);
// "10K". Zero without a unit; nothing when the text does not begin with a number.
std::optional<Money> ConvertShortTextToMoney(const QString& text);
// Every digit, in groups.
QString ConvertMoneyToText(Money money);

}  // namespace TXUtil
}  // namespace veska
