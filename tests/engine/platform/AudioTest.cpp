/*
 * Checks which file a clip name leads to, and that the speaker keeps track of what is playing even
 * when a clip is missing or already silent.
 */
#include "engine/platform/Audio.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "engine/platform/SpeakerAudio.h"

namespace veska {
namespace {

TEST(Audio, ARecordingTakesThePlaceOfItsBuiltInClip) {
  const QTemporaryDir folder;
  QDir(folder.path()).mkpath("Sounds/Common");
  // Opening for writing creates the file. It stays empty, since only its presence decides between
  // the recording and the built-in clip.
  QFile recording(folder.filePath("Sounds/Common/Win.wav"));
  ASSERT_TRUE(recording.open(QFile::WriteOnly));

  EXPECT_EQ(clipFile("Sounds/Common/Win", folder.path()), recording.fileName());
  EXPECT_EQ(clipFile("Sounds/Common/Lose", folder.path()), ":/Sounds/Common/Lose.wav");
  EXPECT_EQ(clipFile("Sounds/Unknown", folder.path()), "");
}

TEST(Audio, TheSpeakerForgetsAStoppedLoopAndToleratesAMissingClip) {
  SpeakerAudio speaker;
  speaker.setVolume(0);
  speaker.play("Sounds/Music/Home", true);
  EXPECT_TRUE(speaker.isPlaying("Sounds/Music/Home"));
  speaker.stop("Sounds/Music/Home");
  // This clip was never started, so stopping it must do nothing.
  speaker.stop("Sounds/Common/Win");
  speaker.play("Sounds/Unknown", false);

  EXPECT_FALSE(speaker.isPlaying("Sounds/Music/Home"));
  EXPECT_FALSE(speaker.isPlaying("Sounds/Unknown"));
}

}  // namespace
}  // namespace veska
