/*
 * Checks that the switches for sound, music and invitations take effect at once and are still set
 * in the next run.
 */
#include "core/ui/SettingHelper.h"

#include <gtest/gtest.h>

#include "support/FakeAudio.h"
#include "support/FakePlatform.h"

namespace veska {
namespace {

class SettingHelperTest : public testing::Test {
 protected:
  // Starts a run on the same device, so stored switches carry over. Preferences and speaker must
  // be installed before applyStoredSwitches(), which works on both.
  FakeAudio& startRun() {
    endRun();
    device.install();
    FakeAudio& speaker = FakeAudio::install();
    SettingHelper::applyStoredSwitches();
    return speaker;
  }

  static bool musicPlays() { return audio().isPlaying("Sounds/Music/Home"); }

  FakePlatform device;
};

TEST_F(SettingHelperTest, SwitchesStartOnAndStayOffFromTheFirstMomentOfTheNextRun) {
  const FakeAudio& first = startRun();
  EXPECT_EQ(first.volume, 1);
  EXPECT_TRUE(musicPlays());
  EXPECT_TRUE(SettingHelper::INVITED());

  SettingHelper::SOUND::setENABLE(false);
  EXPECT_EQ(first.volume, 0);
  SettingHelper::BACKGROUND_MUSIC::setENABLE(false);
  EXPECT_FALSE(musicPlays());
  SettingHelper::setINVITED(false);
  // Reads with a default of 1, so a key that was never stored fails the check.
  for (const char* key : {"enableSound", "enable_BackgroundMusic_Sound", "enableInvited"}) {
    EXPECT_EQ(device.preferences.integer(key, 1), 0) << key;
  }

  const FakeAudio& second = startRun();
  EXPECT_EQ(second.volume, 0);
  // Music that started and was then stopped would still be listed here.
  EXPECT_TRUE(second.played.isEmpty());
  EXPECT_FALSE(SettingHelper::INVITED());
}

TEST_F(SettingHelperTest, PausedMusicResumesOnlyWhileItsSwitchIsOn) {
  startRun();
  SettingHelper::setPlayMusic(false);
  EXPECT_FALSE(musicPlays());
  SettingHelper::setPlayMusic(true);
  EXPECT_TRUE(musicPlays());

  SettingHelper::BACKGROUND_MUSIC::setENABLE(false);
  // Resuming must not override the switch; turning the switch on again then starts the music
  // without another call.
  SettingHelper::setPlayMusic(true);
  EXPECT_FALSE(musicPlays());
  SettingHelper::BACKGROUND_MUSIC::setENABLE(true);
  EXPECT_TRUE(musicPlays());
}

}  // namespace
}  // namespace veska
