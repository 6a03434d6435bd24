// Amounts as text, written the Vietnamese way on every machine: 10.000 and 1,5M.
#pragma once

#include <QString>

#include "engine/Text.h"

namespace veska::Utilities {

inline constexpr Money THOUNSAND = 1'000;
inline constexpr Money MILLION = 1'000'000;
inline constexpr Money BILLION = 1'000'000'000;

inline constexpr QChar kGroupSeparator = u'.';
inline constexpr QChar kDecimalSeparator = u',';

// Every digit, in groups of three: "0", "-1.234.567".
QString groupDigits(Money amount);
// A number with at most two decimals, ties to even, without groups or trailing zeros: "1,5", "1000".
QString twoDecimals(double number);

// "999.999", then "1,23M" and "2,5B". getSign puts "+" before a gain; a loss is never shortened.
QString GetStringMoneyByLong(Money money, bool getSign = false);
// For tight labels, always with a unit: "0K", "0,5K", "1,23M", "-2000K".
QString GetStringMoneyByLongBigSmall(Money money);
QString GetStringVipPointByLong(std::int64_t points, bool getSign = false);
// Like groupDigits, but zero is the empty text.
QString FormatVietnamCurrency(Money money);

}  // namespace veska::Utilities
