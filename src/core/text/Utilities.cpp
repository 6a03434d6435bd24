/*
 * Writes amounts either with every digit grouped or shortened to K, M or B. GetStringMoneyByLong()
 * picks between the two by size, and both rest on groupDigits() and twoDecimals(), which fix the
 * separators without asking the system's locale.
 */
#include "core/text/Utilities.h"

#include <cmath>

namespace veska::Utilities {
namespace {

QString plusSign(Money amount, bool wanted) { return wanted && amount > 0 ? "+" : ""; }

// The division is in single precision, which decides how amounts such as 12.345 round.
QString inUnits(Money amount, Money unit) { return twoDecimals(static_cast<float>(amount) / static_cast<float>(unit)); }

}  // namespace

QString groupDigits(Money amount) {
  QString text = QString::number(amount);
  // Keeps a separator from landing right after the minus: "-123456" gets one at 4 and stops at 1,
  // giving "-123.456".
  const qsizetype firstDigit = amount < 0 ? 1 : 0;
  for (qsizetype at = text.size() - 3; at > firstDigit; at -= 3) text.insert(at, kGroupSeparator);
  return text;
}

QString twoDecimals(double number) {
  const double hundredths = std::nearbyint(number * 100);
  // Also catches tiny negative numbers, which would otherwise print as "-0".
  if (hundredths == 0) return "0";
  QString text = QString::number(hundredths / 100, 'f', 2);
  while (text.endsWith('0')) text.chop(1);
  // The point has stopped the loop above from eating whole zeros: "1000.00" is now "1000." and
  // loses just the point.
  if (text.endsWith('.')) text.chop(1);
  return text.replace('.', kDecimalSeparator);
}

QString GetStringMoneyByLong(Money money, bool getSign) {
  return plusSign(money, getSign) + (money < MILLION ? groupDigits(money) : GetStringMoneyByLongBigSmall(money));
}

QString GetStringMoneyByLongBigSmall(Money money) {
  // The unit is chosen before rounding, so 999,999 reads "1000K", not "1M".
  if (money < MILLION) return inUnits(money, THOUNSAND) + "K";
  if (money < BILLION) return inUnits(money, MILLION) + "M";
  return inUnits(money, BILLION) + "B";
}

QString GetStringVipPointByLong(std::int64_t points, bool getSign) {
  return plusSign(points, getSign) + groupDigits(points);
}

QString FormatVietnamCurrency(Money money) { return money == 0 ? QString() : groupDigits(money); }

}  // namespace veska::Utilities
