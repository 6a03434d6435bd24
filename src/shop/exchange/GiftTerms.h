// The rules for giving chips or gems to another player.
#pragma once

#include <QString>

#include "core/state/GoiVip.h"
#include "engine/Text.h"

namespace veska {

enum class GiftCurrency { Chip, Gem };

struct MoneyGift {
  QString recipient;
  Money amount = 0;
  QString message;
};

struct GiftTerms {
  GiftCurrency currency = GiftCurrency::Chip;
  Money minBalance = 10'000'000;  // what the giver must keep
  Money min_transfer = 0;
  Money limit = 0;       // the largest gift at the giver's VIP level; 0 allows none
  int transfer_fee = 0;  // percent, for display only

  // Takes the service's terms. False, with nothing changed, when the reply lacks them.
  bool read(const JSONNode& reply);
  // Empty for a level that may not give.
  QString allowanceOf(const GoiVip& level) const;
  // The first rule that the gift breaks, in the player's words; empty when it may be sent.
  QString objectionTo(const MoneyGift& gift, Money balance) const;
};

}  // namespace veska
