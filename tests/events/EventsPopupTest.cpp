#include "core/ui/SoundManager.h"
#include "events/popup/PopupEventManager.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using EventsPopup = ScreenTest;

// "piggy" and "topup" have an action; "lucky" has none and is the wheel's tab.
TEST_F(EventsPopup, ALateActionPictureShowsOnlyWithItsOwnEvent) {
  constexpr auto kAction = "/files/events/action/piggy.png";
  open<PopupEventManager>().Show();
  frame();
  tap("piggy");
  EXPECT_TRUE(sees("eventsPopup/action"));
  tap("lucky");
  http.reply(kAction, pngFile());
  frame();
  EXPECT_FALSE(sees("actionPicture"));
  EXPECT_FALSE(sees("eventsPopup/action"));
  EXPECT_TRUE(sees("freeWheel/start"));

  tap("piggy");
  EXPECT_TRUE(sees("actionPicture"));
  EXPECT_FALSE(sees("freeWheel/start"));
  EXPECT_EQ(http.count(kAction), 1);
}

// The action and the back button click; choosing an event and opening the wheel are quiet.
TEST_F(EventsPopup, OnlyTheActionAndBackClick) {
  open<PopupEventManager>().Show();
  frame();
  const std::pair<const char*, int> taps[] = {
      {"openWheel", 0}, {"piggy", 0}, {"eventsPopup/action", 1}, {"lucky", 0}, {"eventsPopup/panel/close", 1}};
  for (const auto& [path, heard] : taps) {
    sounds.played.clear();
    tap(path);
    EXPECT_EQ(sounds.played.count(SoundManager::BUTTON_CLICK), heard) << path;
  }
}

TEST_F(EventsPopup, BackRunsTheHostsCallbackAndClosesTheWheelItOpened) {
  auto& popup = open<PopupEventManager>();
  int backs = 0;
  popup.Init({&popup, [&backs] { ++backs; }});
  popup.Show();
  frame();
  tap("openWheel");
  EXPECT_TRUE(sees("freeWheel/start"));
  tap("eventsPopup/panel/close");
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(sees("eventsPopup/panel"));
  EXPECT_FALSE(sees("freeWheel/start"));
}

}  // namespace
}  // namespace veska
