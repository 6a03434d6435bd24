// Plays clips by path, such as "Sounds/Common/Click". Each path has one voice; different paths mix.
#pragma once

#include <QString>
#include <memory>

namespace veska {

class Audio {
 public:
  virtual ~Audio() = default;

  // Starts the clip from its beginning, also when it is playing. A path without a clip is silent.
  virtual void play(const QString& path, bool loop) = 0;
  virtual void stop(const QString& path) = 0;
  virtual bool isPlaying(const QString& path) const = 0;
  // From 0 to 1, for everything. Clips run on at 0.
  virtual void setVolume(float volume) = 0;
};

// The run's audio: silent until setAudio() gives it another form.
Audio& audio();
void setAudio(std::unique_ptr<Audio> replacement);

// The file that holds a path's clip: a recording "<path>.wav" below the folder, else the built-in
// clip, else the empty text.
QString clipFile(const QString& path, const QString& recordingsFolder = {});

}  // namespace veska
