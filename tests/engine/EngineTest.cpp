/*
 * Runs the engine on a small QML scene while the tests move the game's clock by hand. Probe, a
 * component on that scene, opens protected Component calls and writes what happens into a list
 * owned by the Engine fixture, which the tests compare in order. The fixture draws one frame and
 * sets the opening events aside, so that a test sees what it caused itself. advance() and frame()
 * let time pass, and fake.http answers downloads when told to. The Markup and Sprite tests at the
 * end need no scene.
 */
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QImageReader>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryFile>
#include <QTextOption>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <tuple>
#include <vector>

#include "engine/Markup.h"
#include "support/FakePlatform.h"
#include "support/SceneTest.h"

namespace veska {
namespace {

using testing::ElementsAre;

// Opens a component's protected side to the tests and writes down what happens to it.
class Probe : public Component {
 public:
  static constexpr auto kScene = "tests/engine/Sampler.qml";

  Probe(Node root, QStringList& events) : Component(root), events(events) {}

  using Component::after, Component::animate, Component::listen, Component::part, Component::start;

  // Notes a step before waiting, so the first is written at the start and the second a second
  // later. The name is taken by value because the coroutine outlives the call, and a reference to
  // the caller's temporary would dangle after the first wait.
  Task count(QString name, int steps) {
    for (int step = 1; step <= steps; ++step) {
      events << name + QString::number(step);
      co_await seconds(1);
    }
  }
  // Notes the game time of the frame on which each of `count` one-second waits is over.
  Task tickSeconds(int count, std::vector<Seconds>& noticed) {
    for (int second = 0; second < count; ++second) {
      co_await seconds(1);
      noticed.push_back(Clock::now());
    }
  }
  // Fills seven entries: 0 to 2 are seconds in a row, 3 is the pause's frame, 4 the second after
  // it, 5 the frame on which the last short wait began, and 6 the second after that.
  Task tickAfterOtherWaits(std::vector<Seconds>& noticed) {
    co_await tickSeconds(3, noticed);
    co_await nextFrame();
    noticed.push_back(Clock::now());
    co_await tickSeconds(1, noticed);
    Seconds lastBegun = 0;
    // Each wait lasts a thousandth of a second, less than a frame. lastBegun is overwritten on
    // each round, so the start of the tenth remains.
    for (int wait = 0; wait < 10; ++wait) {
      lastBegun = Clock::now();
      co_await seconds(0.001);
    }
    noticed.push_back(lastBegun);
    co_await tickSeconds(1, noticed);
  }
  Task countThenFail() {
    co_await count("inner", 1);
    throw std::runtime_error("planned failure");
  }

 private:
  void onShown() override { events << "shown"; }
  void onHidden() override { events << "hidden"; }
  void onStart() override { events << "start"; }

  // Belongs to whoever made the probe and must outlive it, since hiding still writes here.
  QStringList& events;
};

class Engine : public SceneTest {
 protected:
  // The probe has been spawned by the time this body runs. The frame brings its "shown" and
  // "start", which move to opening and leave events empty.
  Engine() {
    frame();
    opening = std::exchange(events, {});
  }
  // Closes the stage while events still exists. Left to the base class, this would come after the
  // list is destroyed, and the probe could write into freed memory.
  ~Engine() override { stage().close(); }

  FakePlatform fake;
  QStringList events;
  QStringList opening;
  // Declared last because it is handed events, which must have been constructed by then.
  Probe& probe = spawn<Probe>(stage().sceneLayer(), events);
};

TEST_F(Engine, BindingNamesTheSceneAndThePart) {
  using testing::HasSubstr, testing::ThrowsMessage;
  EXPECT_THAT([&] { probe.part("buton"); },
              ThrowsMessage<std::logic_error>(HasSubstr("Sampler.qml: no part is named \"buton\"")));
  EXPECT_THAT([&] { Input(probe.part("button")); }, ThrowsMessage<std::logic_error>(HasSubstr("is no Input")));
  // The bare name is not found from the scene's root, but the path through the popup is.
  EXPECT_FALSE(probe.root.find("close")) << "a popup's parts are its own";
  EXPECT_TRUE(probe.root.find("popup/close"));
}

// In the first second the task writes twice. Hiding ends it and loses the message sent meanwhile,
// while the two-second tween finishes unseen. Showing again brings "shown" without a second
// "start", messages arrive once more, and the ended task does not resume.
TEST_F(Engine, HidingEndsTasksAndDeliveriesButNotTweens) {
  probe.listen<int>("tag", [this](int) { events << "message"; });
  probe.start(probe.count("task", 5));
  probe.animate(probe.part("card")).fadeTo(0, 2).then([this] { events << "tween"; });
  advance(1);
  stage().sceneLayer().hide();
  deliver("tag", 1);
  advance(3);
  stage().sceneLayer().show();
  deliver("tag", 1);
  advance(3);

  EXPECT_THAT(opening, ElementsAre("shown", "start"));
  EXPECT_THAT(events, ElementsAre("task1", "task2", "hidden", "tween", "shown", "message"));
}

TEST_F(Engine, NothingReachesAScreenThatHasGone) {
  // Captures the fixture and not the probe, so a callback that comes too late is written down
  // instead of touching a destroyed screen.
  const auto late = [this] { events << "late"; };
  // From here to the listener, one callback is left pending for each way back to the probe: a
  // reply, a picture, a tween, a timer and a message. They are set off after the scene has
  // changed.
  platform().http->send({.url = "http://web.test/reply"}, {&probe, [late](const HttpReply&) { late(); }});
  const Picture picture = probe.part("picture");
  picture.load("http://web.test/picture", {&probe, late});
  probe.animate(picture).moveTo({0, 0}, 1).then(late);
  probe.after(1, late);
  probe.listen<int>("tag", [late](int) { late(); });
  const Ref<Probe> weak = probe;

  stage().changeScene("Empty", [](const Node&) {});
  frame();
  fake.http.reply("/reply", "{}");
  fake.http.reply("/picture", pngFile());
  deliver("tag", 1);
  // The handle outlives its item, and a move through it must pass without a crash.
  picture.setPosition({1, 1});
  advance(2);

  EXPECT_THAT(events, ElementsAre("hidden"));
  EXPECT_FALSE(weak);
}

TEST_F(Engine, AFailureEndsOnlyItsOwnHandlerOrTask) {
  expectFault("planned failure");
  probe.listen<int>("tag", [](int) { throw std::runtime_error("planned failure"); });
  // The second probe writes its own "shown" and "start" into opening, which keeps them out of the
  // list compared below.
  attachTo<Probe>(probe.part("card"), opening).listen<int>("tag", [this](int) { events << "second"; });
  // Writes "inner1" at once and throws when its second is over, within the advance below. The
  // other task must still reach "other2" in that same advance.
  const TaskHandle failing = probe.start(probe.countThenFail());
  probe.start(probe.count("other", 2));
  deliver("tag", 1);
  // "second" appears once in the list, so this message does not get as far as the card's listener.
  deliverToFirst("tag", 1);
  advance(1);

  EXPECT_THAT(events, ElementsAre("inner1", "other1", "second", "other2"));
  EXPECT_FALSE(failing.running());
}

TEST_F(Engine, AHandlerMayDestroyItsOwnScreen) {
  // The handler goes on after destroying the screen it belongs to. The probe and its parts must
  // therefore last until it returns, or the lookup of the label would read freed memory.
  Button(probe.part("button")).onClick([this] {
    probe.root.destroy();
    events << probe.part("label").name();
  });
  tap("button");
  EXPECT_THAT(events, ElementsAre("hidden", "label"));
}

TEST_F(Engine, ATapOnACoveredButtonDoesNotReachIt) {
  const Button button = probe.part("button");
  button.onClick([this] { events << "click"; });
  const Popup popup = probe.part("popup");
  popup.hideOnClose();
  popup.open();
  tapAt(button.worldPosition());
  EXPECT_TRUE(events.isEmpty());
  // A test that looks for a way on learns as much without failing, or leaving a picture of a failure.
  const QString failurePicture = VESKA_SCREENS_FOLDER "/failures/Engine.ATapOnACoveredButtonDoesNotReachIt.png";
  // A picture left by an earlier run would make the last of these checks fail.
  QFile::remove(failurePicture);
  EXPECT_FALSE(tapIfReachable(button));
  EXPECT_TRUE(events.isEmpty());
  EXPECT_TRUE(sees("popup"));
  EXPECT_FALSE(QFile::exists(failurePicture));

  // With the popup closed the same button answers, so it was the cover that stopped the taps.
  tap("popup/close");
  tap("button");
  EXPECT_THAT(events, ElementsAre("click"));
}

TEST_F(Engine, WidgetsReportWhatThePlayerDoes) {
  for (const QString name : {"tab0", "tab1"}) {
    Toggle(probe.part(name)).onChange([=, this](bool on) { events << name + (on ? " on" : " off"); });
  }
  Dropdown(probe.part("choice")).onChange([this](int index) { events << "choice " + QString::number(index); });
  const List list = probe.part("list");
  for (int index = 0; index < 20; ++index) {
    // The index is copied into both lambdas, because the loop variable is gone by the time a row
    // is tapped.
    list.add([=, this](const Node& row) { Button(row).onClick([=, this] { events << QString::number(index); }); });
  }

  // Switching tab1 on switches tab0 off, which is reported first. The second tap and setOn() find
  // tab1 already on and report nothing.
  tap("tab1");
  tap("tab1");
  Toggle(probe.part("tab1")).setOn();
  // The letter is dropped and the field stops at six characters, which leaves 001234 with its
  // leading zeros.
  type("pin", "0a0123456");
  tap("choice");
  snapshot("engine/widgets");
  tapText("Ba");
  // The last row lies outside the visible part of the list, so it has to be scrolled into view
  // before it can be tapped.
  list.scrollToEnd();
  frame();
  tap(list.rows().back());

  EXPECT_THAT(events, ElementsAre("tab0 off", "tab1 on", "choice 2", "19"));
  EXPECT_EQ(textOf("pin"), "001234");
}

// A label's defaults are written out rather than bound to the theme, and its flags are followed by
// handlers rather than bindings: both must still say what the theme and the flags say.
TEST_F(Engine, ALabelStartsInTheThemesLookAndFollowsItsFlags) {
  QQuickItem* label = probe.part("label").item();
  const auto theme = [&](const char* name) {
    // Evaluated in the context of the scene's root, so that Theme means what it means in the QML
    // itself.
    return QQmlExpression(qmlContext(probe.root.item()), nullptr, QString("Theme.") + name).evaluate();
  };
  const auto font = [&] { return label->property("font").value<QFont>(); };
  EXPECT_EQ(label->property("color").value<QColor>(), theme("text").value<QColor>());
  EXPECT_EQ(label->property("styleColor").value<QColor>(), theme("deepNight").value<QColor>());
  EXPECT_EQ(font().family(), theme("font").toString());
  EXPECT_EQ(font().pixelSize(), theme("normal").toInt());
  EXPECT_EQ(label->property("size").toInt(), theme("normal").toInt());

  const auto alignment = [&] { return label->property("horizontalAlignment").toInt(); };
  const std::vector<std::tuple<const char*, QVariant, std::function<bool()>>> flags{
      {"size", 40, [&] { return font().pixelSize() == 40; }},
      {"bold", true, [&] { return font().weight() == QFont::ExtraBold; }},
      {"centred", true, [&] { return alignment() == Qt::AlignHCenter; }},
      {"wraps", true, [&] { return label->property("wrapMode").toInt() == QTextOption::WrapAtWordBoundaryOrAnywhere; }},
      {"shrinks", true, [&] { return label->property("fontSizeMode").toInt() == 3; }},  // Text.Fit
      {"outlined", true, [&] { return label->property("style").toInt() == 1; }},        // Text.Outline
  };
  for (const auto& [flag, value, follows] : flags) {
    // The look must not be there beforehand, or the check after setting the flag would prove
    // nothing.
    EXPECT_FALSE(follows()) << flag;
    label->setProperty(flag, value);
    EXPECT_TRUE(follows()) << flag;
  }
  // Flags must work backwards too: the label returns to its default weight and alignment.
  label->setProperty("bold", false);
  label->setProperty("centred", false);
  EXPECT_EQ(font().weight(), QFont::DemiBold);
  EXPECT_EQ(alignment(), Qt::AlignLeft);
}

TEST_F(Engine, ReturnIsTheScreensOnlyWhileNothingIsBeingTyped) {
  probe.listen<KeyReleased>(kKeyboard,
                            [this](KeyReleased key) { events << (key == KeyReleased::Return ? "return" : "back"); });
  // Leaves the field with the focus. The first Return then belongs to the field and reports
  // nothing, while Escape is heard as "back" even during typing.
  type("pin", "12");
  pressKey(Qt::Key_Return);
  pressKey(Qt::Key_Escape);
  probe.part("pin").hide();  // as when the popup that holds it closes
  pressKey(Qt::Key_Return);
  EXPECT_THAT(events, ElementsAre("back", "return"));
}

TEST_F(Engine, PositionsAreCentresWithYUpInAnyWindow) {
  // A window of another shape must not change positions, which are counted in the scene's own
  // units.
  stage().window().resize(1000, 450);
  QCoreApplication::processEvents();
  const Node card = probe.part("card");
  card.setPosition({100, 100});
  EXPECT_EQ(card.worldPosition(), Point(150, 350));

  // A new parent keeps the numbers and not the place on screen: (150, 350) now counts from the
  // root, where it equals the world position.
  card.setParent(probe.root);
  EXPECT_EQ(card.position(), Point(150, 350));
  // The point lies 60 to the right and 90 above the centre, inside the card. The next one is 70 to
  // the right, just past its edge.
  EXPECT_TRUE(card.contains({210, 440}));
  EXPECT_FALSE(card.contains({220, 350}));
  // The tap has to be converted to the resized window to hit the button.
  tap("button");
}

TEST_F(Engine, ATweenReplacesItsKindAndASecondSpinPlaysEveryTurn) {
  const Node card = probe.part("card");
  // The second move takes this one's place, so its then() is not called. The rotation below is of
  // another kind and runs beside the move.
  probe.animate(card).moveTo({500, 0}, 1).then([this] { events << "replaced"; });
  // The delay and the move take 1.5 seconds together, so the card arrives during the second
  // advance.
  probe.animate(card).moveTo({0, 50}, 1).delay(0.5).then([this] { events << "arrived"; });
  // 1170 is three turns and 90 degrees, and the card already stands there. The spin starts again
  // from 90 and covers 1080 degrees, so halfway through it stands at 90 + 540 = 630.
  card.setRotation(1170);
  probe.animate(card).rotateTo(1170, 2).ease(Ease::Linear);
  advance(1);
  EXPECT_NEAR(card.rotation(), 630, 0.1);
  advance(1);
  EXPECT_THAT(events, ElementsAre("arrived"));
  EXPECT_EQ(card.position(), Point(0, 50));
}

// A frame notices a wait up to a frame after its end. The wait that follows counts from that end, so that three
// minutes of seconds end on time. One that follows anything else counts from the frame it begins on, and one that
// follows waits shorter than a frame from the frame on which the last of them began.
TEST_F(Engine, TimedWaitsInARowKeepToTheClockOnAnyFrames) {
  useWindowFrames();
  std::vector<Seconds> noticed;
  Seconds begun = Clock::now();
  probe.start(probe.tickSeconds(180, noticed));
  // One second more than the waits need, since the last may be noticed a frame late.
  advance(181);
  ASSERT_EQ(noticed.size(), 180);
  std::vector<Seconds> lateness;
  // How long after its due time each wait was noticed. If the delays added up, the later entries
  // would grow past one frame.
  for (int second = 1; second <= 180; ++second) lateness.push_back(noticed[second - 1] - begun - second);
  EXPECT_GE(std::ranges::min(lateness), -kRoundingSlack);
  EXPECT_LT(std::ranges::max(lateness), kLongestWindowFrame);

  noticed.clear();
  begun = Clock::now();
  probe.start(probe.tickAfterOtherWaits(noticed));
  advance(7);
  ASSERT_EQ(noticed.size(), 7);
  EXPECT_LT(noticed[2] - begun - 3, kLongestWindowFrame);
  // Measured from the frame that ended the pause. A second counted from the end of the earlier
  // waits would be over too soon.
  EXPECT_GE(noticed[4] - noticed[3], 1 - kRoundingSlack) << "the pause's frame is where the next second begins";
  EXPECT_GE(noticed[6] - noticed[5], 1 - kRoundingSlack) << "after waits shorter than a frame, the second counts "
                                                            "from the frame on which the last of them began";
  // An upper bound as well: the ten short waits must not push the next second back by more than a
  // frame.
  EXPECT_LT(noticed[6] - noticed[5], 1 + kLongestWindowFrame);
}

TEST_F(Engine, APictureKeepsItsSpriteUnlessItsLatestDownloadSucceeds) {
  const Picture picture = probe.part("picture");
  picture.load("http://web.test/old");
  picture.load("http://web.test/broken", {&probe, [this] { events << "done"; }});
  // This answer is good, but a later load has been asked for since, so it is ignored. The later
  // one then fails, and the first sprite stays although the callback still runs.
  fake.http.reply("/old", pngFile());
  fake.http.reply("/broken", "<html>", 404);
  EXPECT_EQ(picture.sprite().name(), "🐯");
  EXPECT_THAT(events, ElementsAre("done"));

  picture.load("http://web.test/new");
  fake.http.reply("/new", pngFile());
  EXPECT_FALSE(picture.sprite().image().isNull());
}

// The tinted look is made from the plain picture that is already painted, which stays as it was.
TEST_F(Engine, ATintedPictureLeavesItsPlainTwinAsItWas) {
  const auto centreOf = [](const Node& node) {
    const QImage window = stage().window().grabWindow();
    // A scene point serves directly as a pixel index, which holds while the window has one device
    // pixel per unit.
    return window.pixel(node.item()->mapToScene(node.item()->boundingRect().center()).toPoint());
  };
  const Node plain = probe.part("plain");
  const Node tinted = probe.part("tinted");
  const QRgb before = centreOf(plain);
  tinted.show();
  frame();
  const QRgb red = centreOf(tinted);
  plain.item()->update();  // painted again, from what is kept
  EXPECT_EQ(centreOf(plain), before);
  // Without some green or blue in the plain picture, the red tint would change nothing and the
  // next check would prove little.
  EXPECT_NE(qGreen(before) + qBlue(before), 0);
  // The tint multiplies the colours: red keeps its value, green and blue fall to zero, and the
  // alpha stays.
  EXPECT_EQ(red, qRgba(qRed(before), 0, 0, qAlpha(before)));
}

// A hidden picture is left unpainted, so showing it must paint it, in the look it has by then.
TEST_F(Engine, AHiddenPictureShowsItsLatestLookOnceShown) {
  const auto centreOf = [](const Node& node) {
    const QImage window = stage().window().grabWindow();
    return window.pixel(node.item()->mapToScene(node.item()->boundingRect().center()).toPoint());
  };
  const QRgb plain = centreOf(probe.part("plain"));
  const Node shelf = probe.part("shelf");
  const Node shelved = probe.part("shelf/shelved");
  // Shown once before the tint changes, so there is an old painting that could wrongly be shown
  // again.
  shelf.show();
  frame();
  EXPECT_EQ(centreOf(shelved), plain);
  // The parent is hidden and not the picture itself, so the picture must notice that it is out of
  // sight through its parent.
  shelf.hide();
  shelved.set("tint", QColor(Qt::red));
  frame();
  shelf.show();
  frame();
  EXPECT_EQ(centreOf(shelved), qRgba(qRed(plain), 0, 0, qAlpha(plain)));
}

// An opaque drawing hides what lies under it, but its half see-through twin must still show it.
TEST_F(Engine, AFadedTwinOfAnOpaquePictureLetsTheSceneShowThrough) {
  const Node faded = probe.part("faded");
  const auto pixelAt = [](const Node& node) {
    return stage().window().grabWindow().pixel(node.item()->mapToScene({4, 4}).toPoint());
  };
  const QRgb opaque = pixelAt(probe.part("opaque"));
  // Taken before the twin is shown, so it holds the scene beneath.
  const QRgb under = pixelAt(faded);
  faded.show();
  frame();
  const QRgb blended = pixelAt(faded);
  // Over black, a twin that hid the scene would look the same as one that lets it through.
  ASSERT_NE(qRed(under) + qGreen(under) + qBlue(under), 0);
  for (const int shift : {16, 8, 0}) {  // red, green, blue
    const auto channel = [shift](QRgb pixel) { return static_cast<int>(pixel >> shift & 0xff); };
    // Each channel must be the mean of the two: 200 over 100 gives 150, with 2 allowed for
    // rounding.
    EXPECT_NEAR(channel(blended), (channel(opaque) + channel(under)) / 2, 2);
  }
}

// A tall picture is drawn in strips, which together must show each row of the drawing once.
TEST_F(Engine, ATallPictureShowsEveryRowOfItsDrawingOnce) {
  const Node tall = probe.part("tall");
  const QSize size = tall.item()->size().toSize();
  QImageReader reader(":/ui/pictures/Horses/track.svg");
  // Has the drawing rendered at the item's own size, so that the two images can be compared pixel
  // by pixel.
  reader.setScaledSize(size);
  const QImage drawing = reader.read().convertedTo(QImage::Format_RGB32);
  const QImage shown = stage().window().grabWindow().copy({tall.item()->mapToScene({0, 0}).toPoint(), size});
  ASSERT_EQ(shown.size(), drawing.size());
  // Allows a total difference of 12 over the three channels, so slight differences in smoothing do
  // not count as a wrong row.
  const auto near = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) <= 12;
  };
  // Gathers the faulty rows instead of stopping at the first. A row lost or doubled where two
  // strips meet would shift those below it, and the list shows where that begins.
  QList<int> wrongRows;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      if (!near(shown.pixel(x, y), drawing.pixel(x, y))) {
        wrongRows << y;
        break;
      }
    }
  }
  EXPECT_THAT(wrongRows, testing::IsEmpty());
}

TEST_F(Engine, PartsInALaterAreMadeAndBoundOnFirstUseOnly) {
  // Counts how often the binding step runs. The label's text carries the count, so a second run
  // would show as "2".
  int prepared = 0;
  LaterParts<Label> label{probe.part("later"), [&] { return Label(probe.part("laterLabel")); },
                          [&](const Label& made) { made.setText(QString::number(++prepared)); }};
  // Asking ifMade() must not make the part. The arrow below is the first use, which does.
  EXPECT_FALSE(label.ifMade());
  EXPECT_FALSE(probe.root.find("laterLabel")) << "the Later has made nothing yet";

  EXPECT_EQ(label->text(), "1");
  EXPECT_EQ((*label).text(), "1") << "made and bound once";
  ASSERT_TRUE(label.ifMade());
  EXPECT_TRUE(probe.root.find("laterLabel"));

  LaterParts<Probe> component{probe.part("later"),
                              [&]() -> Probe& { return attachTo<Probe>(probe.part("laterItem"), events); }};
  // The Later has made its items by now, but this LaterParts has not yet attached its own
  // component, and that is what it reports.
  EXPECT_FALSE(component.ifMade());
  Probe& made = *component;
  EXPECT_EQ(component.ifMade(), &made);
  EXPECT_EQ(&*component, &made) << "attached once";
  EXPECT_EQ(made.root, probe.part("laterItem"));
}

TEST_F(Engine, QmlAnimationsAdvanceInTheStagesFramesOnItsClock) {
  const Node striding = stage().sceneLayer().create("tests/engine/Striding.qml");
  QCoreApplication::processEvents();
  // Real time passes here and the event loop runs, but no frame of the stage is drawn.
  QThread::msleep(50);
  QCoreApplication::processEvents();
  EXPECT_EQ(striding.get("stride").toDouble(), 0) << "nothing moves between frames, or the window is drawn twice";
  advance(0.5);
  // The stride grows by 1000 a second, so the margin of 40 stands for 40 milliseconds.
  EXPECT_NEAR(striding.get("stride").toDouble(), 500, 40) << "half a second of the game's clock";
  striding.destroy();
}

TEST(Markup, ObeysColourTagsAndNothingElse) {
  // Markup puts the alpha last and Qt puts it first, so 00FF0280 becomes 8000ff02. An open colour
  // may stay unclosed, but a closing tag without an opening one and an unknown colour are shown as
  // text.
  const std::pair<QString, QString> cases[] = {
      {"<color=#00FF0280>a</color>\nb", "<font color=\"#8000ff02\">a</font><br>b"},
      {"<color=yellow>a", "<font color=\"#ffffff00\">a"},
      {"<img src=x></color><color=nope>", "&lt;img src=x&gt;&lt;/color&gt;&lt;color=nope&gt;"},
      {escapeMarkup("<color=red>a"), "&lt;color=red&gt;a"},
  };
  for (const auto& [markup, styled] : cases) EXPECT_EQ(styledTextOf(markup), styled);
}

// What the calls print on the process's error output, which bypasses the message handler.
QByteArray errorOutputOf(const std::function<void()>& calls) {
  QTemporaryFile file;
  // This text differs from the empty output that the caller expects, so a failed capture cannot
  // pass for silence.
  if (!file.open()) return "cannot capture";
  // Sends out what was buffered earlier, which would otherwise land in the file. The flush after
  // the calls does the same for their own output before the descriptor is put back.
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(file.handle(), STDERR_FILENO);
  calls();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  // The duplicated descriptor shares its offset with the file, which therefore stands at the end
  // of what was written.
  file.seek(0);
  return file.readAll();
}

// A cut or spoilt download shows nothing, and is refused before the decoder complains of it.
TEST(Sprite, ACutOrSpoiltPngIsNoPicture) {
  const QByteArray whole = pngFile();
  // A PNG chunk is a four-byte length, a four-byte name, the data and a checksum. From the first
  // data byte, 4 back is the start of the name and 6 back lies within the length. The closing
  // chunk has no data, so it takes up the last 12 bytes.
  const qsizetype data = whole.indexOf("IDAT") + 4;
  const std::pair<const char*, QByteArray> spoilt[] = {
      {"cut in half", whole.first(whole.size() / 2)},
      {"without its end", whole.first(whole.size() - 12)},
      {"with a byte of its pixels changed", QByteArray(whole).replace(data, 1, QByteArray(1, ~whole[data]))},
      {"with a chunk longer than the file", QByteArray(whole).replace(data - 6, 1, "\x7f")},
      {"with a chunk's name spoilt", QByteArray(whole).replace(data - 4, 1, "/")},
  };
  for (const auto& [how, bytes] : spoilt) {
    SCOPED_TRACE(how);
    // The decoder's complaints go straight to the error output, so an empty capture shows that the
    // bytes were refused before it saw them.
    EXPECT_EQ(errorOutputOf([&] { EXPECT_FALSE(Sprite::decode(bytes)); }), "");
  }
  EXPECT_EQ(Sprite::decode(whole).image().pixel(0, 0), qRgb(255, 0, 0));
  // Whatever follows the closing chunk is ignored, so extra bytes do not make a whole picture
  // count as spoilt.
  EXPECT_EQ(Sprite::decode(whole + "trailing bytes").image().pixel(0, 0), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace veska
