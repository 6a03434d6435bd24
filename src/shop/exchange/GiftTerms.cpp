/*
 * Holds the terms of a gift in either currency and tests a gift against them. The currency picks
 * the reply's field names, the allowance column and the wording.
 */
#include "shop/exchange/GiftTerms.h"

#include "core/text/Utilities.h"

namespace veska {

bool GiftTerms::read(const JSONNode& reply) {
  const bool gems = currency == GiftCurrency::Gem;
  const auto mustKeep = reply[gems ? "min_gem" : "min_chip"].toLong();
  // The least balance is the one field that must be present, and it is tested before anything is
  // assigned.
  if (!mustKeep) return false;
  minBalance = *mustKeep;
  transfer_fee = reply[gems ? "transfer_gem_fee" : "transfer_fee"].asInt();
  min_transfer = reply[gems ? "min_gem_transfer" : "min_transfer"].asLong();
  return true;
}

QString GiftTerms::allowanceOf(const GoiVip& level) const {
  return currency == GiftCurrency::Gem ? level.HanMucTangGem : level.HanMucTangChip;
}

// The order decides which message the player sees: a level that may not give is named before the
// amount is looked at.
QString GiftTerms::objectionTo(const MoneyGift& gift, Money balance) const {
  const bool gems = currency == GiftCurrency::Gem;
  const QString unit = gems ? "Gem" : "Chip";
  const QString overLimit = "Vượt Hạn Mức Cho Phép. ";
  const auto say = [&](const QString& text, Money amount) {
    return text.arg(unit, Utilities::GetStringMoneyByLong(amount));
  };

  if (gift.recipient.isEmpty()) return "Vui Lòng Nhập Chính Xác Tên Người Được Tặng!";
  if (balance < minBalance) return say("Số %1 Của Bạn Phải Lớn Hơn %2 Mới Có Thể Chuyển Được!", minBalance);
  if (limit == 0) return QString("Bạn Phải Đạt Vip 1 Trở Lên Mới Có Thể Tặng %1 Được!").arg(unit);
  if (gift.amount < min_transfer) return say("Số %1 Tặng Phải Lớn Hơn %2 !", min_transfer);
  if (gift.amount > limit) return overLimit + say("Số %1 Tặng Của Bạn Phải Thấp Hơn %2 !", limit);
  // Within the limit is not enough: from 12,000,000 with 10,000,000 to keep, a gift of 3,000,000
  // would leave 9,000,000 and is refused.
  if (balance - gift.amount < minBalance) {
    return (gems ? "" : overLimit) + say("Số %1 Còn Lại Của Bạn Sau Khi Chuyển Phải Lớn Hơn %2 !", minBalance);
  }
  if (gift.message.isEmpty()) return "Bạn Chưa Nhập Nội Dung Tặng!";
  return {};
}

}  // namespace veska
