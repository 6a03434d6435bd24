// The seven bets on the northern lottery: what they are called, what they pay and which numbers they hit.
#pragma once

#include <array>

#include "engine/Text.h"

namespace veska {

// "Lô" plays the ends of all prize numbers, "đề" those of one prize, "3 càng" the special prize's last three
// digits, "đầu" (head) its tens digit and "đuôi" (tail) its last. The values travel as "Type".
enum class LotteryBetType { Lo2So, Lo3So, BaCang, DeDau, DeDacBiet, Dau, Duoi };

inline constexpr Money kMinLotteryStake = 1'000;

struct Prize {
  const char* label;
  int numbers;
  int digits;
};

inline constexpr std::array<Prize, 8> kPrizes{{{"Đặc Biệt", 1, 5},
                                               {"Giải Nhất", 1, 5},
                                               {"Giải Nhì", 2, 5},
                                               {"Giải Ba", 6, 5},
                                               {"Giải Tư", 4, 4},
                                               {"Giải Năm", 6, 4},
                                               {"Giải Sáu", 3, 3},
                                               {"Giải Bảy", 4, 2}}};

// One draw: the numbers of each prize, the special one first. A faulty feed may leave some out.
using DataResultLottery = std::array<QStringList, kPrizes.size()>;

struct BetKind {
  int group;            // the tab that offers it
  const char* caption;  // within that tab
  const char* title;
  const char* name;  // in the ten-day history; elsewhere in capitals
  int digits;
  int units;  // the stake is spread over this many
  double odds;
  int firstPrize, lastPrize;
  int digitsAfter;  // between the bet's digits and the end of a prize number
  const char* help;
};

std::optional<LotteryBetType> lotteryBetType(int value);
const BetKind& betKind(LotteryBetType type);
// The label in capitals; that of the first type for an unknown one.
QString GetStringTypeByIndex(int type);

// What one hit pays, as the bet panel promises it.
Money previewPayout(LotteryBetType type, Money stake);
// The whole part of a single-precision amount, stopping at the limits.
Money truncateMoney(float amount);
Money stakeOnScale(float share, Money maxMoney);
// In groups of three and with at least two digits: "05", "3.545".
QString groupedAmount(Money amount);

// The digits of one prize number by which a bet has won.
struct Hit {
  int prize, place;
  int start, length;
};

std::vector<Hit> TimSoTrung(const DataResultLottery& sheet, const QString& number, LotteryBetType type);

}  // namespace veska
