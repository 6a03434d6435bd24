// The device's rewarded-video advertising service. This base class is a device without one.
#pragma once

#include <QString>
#include <memory>

#include "engine/Callback.h"

namespace veska {

enum class VideoOutcome { Completed, Skipped, Undetermined, Failed };

class RewardedVideo {
 public:
  static constexpr auto kPlacement = "Rewarded_Android";
  static constexpr auto kFallbackPlacement = "video";

  virtual ~RewardedVideo() = default;

  virtual void initialise(const QString& /*gameId*/, Callback<> ready) { ready(); }
  // Fetches the placement's next video ahead of time.
  virtual void load(const QString& /*placement*/) {}
  // Calls back once, possibly before it returns.
  virtual void show(const QString& /*placement*/, Callback<VideoOutcome> done) { done(VideoOutcome::Failed); }
};

// The installed service; without one, the sandbox if the settings ask for it, else no service.
RewardedVideo& rewardedVideo();
void installRewardedVideo(std::shared_ptr<RewardedVideo> service);

}  // namespace veska
