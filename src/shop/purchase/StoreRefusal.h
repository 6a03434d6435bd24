// What the player is told when the report of a store purchase of turns or hammers has not succeeded.
#pragma once

#include "shop/purchase/Purchases.h"

namespace veska {

// Nothing for a status that is neither yes nor no.
inline std::optional<QString> storeRefusal(const WebReply& reply) {
  if (reply.status().value_or(0) != 0) return std::nullopt;
  return reply.sms().isEmpty() ? QString(kPurchaseFailed) : reply.sms();
}

}  // namespace veska
