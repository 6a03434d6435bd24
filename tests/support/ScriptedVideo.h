// A rewarded-video service whose every video ends as the test says, at once.
#pragma once

#include <QStringList>

#include "engine/platform/RewardedVideo.h"

namespace veska {

class ScriptedVideo : public RewardedVideo {
 public:
  void show(const QString& placement, Callback<VideoOutcome> done) override {
    shown << placement;
    done(outcome);
  }

  VideoOutcome outcome = VideoOutcome::Completed;
  QStringList shown;
};

}  // namespace veska
