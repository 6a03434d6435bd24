/*
 * Turns the room's '#'-separated texts into bets, settlements and dice, giving nothing when a
 * required field is missing, unreadable or out of range. Callers therefore test the result before
 * they change any state.
 */
#include "minigames/taixiumini/LuckyRecords.h"

#include "core/text/Utilities.h"

namespace veska {
namespace {

// Just below 2^63, about 9.22e18, so that rounding to a 64-bit integer cannot overflow.
constexpr double kLargestAmount = 9e18;

// NaN fails both comparisons and is no amount.
bool isAmount(double number) { return number >= 0 && number <= kLargestAmount; }

// The server may write an amount with decimals or an exponent.
std::optional<double> amountAt(const QStringList& fields, int index) {
  bool isNumber = false;
  // A missing field reads as an empty string, which is no number, so short texts need no check of
  // their length.
  const double number = fields.value(index).toDouble(&isNumber);
  return isNumber && isAmount(number) ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<LuckyBet> LuckyBet::parse(const QString& pair) {
  const QStringList fields = split(pair, '#');
  const auto xiu = amountAt(fields, 0), tai = amountAt(fields, 1);
  if (!xiu || !tai) return {};
  return LuckyBet{.taiChip = *tai, .xiuChip = *xiu};
}

std::optional<LuckyWinRecord> LuckyWinRecord::parse(const QString& text) {
  const QStringList fields = split(text, '#');
  // Field 2 is not read. Field 4 is optional: without it the record is still valid and has no
  // points.
  const auto tai = amountAt(fields, 0), xiu = amountAt(fields, 1), balance = amountAt(fields, 3);
  if (!tai || !xiu || !balance) return {};
  LuckyWinRecord record{.won = {.taiChip = *tai, .xiuChip = *xiu}, .balance = static_cast<Money>(*balance)};
  if (const auto points = amountAt(fields, 4)) record.points = static_cast<Money>(*points);
  return record;
}

std::optional<Dice> parseLuckyFaces(const QString& text) {
  Fields fields(text, '#');
  const Dice faces{fields.integer(0), fields.integer(1), fields.integer(2)};
  if (!std::ranges::all_of(faces, [](int face) { return face >= 1 && face <= kDieFaces; })) return {};
  return faces;
}

QString luckyAmountText(double amount) { return Utilities::groupDigits(isAmount(amount) ? std::llround(amount) : 0); }

}  // namespace veska
