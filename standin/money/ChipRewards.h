// Chips for nothing: the tiers of accumulated top-ups, rewarded videos and gift codes.
#pragma once

#include "standin/money/VideoKeys.h"

namespace veska::standin {

class ChipRewards : public Feature {
 public:
  static constexpr int kSecondsBetweenVideos = 30;
  static constexpr Money kGlobalVideoReward = 200'000;

  explicit ChipRewards(StandIn& server);

 private:
  void listTiers(WebCall& call);
  void claimTier(WebCall& call);
  void redeemCode(WebCall& call);

  Json videoOffer(Account& account) const;
  void offerVideo(WebCall& call);
  void payVideo(WebCall& call);
  void payGlobalVideo(WebCall& call);

  VideoKeys videoKeys, globalVideoKeys;
};

}  // namespace veska::standin
