/*
 * Keeps each switch as 1 or 0 in the preferences and reads it back whenever it is needed, with no
 * copy held here. Sound acts through the volume, and music by playing or stopping the home track,
 * while the invitation switch is only stored.
 */
#include "core/ui/SettingHelper.h"

#include "engine/platform/Audio.h"
#include "engine/platform/Platform.h"

namespace veska {
namespace {

int stored(const char* key) { return platform().preferences->integer(key, 1); }
void store(const char* key, bool on) { platform().preferences->setInteger(key, on ? 1 : 0); }

void applyVolume() { audio().setVolume(SettingHelper::SOUND::ENABLE() ? 1 : 0); }

}  // namespace

bool SettingHelper::SOUND::ENABLE() { return stored(KEYSETTING::ENABLE_SOUND) != 0; }

void SettingHelper::SOUND::setENABLE(bool on) {
  store(KEYSETTING::ENABLE_SOUND, on);
  // Must follow the store, because applyVolume() reads the switch back from the preferences.
  applyVolume();
}

bool SettingHelper::BACKGROUND_MUSIC::ENABLE() { return stored(KEYSETTING::ENABLE_BACKGROUND_MUSIC) != 0; }

void SettingHelper::BACKGROUND_MUSIC::setENABLE(bool on) {
  store(KEYSETTING::ENABLE_BACKGROUND_MUSIC, on);
  setPlayMusic(on);
}

bool SettingHelper::INVITED() { return stored(KEYSETTING::ENABLE_INVITED) == 1; }

void SettingHelper::setINVITED(bool on) { store(KEYSETTING::ENABLE_INVITED, on); }

void SettingHelper::applyStoredSwitches() {
  applyVolume();
  setPlayMusic(true);
}

void SettingHelper::setPlayMusic(bool play) {
  if (!play || !BACKGROUND_MUSIC::ENABLE()) {
    audio().stop(kHomeMusic);
  } else if (!audio().isPlaying(kHomeMusic)) {
    // Reached only when the track is not playing, so a repeated call does not restart it.
    audio().play(kHomeMusic, true);
  }
}

}  // namespace veska
