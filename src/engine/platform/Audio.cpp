/*
 * Holds the run's audio, at first a form that plays nothing, and finds the file for a clip.
 */
#include "engine/platform/Audio.h"

#include <QFile>

#include "engine/PerRun.h"

namespace veska {
namespace {

class SilentAudio : public Audio {
 public:
  void play(const QString&, bool) override {}
  void stop(const QString&) override {}
  bool isPlaying(const QString&) const override { return false; }
  void setVolume(float) override {}
};

struct CurrentAudio {
  std::unique_ptr<Audio> form = std::make_unique<SilentAudio>();
};

}  // namespace

Audio& audio() { return *perRun<CurrentAudio>().form; }

// Destroys the old form, so a reference kept from audio() dangles; the new one must not be null.
void setAudio(std::unique_ptr<Audio> replacement) { perRun<CurrentAudio>().form = std::move(replacement); }

QString clipFile(const QString& path, const QString& recordingsFolder) {
  for (const QString& folder : {recordingsFolder, QString(":")}) {
    const QString file = folder + '/' + path + ".wav";
    // An empty folder would otherwise look below the disk's root, as in
    // "/Sounds/Common/Click.wav".
    if (!folder.isEmpty() && QFile::exists(file)) return file;
  }
  return {};
}

}  // namespace veska
