/*
 * Checks two modules that ask the web service for their content as they open: a pager of news
 * pictures and a list of events with prizes and winners. The fixtures open a module, hand over the
 * list and let time pass before the tests look. News pages fetch their pictures by further
 * requests, so those tests also choose when a picture arrives. An event's tab decides which rules,
 * prizes and winners show.
 */
#include "events/news/SuKienController.h"
#include "events/news/TinTucControll.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

constexpr auto kNews = "/event/noticeimagesv2";
constexpr auto kThreePages = R"([["files/news/a.png", "https://tin.test/a"], ["files/news/b.png", ""],
                                  ["files/news/c.png", "https://tin.test/c"]])";

class NewsScreen : public ScreenTest {
 protected:
  // The module asks for the news as it is made.
  void openWith(const QByteArray& reply) {
    open<TinTucControll>();
    answer(reply);
  }
  void answer(const QByteArray& reply) {
    http.reply(kNews, reply);
    advance(0.4);
  }
  // The test pictures have one colour throughout, so a single pixel tells which of them is shown.
  QColor shownColour() const { return Picture(look("news/picture")).sprite().image().pixelColor(0, 0); }
  std::vector<bool> litDots() const {
    std::vector<bool> lit;
    for (const Node& dot : look("news/dots").children()) lit.push_back(dot.get("lit").toBool());
    return lit;
  }
};

TEST_F(NewsScreen, AnEmptyOrUnreadableListOpensNothing) {
  for (const char* reply : {"[]", "", "{}"}) {
    openWith(reply);
    EXPECT_FALSE(sees("news")) << reply;
  }
  // With payment switched off, even a good list of three pages opens nothing.
  gameHelper().EnablePayment = false;
  openWith(kThreePages);
  EXPECT_FALSE(sees("news"));
}

// A page that names no picture is a page all the same, with its dot and its link.
TEST_F(NewsScreen, APageWithoutAPictureIsShown) {
  openWith(R"([["", "https://tin.test"], ["files/news/a.png", ""]])");
  EXPECT_THAT(litDots(), ElementsAre(true, false));
  tap("news/link");
  EXPECT_THAT(links.opened, ElementsAre("https://tin.test"));
}

// Paging stops at both ends, and a picture that comes after another page was asked for is dropped.
TEST_F(NewsScreen, PagesTurnWithoutWrappingAndShowOnlyTheirOwnPicture) {
  openWith(kThreePages);
  EXPECT_THAT(litDots(), ElementsAre(true, false, false));
  EXPECT_TRUE(sees("news/loading"));
  tap("news/previous");
  http.reply("/files/news/a.png", pngFile(Qt::red));
  EXPECT_FALSE(sees("news/loading"));
  tap("news/link");
  EXPECT_THAT(links.opened, ElementsAre("https://tin.test/a"));

  tap("news/next");
  tap("news/next");
  EXPECT_THAT(litDots(), ElementsAre(false, false, true));
  // The pager has already moved on to the third page when the second page's green picture comes.
  // Red stays on show and the loading sign stays on until the blue one arrives.
  http.reply("/files/news/b.png", pngFile(Qt::green));
  EXPECT_TRUE(sees("news/loading"));
  EXPECT_EQ(shownColour(), QColor(Qt::red));
  http.reply("/files/news/c.png", pngFile(Qt::blue));
  EXPECT_EQ(shownColour(), QColor(Qt::blue));
  tap("news/next");
  EXPECT_FALSE(sees("news/loading"));

  // The second page has an empty link, so tapping it opens nothing and the one address from the
  // first page remains the whole list.
  tap("news/previous");
  tap("news/link");
  EXPECT_THAT(links.opened, SizeIs(1));
}

TEST_F(NewsScreen, ALaterListReplacesThePagesAndClosingEndsTheModule) {
  // The Ref does not keep the module alive: it turns false once closing has destroyed the module,
  // which the last line relies on.
  const Ref<TinTucControll> news = open<TinTucControll>();
  answer(kThreePages);
  tap("news/next");
  news->XemTinTuc_Ver2();
  answer(R"([["files/news/d.png", ""]])");
  EXPECT_THAT(litDots(), ElementsAre(true));
  tap("news/close");
  advance(0.4);
  EXPECT_FALSE(news);
}

constexpr auto kEventNews = "/eventnews/get";
// The three results differ: null is not judged yet, an empty list is judged without winners, and
// the last has names. The prizes vary too: 3,000,000,000 chips do not fit in 32 bits, "12" is
// text, zeros come both ways and the last event has no gem field.
constexpr auto kEvents = R"({"data": [
  {"title": "Đua top", "description": "Cược nhiều nhận nhiều", "bonus": {"chip": 3000000000, "gem": "12"},
   "start_time": "01/12", "end_time": "31/12", "result": null},
  {"title": "Tri ân", "description": "Quà cho mọi người", "bonus": {"chip": "0", "gem": 0},
   "start_time": "01/11", "end_time": "08/11", "result": []},
  {"title": "Cao thủ", "description": "Thắng nhiều nhất", "bonus": {"chip": 250000},
   "start_time": "09/11", "end_time": "15/11", "result": ["Lan", "Huy"]}]})";

class EventNewsScreen : public ScreenTest {
 protected:
  void openWith(const QByteArray& reply) {
    open<SuKienController>();
    http.reply(kEventNews, reply);
    frame();
  }
};

TEST_F(EventNewsScreen, TheFirstEventIsShownAndAnUnjudgedOneHasNoWinners) {
  openWith(kEvents);
  EXPECT_TRUE(Toggle(lookAll("eventNews/tabs").front().children().front()).isOn());
  EXPECT_EQ(textOf("eventNews/rules"), "Cược nhiều nhận nhiều");
  EXPECT_EQ(textOf("eventNews/period"), "Sự kiện bắt đầu Từ : 01/12 Đến : 31/12");
  EXPECT_EQ(textOf("eventNews/chipPrize/amount"), "3B");
  EXPECT_EQ(textOf("eventNews/gemPrize/amount"), "12");
  EXPECT_FALSE(look("eventNews/openWinners").get("enabled").toBool());
  EXPECT_FALSE(sees("eventNews/winners"));
}

TEST_F(EventNewsScreen, WinnersOpenForAJudgedEventAndCloseWithAnotherTab) {
  openWith(kEvents);
  tapText("Tri ân");
  // A prize of zero is hidden, whether it comes as "0" or 0. The missing gem prize of "Cao thủ" is
  // treated the same way below.
  EXPECT_FALSE(sees("eventNews/chipPrize"));
  EXPECT_FALSE(sees("eventNews/gemPrize"));
  tap("eventNews/openWinners");
  EXPECT_THAT(textsOf("winners/name"), IsEmpty());
  tap("winners/close");

  tapText("Cao thủ");
  EXPECT_EQ(textOf("eventNews/chipPrize/amount"), "250.000");
  EXPECT_FALSE(sees("eventNews/gemPrize"));
  tap("eventNews/openWinners");
  // The ranks are not in the reply; they follow from the order of the names.
  EXPECT_THAT(textsOf("winners/rank"), ElementsAre("1", "2"));
  EXPECT_THAT(textsOf("winners/name"), ElementsAre("Lan", "Huy"));
  Toggle(lookAll("eventNews/tabs").front().children().front()).setOn();
  EXPECT_FALSE(sees("eventNews/winners"));
}

TEST_F(EventNewsScreen, WithoutEventsTheModuleClosesWithAnAlert) {
  // An empty list and an unreadable reply both close the module, but with different alerts, so
  // that a bad connection is not told as a lack of events.
  for (const auto& [reply, alert] : {std::pair{R"({"data": []})", "Hiện Tại Chưa Có Sự Kiện Nào!"},
                                     std::pair{"<html>", "Vui lòng kiểm tra kết nối mạng."}}) {
    openWith(reply);
    frame();
    EXPECT_FALSE(sees("eventNews")) << reply;
    EXPECT_EQ(textOf("alerts/alert/text"), alert);
    tap("alerts/alert/ok");
  }
}

}  // namespace
}  // namespace veska
