// Audio through the device's speaker; silent where there is none. Recordings in a "Sounds" folder
// beside the program take the place of the built-in clips.
#pragma once

#include <QTimer>
#include <map>
#include <memory>
#include <set>

#include "engine/platform/Audio.h"

class QSoundEffect;

namespace veska {

class SpeakerAudio : public Audio {
 public:
  SpeakerAudio();
  ~SpeakerAudio() override;

  void play(const QString& path, bool loop) override;
  void stop(const QString& path) override;
  bool isPlaying(const QString& path) const override;
  void setVolume(float volume) override;

 private:
  enum class Speaker { NotOpened, Open, Missing };

  void openSpeaker();
  QSoundEffect* voiceOf(const QString& path);

  Speaker speaker = Speaker::NotOpened;
  QTimer opening;
  std::set<QString> waitingLoops;
  std::map<QString, std::unique_ptr<QSoundEffect>> voices;
  float volume = 1;
};

}  // namespace veska
