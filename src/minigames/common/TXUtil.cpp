/*
 * Parses the server's bet and dice texts, converts bet types between the two numberings and into
 * Vietnamese names, and splits amounts into chips. The functions keep no state, and unreadable
 * bets or dice give an empty optional, not a partial result. A chip index counts through
 * kDenominations, whereas a sprite index counts through kStakes, so the two must not be mixed:
 * 500,000 is 4 in the first and 2 in the second.
 */
#include "minigames/common/TXUtil.h"

#include "core/text/ShortMoney.h"
#include "core/text/Utilities.h"

namespace veska::TXUtil {
namespace {

using namespace TaiXiuConst;

constexpr int kServerSumOffset = 7;
constexpr Money kMostLargestChips = 5;
constexpr int kLargestChip = kDenominations.size() - 1;

}  // namespace

std::optional<BetList> ConvertStringToBets(const QString& strBets) {
  BetList bets;
  for (const QString& entry : split(strBets, '$')) {
    Fields fields(entry, ':');
    const int type = fields.integer(0);
    const Money amount = fields.money(1);
    // One bad entry or repeated type discards the whole list, so a caller never acts on half of
    // the bets.
    if (!fields.valid() || bets.contains(type)) return {};
    bets[type] = amount;
  }
  if (bets.empty()) return {};
  return bets;
}

Money GetDifferenceMoney(const BetList& oldDic, const BetList& curDic, int type) {
  // A type missing from a list counts as zero. 50,000 before and 80,000 now is 30,000 of new
  // stake; a stake that shrank comes out negative.
  return curDic.value(type) - oldDic.value(type);
}

std::optional<Dice> ConvertStringToDiceResult(const QString& strDiceResult) {
  Fields fields(strDiceResult, '_');
  const Dice dice{fields.integer(0), fields.integer(1), fields.integer(2)};
  if (std::ranges::min(dice) < 1 || std::ranges::max(dice) > kDieFaces) return {};
  return dice;
}

int ToServerBetType(int betType) { return betType < TOTAL_4 ? betType : betType + kServerSumOffset; }

int ToClientBetType(int betType) { return betType < TOTAL_4 ? betType : betType - kServerSumOffset; }

QString ConvertBetTypeToString(int betType) {
  if (betType == XIU) return "XỈU";
  if (betType == TAI) return "TÀI";
  if (betType >= CONTAIN_1 && betType <= CONTAIN_6) return QString("XÍ NGẦU %1").arg(betType);
  if (betType >= TOTAL_4 && betType <= TOTAL_17) return QString("TỔNG %1").arg(betType - 3);
  return {};
}

QString ConvertBetTypeToStringBauCua(int betType) {
  // Fish, shrimp, gourd, deer, crab, rooster.
  constexpr std::array kFaces{"CÁ", "TÔM", "BẦU", "NAI", "CUA", "GÀ"};
  constexpr std::array kPairs{13, 15, 35, 42, 46, 62};
  if (betType >= 1 && betType <= kDieFaces) return kFaces[betType - 1];
  if (std::ranges::find(kPairs, betType) == kPairs.end()) return {};
  // The digits are the faces: 35 gives BẦU:CUA. Their order counts, so 53 is not a pair.
  return QString("%1:%2").arg(kFaces[betType / 10 - 1], kFaces[betType % 10 - 1]);
}

std::array<Money, kDenominations.size()> ConvertMoneyToNumOfAllChipTypes(Money money) {
  std::array<Money, kDenominations.size()> counts{};
  for (int index = kLargestChip; index >= 0; --index) {
    counts[index] = money / kDenominations[index];
    money %= kDenominations[index];
  }
  // Capped after the split, so the smaller chips still show the true remainder: 37,000,000 is
  // seven of 5,000,000 and one of 2,000,000, and comes out as five and one.
  counts[kLargestChip] = std::min(counts[kLargestChip], kMostLargestChips);
  return counts;
}

std::vector<int> splitIntoChips(Money money) {
  // A negative count would turn into a huge unsigned number in the insert below.
  const auto counts = ConvertMoneyToNumOfAllChipTypes(std::max<Money>(money, 0));
  std::vector<int> chips;
  for (int index = kLargestChip; index >= 0; --index) chips.insert(chips.end(), counts[index], index);
  return chips;
}

QString ConvertIndexToChipText(int index) {
  return index >= 0 && index <= kLargestChip ? ConvertMoneyToShortText(kDenominations[index]) : QString();
}

int ConvertBetMoneyToSpriteIndex(Money betMoney) {
  const auto stake = std::ranges::find(kStakes, betMoney);
  return stake == kStakes.end() ? -1 : static_cast<int>(stake - kStakes.begin());
}

QString ConvertMoneyToShortText(Money money) { return shortMoneyText(money); }

std::optional<Money> ConvertShortTextToMoney(const QString& text) {
  const auto digitsEnd = std::ranges::find_if(text, [](QChar letter) { return letter < u'0' || letter > u'9'; });
  const std::optional<Money> number = parseLong(text.left(digitsEnd - text.begin()));
  if (!number) return {};
  // The unit is the text's last character, so in "500" a digit is looked up, no unit matches and
  // the result is zero.
  const auto unit = std::ranges::find(kMoneyUnits, text.back(), &MoneyUnit::letter);
  return unit == kMoneyUnits.end() ? 0 : *number * unit->size;
}

QString ConvertMoneyToText(Money money) { return Utilities::groupDigits(money); }

}  // namespace veska::TXUtil
