// The player's three switches: sound, background music and table invitations. They live in the
// preferences, and are on until switched off.
#pragma once

namespace veska {

namespace KEYSETTING {
inline constexpr auto ENABLE_SOUND = "enableSound";
inline constexpr auto ENABLE_BACKGROUND_MUSIC = "enable_BackgroundMusic_Sound";
inline constexpr auto ENABLE_INVITED = "enableInvited";
}  // namespace KEYSETTING

class SettingHelper {
 public:
  static constexpr auto kHomeMusic = "Sounds/Music/Home";

  // The master switch: off silences the music too.
  struct SOUND {
    static bool ENABLE();
    static void setENABLE(bool on);
  };

  struct BACKGROUND_MUSIC {
    static bool ENABLE();
    // Also starts or stops the music.
    static void setENABLE(bool on);
  };

  // Whether invitations to a table are shown.
  static bool INVITED();
  static void setINVITED(bool on);

  // Sets the volume and starts the music as the switches say. Called once, at the start of a run.
  static void applyStoredSwitches();
  // Starts or stops the music without changing its switch. It never plays while switched off.
  static void setPlayMusic(bool play);
};

}  // namespace veska
