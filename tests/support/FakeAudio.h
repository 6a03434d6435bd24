// Audio that records what it is asked to play. A path without a clip fails the test.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <set>

#include "engine/platform/Audio.h"

namespace veska {

class FakeAudio : public Audio {
 public:
  // Makes a new fake the run's audio. It ends with the run.
  static FakeAudio& install() {
    setAudio(std::make_unique<FakeAudio>());
    return static_cast<FakeAudio&>(audio());
  }

  void play(const QString& path, bool loop) override {
    EXPECT_FALSE(clipFile(path).isEmpty()) << "No clip for " << path.toStdString();
    played.append(path);
    stop(path);
    if (loop) looping.insert(path);
  }
  void stop(const QString& path) override { looping.erase(path); }
  // Only loops last here: any other clip is over at once.
  bool isPlaying(const QString& path) const override { return looping.contains(path); }
  void setVolume(float newVolume) override { volume = newVolume; }

  QStringList played;
  std::set<QString> looping;
  float volume = 1;
};

}  // namespace veska
