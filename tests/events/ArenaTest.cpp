/*
 * Checks the arena popup on its own, with the test standing in as its owner. The fixture gives it
 * four callbacks that write to a list, then feeds it rankings, status, player count and time
 * through its public methods. The tests read the labels back, and the list tells which buttons
 * reported to the owner.
 */
#include "events/arena/PopupArenaManager.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using testing::ElementsAre;

class Arena : public ScreenTest {
 protected:
  Arena() {
    arena.Init({&arena, [this] { clicks << "back"; }}, {&arena, [this] { clicks << "register"; }},
               {&arena, [this] { clicks << "start"; }}, {&arena, [this] { clicks << "finish"; }});
    arena.Show();
    frame();
  }

  static JSONNode players(int count) {
    QStringList entries;
    for (int rank = 1; rank <= count; ++rank) {
      // The chips come as text or as a number.
      entries << QString(R"({"username": "P%1", "chip": %2})").arg(rank).arg(rank % 2 ? "\"1500000\"" : "2000");
    }
    return JSONNode::Parse("[" + entries.join(",") + "]");
  }

  // The popup is opened while the members are being initialised, before clicks exists. That works
  // because the callbacks that write to clicks are handed over in the constructor's body, after
  // both members are ready.
  PopupArenaManager& arena = open<PopupArenaManager>();
  QStringList clicks;
};

TEST_F(Arena, TheTopListsReuseTheirRowsAndDropTheRest) {
  arena.InitTopAchivement(players(5), players(2));
  arena.ShowAchivement();
  EXPECT_THAT(textsOf("top/name"), ElementsAre("P1", "P2", "P3", "P4", "P5"));
  EXPECT_THAT(textsOf("top/chip"), ElementsAre("1,5M", "2.000", "1,5M", "2.000", "1,5M"));
  // The first three ranks have a picture instead of a number.
  EXPECT_THAT(textsOf("top/rank"), ElementsAre("4", "5"));
  EXPECT_EQ(lookAll("top/rankPicture").size(), 3u);
  arena.ShowStatus(1);
  arena.ShowUserCount(48);
  arena.ShowRemainTime(5'400);
  tap("daily");
  snapshot("events/arena");

  tap("weekly");
  EXPECT_THAT(textsOf("top/name"), ElementsAre("P1", "P2"));
  arena.InitTopAchivement(JSONNode::Parse("[]"), players(2));
  tap("daily");
  EXPECT_FALSE(sees("top/name"));
}

TEST_F(Arena, TheTimeCountsDownInHoursThatDoNotWrap) {
  // 90,000 seconds are 25 hours, which must not turn into 01:00:00; the fraction is cut off.
  arena.ShowRemainTime(90'000.8);
  EXPECT_EQ(textOf("timeRemain"), "25:00:00");
  arena.ShowRemainTime(3'725);
  // 3,725 seconds are 01:02:05. After 2.05 of them 3,722.95 remain, shown rounded down as
  // 01:02:02.
  advance(2.05);
  EXPECT_EQ(textOf("timeRemain"), "01:02:02");

  // Running out frame by frame, or starting at nothing, tells the owner nothing.
  arena.ShowRemainTime(2);
  advance(3);
  EXPECT_EQ(textOf("timeRemain"), "00:00:00");
  arena.ShowRemainTime(0);
  frame();
  EXPECT_EQ(textOf("timeRemain"), "00:00:00");
  EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(Arena, ItsButtonsAreTheOwnersAndShowWhatTheOwnerSays) {
  arena.ShowStatus(0);
  EXPECT_EQ(textOf("status"), "Thi đấu sau:");
  arena.ShowStatus(2);
  EXPECT_EQ(textOf("status"), "Thi đấu kết thúc sau:");
  arena.ShowUserCount(12);
  EXPECT_EQ(textOf("userCount"), "Số người tham gia: <font color=\"#ffffff00\">12</font>");

  tap("register");
  tap("start");
  arena.SetEnableBtnRegister(false);
  arena.SetEnableBtnStart(true, false);
  EXPECT_FALSE(sees("register"));
  arena.ShowPopupMatching();
  EXPECT_TRUE(sees("matching"));
  arena.HidePopupMatching();
  tap("arena/close");
  // Closing the popup reports through the first callback, "back". Showing and hiding the matching
  // panel reports nothing.
  EXPECT_THAT(clicks, ElementsAre("register", "start", "back"));
}

}  // namespace
}  // namespace veska
