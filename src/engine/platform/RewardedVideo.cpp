#include "engine/platform/RewardedVideo.h"

#include "engine/Stage.h"
#include "engine/platform/Settings.h"

namespace veska {
namespace {

// Takes a video's place and lets the tester choose how it ends.
class SandboxVideoSheet : public Component {
 public:
  static constexpr auto kScene = "engine/platform/SandboxVideoSheet.qml";

  SandboxVideoSheet(Node root, const QString& placement, Callback<VideoOutcome> done) : Component(root) {
    Label(part("placement")).setText(placement);
    const auto endsAs = [&](const char* button, VideoOutcome outcome) {
      // The handler outlives the constructor, so it holds copies. The sheet goes before the
      // outcome is reported, so the callback already runs without it.
      onClick(button, [root, done, outcome] {
        root.destroy();
        done(outcome);
      });
    };
    endsAs("finish", VideoOutcome::Completed);
    endsAs("skip", VideoOutcome::Skipped);
    endsAs("cancel", VideoOutcome::Undetermined);
  }
};

class SandboxVideo : public RewardedVideo {
  void show(const QString& placement, Callback<VideoOutcome> done) override {
    spawn<SandboxVideoSheet>(stage().persistentLayer(), placement, done);
  }
};

auto& installed() { return perRun<std::shared_ptr<RewardedVideo>>(); }

}  // namespace

RewardedVideo& rewardedVideo() {
  if (!installed()) {
    installed() = settings().sandboxVideo ? std::make_shared<SandboxVideo>() : std::make_shared<RewardedVideo>();
  }
  return *installed();
}

// Installing null makes the next rewardedVideo() choose again from the settings. References
// obtained earlier do not keep the replaced service alive.
void installRewardedVideo(std::shared_ptr<RewardedVideo> service) { installed() = std::move(service); }

}  // namespace veska
