/*
 * Works out what lottery bets cost, pay and hit from one table, kBetKinds, which is indexed by the
 * value of LotteryBetType. Payouts, labels and the search for hits all read their row through
 * betKind(), so the rows and the enum must stay in the same order. Amounts stop at the limits of
 * Money instead of overflowing.
 */
#include "lottery/LotteryRules.h"

#include "core/text/Utilities.h"

namespace veska {
namespace {

constexpr Money kMostMoney = std::numeric_limits<Money>::max();

// In the order of LotteryBetType.
constexpr std::array<BetKind, 7> kBetKinds{{
    {0, "Lô 2 Số", "Đánh Lô 2 Số", "Lô 2 Số", 2, 22, 78, 0, 7, 0,
     "Hướng dẫn: Đánh 2 chữ số cuối trong lô 27 giải ( chỉ cần thanh toán cho 22 giải ). Thắng gấp 78 lần, nếu số đó "
     "về N lần thì tính kết quả x N lần. Ví dụ: đánh lô 79 - 1 con 1k, Tổng thanh toán: 1k x 22 = 22k. Nếu trong lô có "
     "2 chữ số cuối là 79 thì Tiền thắng: 1k x 78 = 78k, nếu có N lần 2 chữ số cuối là 79 thì Tiền thắng là: 1k x 78 x "
     "N"},
    {0, "Lô 3 Số", "Đánh Lô 3 Số", "Lô 3 Số", 3, 23, 770, 0, 6, 0,
     "Hướng dẫn: Đánh 3 chữ số cuối trong lô 23 giải. Thắng gấp 770 lần, nếu số đó về N lần thì tính kết quả x N lần. "
     "Ví dụ: đánh lô 789 - 1 con 1k, Tổng thanh toán: 1k x 23 = 23k. Nếu trong lô có 3 chữ số cuối là 789 thì Tiền "
     "thắng: 1k x 770 = 770k, nếu có N lần 3 chữ số cuối là 789 thì Tiền thắng là: 1k x 770 x N"},
    {1, "", "Đánh 3 Càng", "3 Càng", 3, 1, 700, 0, 0, 0,
     "Hướng dẫn: Đánh 3 chữ số cuối của giải ĐB. Thắng gấp 700 lần. Ví dụ: đánh 1k cho số 879, Tổng thanh toán: 1k. "
     "Nếu giải ĐB là xx879 thì Tiền thắng: 1k x 700 = 700K"},
    {2, "Đề Đầu", "Đánh Đề Đầu", "Đề Đầu", 2, 4, 82, 7, 7, 0,
     "Hướng dẫn: Đánh lô giải 7 ( có 4 giải, thanh toán đủ ). Thắng gấp 82 lần. Ví dụ : đánh 1k cho số 79, Tổng thanh "
     "toán: 1k x 4 =4k. Nếu trong lô giải 7 có 1 số 79 thì Tiền thắng: 1k x 82 = 82k."},
    {2, "Đề Đặc Biệt", "Đánh Đề Đặc Biệt", "Đề Đặc Biệt", 2, 1, 82, 0, 0, 0,
     "Hướng dẫn: Đánh 2 chữ số cuối trong giải ĐB. Thắng gấp 82 lần. Ví dụ: đánh 1k cho số 79. Tổng thanh toán: 1k. "
     "Nếu giải ĐB là xxx79 thì Tiền thắng: 1k x 82 = 82k"},
    {3, "Đầu", "Đánh Đầu", "Đánh Đầu", 1, 1, 8.7, 0, 0, 1,
     "Hướng dẫn: Đánh 1 chữ số ở hàng chục của giải ĐB. Thắng gấp 8.7 lần. Ví dụ: đánh 1k cho số 7. Tổng thanh toán: "
     "1K. Nếu giải ĐB là xxx7x thì Tiền thắng: 1k x 8.7 = 8.7k"},
    {3, "Đuôi", "Đánh Đuôi", "Đánh Đuôi", 1, 1, 8.7, 0, 0, 0,
     "Hướng dẫn: Đánh 1 chữ số cuối của giải ĐB. Thắng gấp 8.7 lần. Ví dụ: đánh 1k cho số 7. Tổng thanh toán: 1K. Nếu "
     "giải ĐB là xxxx7 thì Tiền thắng: 1k x 8.7 = 8.7k"},
}};

}  // namespace

// The gate for numbers from outside: 0 to 6 become a type, anything else gives none. betKind()
// throws for a value off the table.
std::optional<LotteryBetType> lotteryBetType(int value) {
  if (value < 0 || value >= std::ssize(kBetKinds)) return {};
  return static_cast<LotteryBetType>(value);
}

const BetKind& betKind(LotteryBetType type) { return kBetKinds.at(static_cast<int>(type)); }

QString GetStringTypeByIndex(int type) {
  return QString(betKind(lotteryBetType(type).value_or(LotteryBetType::Lo2So)).name).toUpper();
}

Money previewPayout(LotteryBetType type, Money stake) {
  const BetKind& kind = betKind(type);
  // Single precision makes 1000 pay 8700; double precision would make it 8699.
  if (kind.digits == 1) return truncateMoney(static_cast<float>(stake) * static_cast<float>(kind.odds));
  const auto odds = static_cast<Money>(kind.odds);
  // The limit is tested by division because the product itself could overflow. Multiplying before
  // dividing keeps the fraction: 1000 on Lô 2 Số pays 1000 x 78 / 22 = 3545, while dividing first
  // would give 45 x 78 = 3510.
  return stake > kMostMoney / odds ? kMostMoney : stake * odds / kind.units;
}

// Both limits are tested before the cast, since converting a float that the integer type cannot
// hold is undefined. The cast drops the fraction towards zero.
Money truncateMoney(float amount) {
  if (amount >= static_cast<float>(kMostMoney)) return kMostMoney;
  return amount <= static_cast<float>(-kMostMoney) ? -kMostMoney : static_cast<Money>(amount);
}

Money stakeOnScale(float share, Money maxMoney) {
  // Rounding can lift the top of the scale above the balance, and the server would refuse that bet.
  const Money stake = std::min(truncateMoney(share * static_cast<float>(maxMoney)), maxMoney);
  // The minimum is applied last and wins over maxMoney: share 0 gives 1000, and so does a balance
  // of 500.
  return std::max(stake, kMinLotteryStake);
}

QString groupedAmount(Money amount) {
  QString text = Utilities::groupDigits(amount);
  // Inserting before the last character keeps a minus sign in front: -5 becomes "-05".
  return amount > -10 && amount < 10 ? text.insert(text.size() - 1, '0') : text;
}

// Gives one hit for each matching number, in prize order, so a number drawn three times yields
// three hits.
std::vector<Hit> TimSoTrung(const DataResultLottery& sheet, const QString& number, LotteryBetType type) {
  const BetKind& kind = betKind(type);
  std::vector<Hit> hits;
  for (int prize = kind.firstPrize; prize <= kind.lastPrize; ++prize) {
    // Counted from the front of a full-length number. For Đầu on the special prize this is 5 - 1 -
    // 1 = 3, the tens digit; for Lô 3 Số on a three-digit prize it is 0.
    const int start = kPrizes[prize].digits - kind.digitsAfter - kind.digits;
    for (int place = 0; place < sheet[prize].size(); ++place) {
      const QString& drawn = sheet[prize][place];
      // A number too short to hold the bet's digits is passed over.
      if (drawn.size() >= start + kind.digits && drawn.mid(start, kind.digits) == number) {
        hits.push_back({prize, place, start, kind.digits});
      }
    }
  }
  return hits;
}

}  // namespace veska
