// How the money services take a web reply that moves money: the new balances are stored even when
// the screen that asked has been closed meanwhile.
#pragma once

#include "core/BaseCallBack.h"
#include "core/web/WebReply.h"

namespace veska {

struct Settlement {
  WebReply reply;
  // The service agreed and named the new balances, which are now the player's.
  bool paid = false;
  Money chipsGained = 0;
};

// Gives the balances of a reply that reports success, and none for any other.
using BalanceReader = std::function<BalanceBlock(const WebReply&)>;

// The reader for the usual reply: "status" 1, with the balances beside it.
BalanceBlock balancesOnSuccess(const WebReply& reply);

// A callback for a web request. Redrawing the header is left to `done`, unless its owner has ended.
onCallBackString settle(BalanceReader read, Callback<const Settlement&> done);

// Shows the player's balances on the home screen or the room list, if one is open.
void redrawHeader();

}  // namespace veska
