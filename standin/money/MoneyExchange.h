// Moves money between currencies and players: gold to chips or phone cards, chips to gems, and gifts.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class MoneyExchange : public Feature {
 public:
  // Given at the first sign-in, since no game here pays gold.
  static constexpr Money kWelcomeGold = 30'000;

  explicit MoneyExchange(StandIn& server);

 private:
  struct GiftRules;

  void sellChips(WebCall& call);
  void sellCard(WebCall& call);
  void sellGems(WebCall& call);
  void giveChips(Command& command);
  void giveGems(WebCall& call);
  // The reason for a refusal, or nothing once the gift is in the recipient's inbox.
  QString give(const GiftRules& rules, Account& giver, const QString& to, Money amount, const QString& message);
};

}  // namespace veska::standin
