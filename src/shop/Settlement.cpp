/*
 * Turns a web reply into stored balances and then into a report for the requester. settle() builds
 * one callback that parses the reply, lets the reader pick the balances, applies them and passes a
 * Settlement on.
 */
#include "shop/Settlement.h"

#include "core/state/MyInfo.h"
#include "core/ui/HostScreen.h"

namespace veska {

BalanceBlock balancesOnSuccess(const WebReply& reply) {
  return reply.succeeded() ? BalanceBlock::parse(reply) : BalanceBlock{};
}

onCallBackString settle(BalanceReader read, Callback<const Settlement&> done) {
  return {&myInfo(), [read = std::move(read), done, asker = myInfo().ID](const QString& text) {
            // A reply that arrives after another player has logged in must not touch that player's
            // balances.
            if (myInfo().ID != asker) return;
            const WebReply reply(text);
            const BalanceBlock balances = read(reply);
            // Has to be read before apply(): 500 chips before and 700 after give a gain of 200.
            const Money chipsBefore = myInfo().CHIP();
            balances.apply();
            if (!done) return redrawHeader();
            done({.reply = reply, .paid = balances.chip || balances.gem, .chipsGained = myInfo().CHIP() - chipsBefore});
          }};
}

void redrawHeader() {
  if (HostScreen* host = HostScreen::current()) host->UpdateInfoUser();
}

}  // namespace veska
