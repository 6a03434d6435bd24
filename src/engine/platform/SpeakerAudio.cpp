#include "engine/platform/SpeakerAudio.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <chrono>

#include "engine/Log.h"

namespace veska {
namespace {

// Reaching the sound system blocks, and the music starts with the program. So a loop waits this
// long, until the first screen is up.
constexpr std::chrono::milliseconds kOpeningDelay{600};

bool hasSpeaker() {
  // Qt warns when no sound server answers, which is no fault here.
  const QtMessageHandler usual = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const bool found = !QMediaDevices::defaultAudioOutput().isNull();
  qInstallMessageHandler(usual);
  return found;
}

QUrl urlOf(const QString& file) { return file.startsWith(':') ? QUrl("qrc" + file) : QUrl::fromLocalFile(file); }

}  // namespace

SpeakerAudio::SpeakerAudio() {
  opening.setSingleShot(true);
  opening.callOnTimeout([this] { openSpeaker(); });
}

SpeakerAudio::~SpeakerAudio() = default;

void SpeakerAudio::play(const QString& path, bool loop) {
  stop(path);
  if (speaker == Speaker::NotOpened && loop) {
    waitingLoops.insert(path);
    if (!opening.isActive()) opening.start(kOpeningDelay);
    return;
  }
  openSpeaker();
  if (QSoundEffect* voice = voiceOf(path)) {
    voice->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    voice->play();
  }
}

void SpeakerAudio::stop(const QString& path) {
  waitingLoops.erase(path);
  if (voices.contains(path)) voices.at(path)->stop();
}

bool SpeakerAudio::isPlaying(const QString& path) const {
  return waitingLoops.contains(path) || (voices.contains(path) && voices.at(path)->isPlaying());
}

void SpeakerAudio::setVolume(float newVolume) {
  volume = newVolume;
  for (const auto& [path, voice] : voices) voice->setVolume(volume);
}

void SpeakerAudio::openSpeaker() {
  if (speaker != Speaker::NotOpened) return;
  speaker = hasSpeaker() ? Speaker::Open : Speaker::Missing;
  if (speaker == Speaker::Missing) logLine("No sound device: the game is silent");
  for (const QString& path : std::exchange(waitingLoops, {})) play(path, true);
}

// Null without a speaker or without a clip.
QSoundEffect* SpeakerAudio::voiceOf(const QString& path) {
  if (speaker != Speaker::Open) return nullptr;
  if (!voices.contains(path)) {
    const QString file = clipFile(path, QCoreApplication::applicationDirPath());
    if (file.isEmpty()) return nullptr;
    auto voice = std::make_unique<QSoundEffect>();
    voice->setSource(urlOf(file));
    voice->setVolume(volume);
    voices[path] = std::move(voice);
  }
  return voices.at(path).get();
}

}  // namespace veska
