// The three prize wheels. A test chooses a slot, from 0, with controls.fix("wheelSlot", slot).
#pragma once

#include <span>

#include "minigames/wheels/WheelRules.h"
#include "standin/money/VideoKeys.h"

namespace veska::standin {

class Wheels : public Feature {
 public:
  static constexpr Money kGoldPerTurn = 10'000;
  static constexpr Money kChipsPerSpin = 500'000;

  explicit Wheels(StandIn& server);

 private:
  int freeCardTurns(Account& account) const;
  void describeCardWheel(WebCall& call);
  void spinCardWheel(WebCall& call);
  void spinFreeWheel(WebCall& call);
  Json spinOnWeb(Account& account, std::span<const WheelPrize> prizes);

  void sellTurns();
  void describeSpecialWheel(Command& command);
  void spinSpecialWheel(Command& command);

  int drawSlot(std::span<const WheelPrize> prizes, int luckPercent = 0);
  void award(Account& account, const WheelPrize& prize);

  VideoKeys videoKeys;
  QString packOne, packFive;
};

// Posts a phone card to the winner's inbox.
void sendPhoneCard(StandIn& server, Account& winner, Money value);
inline constexpr auto kPrizeCarrier = "Viettel";

}  // namespace veska::standin
