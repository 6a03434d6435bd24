/*
 * Reads balances and failure texts out of parsed replies. A block is parsed into optionals first
 * and then applied, so a field the reply lacks leaves the player's state as it was.
 */
#include "core/web/WebReply.h"

#include <algorithm>

#include "core/state/DataHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/ConstText.h"

namespace veska {
namespace {

template <class Number>
std::optional<Number> unlessNegative(std::optional<Number> number) {
  // An empty optional compares less than any number, so it fails this test as -5 does, while 0
  // passes.
  return number >= 0 ? number : std::nullopt;
}

}  // namespace

BalanceBlock BalanceBlock::parse(const JSONNode& block) {
  return {.chip = unlessNegative(block["chip"].toLong()),
          .gem = unlessNegative(block["gem"].toLong()),
          .gold = unlessNegative(block["gold"].toLong()),
          .vippoint = unlessNegative(block["vippoint"].toInt()),
          .vipCollect = unlessNegative(block["vip_collect"].toLong())};
}

void BalanceBlock::apply() const {
  if (chip) myInfo().setCHIP(*chip);
  if (gem) myInfo().GEM = *gem;
  if (gold) myInfo().GOLD = *gold;
  if (vippoint) myInfo().VIPPOINT = *vippoint;
  if (vipCollect) {
    MyInfo& me = myInfo();
    me.MY_VIP_COLLECT = *vipCollect;
    // With level 3 held, points that fall in level 2's range leave it at 3.
    if (const auto level = DataHelper::VipLevelOfCollected(*vipCollect)) me.MY_ID_VIP = std::max(me.MY_ID_VIP, *level);
  }
}

QString WebReply::failureText() const {
  for (const char* key : {"msg", "sms", "message"}) {
    const JSONNode reason = (*this)[key];
    // A JSON null reads as the text "null", which would otherwise be shown to the player.
    if (!reason.isNull() && !reason.text().isEmpty()) return reason.text();
  }
  return ConstText::ErrorConnectionLow;
}

BalanceBlock WebReply::balances() const {
  const JSONNode items = (*this)["items"];
  return BalanceBlock::parse(items["items"].isObject() ? items["items"] : items);
}

}  // namespace veska
