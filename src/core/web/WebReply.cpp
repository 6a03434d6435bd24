#include "core/web/WebReply.h"

#include "core/state/MyInfo.h"
#include "core/text/ConstText.h"

namespace veska {
namespace {

template <class Number>
std::optional<Number> unlessNegative(std::optional<Number> number) {
  return number >= 0 ? number : std::nullopt;
}

}  // namespace

BalanceBlock BalanceBlock::parse(const JSONNode& block) {
  return {.chip = unlessNegative(block["chip"].toLong()),
          .gem = unlessNegative(block["gem"].toLong()),
          .gold = unlessNegative(block["gold"].toLong()),
          .vippoint = unlessNegative(block["vippoint"].toInt())};
}

void BalanceBlock::apply() const {
  if (chip) myInfo().setCHIP(*chip);
  if (gem) myInfo().GEM = *gem;
  if (gold) myInfo().GOLD = *gold;
  if (vippoint) myInfo().VIPPOINT = *vippoint;
}

QString WebReply::failureText() const {
  for (const char* key : {"msg", "sms", "message"}) {
    const JSONNode reason = (*this)[key];
    if (!reason.isNull() && !reason.text().isEmpty()) return reason.text();
  }
  return ConstText::ErrorConnectionLow;
}

BalanceBlock WebReply::balances() const {
  const JSONNode items = (*this)["items"];
  return BalanceBlock::parse(items["items"].isObject() ? items["items"] : items);
}

}  // namespace veska
