/*
 * Plays the client as a person would: it sends pointer and key events to the window, runs frames
 * of set lengths and reads back what is visible. Every wait runs frame() until its condition holds
 * or its limit on the test clock has passed, and giveUp() then saves a picture and throws. As
 * nothing is painted in between, the item tree is laid out by hand before it is read or pressed. A
 * message handler gathers the log for the whole life of the test and fails it on any warning or
 * error that was not announced.
 */
#include "support/SceneTest.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include "engine/Random.h"

namespace veska {
namespace {

// Global because Qt's message handler is a plain function and cannot carry a test object. The
// constructor empties it for each test.
struct {
  QStringList lines;
  QStringList expectedFaults;
} captured;

void capture(QtMsgType type, const QMessageLogContext&, const QString& line) {
  captured.lines << line;
  // Qt aborts after a fatal message, so a line that was only gathered would be lost.
  if (type == QtFatalMsg || qEnvironmentVariableIsSet("VESKA_LOG")) puts(qPrintable(line));
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  const auto expected = [&](const QString& text) { return line.contains(text); };
  // An announced fault excuses every line that contains its text, and it need not occur at all.
  if (std::ranges::none_of(captured.expectedFaults, expected)) ADD_FAILURE() << line.toStdString();
}

// Tests draw only when they take a picture.
class NoPainting : public QObject {
 public:
  using QObject::QObject;
  // An UpdateRequest tells a window to draw. Returning true swallows it, and all other events
  // pass.
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

void layOut(QQuickItem* item);

std::vector<Node> visibleItems(const std::function<bool(QQuickItem*)>& wanted) {
  layOut(stage().canvas().item());  // a list makes the rows in view as it is laid out
  std::vector<Node> found;
  visitVisible(stage().canvas().item(), [&](QQuickItem* item) {
    if (wanted(item)) found.emplace_back(item, Lifetime());
  });
  return found;
}

// Empty for anything but a text item, so callers can ask it of any item.
QString labelText(QQuickItem* item) { return item->inherits("QQuickText") ? Label(Node(item, {})).text() : QString(); }

// Rows and columns place their children only when they are about to be drawn.
void layOut(QQuickItem* item) {
  // A hidden item is skipped with all that it holds.
  if (!item->isVisible()) return;
  for (QQuickItem* child : item->childItems()) layOut(child);
  // After the children, so that a row or column places them by their final sizes.
  item->ensurePolished();
}

void scrollIntoView(QQuickItem* item) {
  for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
    if (!view->inherits("QQuickFlickable")) continue;
    // Measured anew for each view on the way out, as scrolling an inner one has moved the item.
    const QRectF place = item->mapRectToItem(view, item->boundingRect());
    const auto scroll = [view](const char* offset, double start, double end, double extent) {
      // The shift is the least that brings the item in. In a view 200 high, an item from 250 to
      // 290 scrolls by 90, which puts its end on the view's edge; one that starts at -30 scrolls
      // by -30; one already inside stays.
      const double by = start < 0 ? start : std::max(0.0, end - extent);
      view->setProperty(offset, view->property(offset).toDouble() + by);
    };
    scroll("contentX", place.left(), place.right(), view->width());
    scroll("contentY", place.top(), place.bottom(), view->height());
  }
}

// The item that should take a tap on `item`: itself or the nearest one around it.
QQuickItem* tappableAt(QQuickItem* item) {
  while (item && !item->property("pressed").isValid() && !item->property("typing").isValid()) item = item->parentItem();
  // Null when nothing around the item has either property, which tapIfReachable() counts as not
  // reached.
  return item;
}

void sendKey(QEvent::Type type, int key, const QString& text = {}) {
  QKeyEvent event(type, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&stage().window(), &event);
}

void savePicture(const QString& name) {
  const QString path = QString(VESKA_SCREENS_FOLDER "/%1.png").arg(name);
  // A name may hold folders, as "failures/..." does.
  QDir().mkpath(QFileInfo(path).path());
  layOut(stage().canvas().item());
  // For PNG, Qt reads this quality as the inverse of compression: a higher number writes faster
  // and makes a larger file.
  constexpr int kLightCompression = 80;
  // An item drawn into a layer of its own shows from the drawing after the one that made the layer.
  stage().window().grabWindow();
  EXPECT_TRUE(stage().window().grabWindow().save(path, "png", kLightCompression)) << path.toStdString();
}

}  // namespace

SceneTest::SceneTest() {
  captured = {};
  // Before beginRun(), so that faults from opening the window count as well.
  qInstallMessageHandler(capture);
  beginRun();
}

SceneTest::~SceneTest() {
  // The handler is still in place here, so a fault on closing fails the test too.
  finishRun();
  qInstallMessageHandler(nullptr);
}

void SceneTest::beginRun() {
  // The same seed for every run, so that a test meets the same draws each time.
  Random::seed(1);
  QQuickWindow& window = stage().window();
  // The window is the filter's parent and deletes it.
  window.installEventFilter(new NoPainting(&window));
  window.show();
  window.requestActivate();
  QCoreApplication::processEvents();
}

void SceneTest::finishRun() {
  stage().close();
  endRun();
}

// Depends only on the number of frames run, so asking twice before a frame gives the same answer.
// The window's lengths repeat: with a list of five, frame 7 takes entry 2.
Seconds SceneTest::nextFrameLength() const {
  return windowFrames ? kWindowFrames.at(framesRun % kWindowFrames.size()) / 1000 : kFrame;
}

void SceneTest::frame() {
  const Seconds length = nextFrameLength();
  ++framesRun;
  stage().frame(length, length);
  layOut(stage().canvas().item());  // as the drawing that no test makes would, which makes a list's rows
  // deleteLater() waits for a return to the event loop, which a test body does not make, so those
  // objects go here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SceneTest::advance(Seconds duration) {
  // Added fractions can fall just short of their sum: ten times 0.1 gives slightly less than 1.
  // Without the slack that would cost one frame more.
  for (const Seconds end = Clock::now() + duration - kRoundingSlack; Clock::now() < end;) frame();
}

bool SceneTest::eventually(const std::function<bool()>& condition, Seconds limit) {
  // The condition is looked at before the limit, so it counts if the last frame made it true, and
  // it is tested once even with a limit of zero.
  for (const Seconds end = Clock::now() + limit; !condition(); frame()) {
    if (Clock::now() >= end) return false;
  }
  return true;
}

void SceneTest::waitFor(const QString& path, Seconds limit) {
  if (!eventually([&] { return sees(path); }, limit)) giveUp(path + " never showed");
}

void SceneTest::waitForText(const QString& text, Seconds limit) {
  if (!eventually([&] { return seesText(text); }, limit)) giveUp('"' + text + "\" never showed");
}

void SceneTest::waitForScene(const QString& name, Seconds limit) {
  if (!eventually([&] { return stage().sceneName() == name; }, limit)) giveUp(name + " never opened");
  // Lets the new scene run a frame before the test acts on it.
  frame();
}

std::vector<Node> SceneTest::lookAll(const QString& path) const {
  layOut(stage().canvas().item());  // a list makes the rows in view as it is laid out
  std::vector<Node> found;
  for (QQuickItem* item : visibleAt(stage().canvas().item(), path)) found.emplace_back(item, Lifetime());
  return found;
}

Node SceneTest::look(const QString& path) const {
  // Children are laid out before the list around them, so rows that a list makes in this pass have
  // not been laid out themselves. The pass in lookAll() reaches them.
  layOut(stage().canvas().item());
  const std::vector<Node> found = lookAll(path);
  if (found.empty()) giveUp("nothing visible is named " + path);
  // When several match, the last one found is meant.
  return found.back();
}

bool SceneTest::seesText(const QString& text) const {
  return !visibleItems([&](QQuickItem* item) { return labelText(item).contains(text); }).empty();
}

QString SceneTest::textOf(const QString& path) const {
  const Node node = look(path);
  return node.item()->inherits("QQuickText") ? Label(node).text() : node.get("text").toString();
}

QStringList SceneTest::textsOf(const QString& path) const {
  QStringList texts;
  for (const Node& node : lookAll(path)) texts << Label(node).text();
  return texts;
}

// Passes when no mark or no avatar is visible, so a test must see to it separately that they show.
void SceneTest::expectNoAvatarCoveredBy(const QStringList& marks) const {
  for (const QString& mark : marks) {
    for (const Node& node : lookAll(mark)) {
      for (const Node& avatar : lookAll("avatar")) EXPECT_FALSE(node.overlaps(avatar)) << mark.toStdString();
    }
  }
}

namespace {

// The least space, on either side, between two texts that a player reads apart.
constexpr double kTextSpacing = 3;

// Where an item shows, on the canvas: a label's text rather than its box, and of that only what the items that clip
// it, such as a scrolling list, leave in view.
QRectF shownPlace(QQuickItem* item) {
  QRectF place = item->boundingRect();
  // A label's box is often wider than its words, and two boxes may overlap where the words do not.
  // Text larger than its box counts only up to the box.
  if (item->inherits("QQuickText")) {
    const QSizeF text(std::min(place.width(), item->property("contentWidth").toDouble()),
                      std::min(place.height(), item->property("contentHeight").toDouble()));
    const int across = item->property("effectiveHorizontalAlignment").toInt();
    const int down = item->property("verticalAlignment").toInt();
    // The room is what the text leaves free. A text 40 wide in a box of 100 leaves 60, so it
    // starts at 30 when centred, at 60 when aligned to the end and otherwise at 0.
    const auto offset = [](int alignment, double room, Qt::AlignmentFlag centre, Qt::AlignmentFlag end) {
      return alignment == centre ? room / 2 : alignment == end ? room : 0;
    };
    place = QRectF(QPointF(offset(across, place.width() - text.width(), Qt::AlignHCenter, Qt::AlignRight),
                           offset(down, place.height() - text.height(), Qt::AlignVCenter, Qt::AlignBottom)),
                   text);
  }
  QQuickItem* canvas = stage().canvas().item();
  place = canvas->mapRectFromItem(item, place);
  for (QQuickItem* at = item->parentItem(); at; at = at->parentItem()) {
    // A part scrolled fully out of a clipping item leaves an empty rectangle, which
    // expectReadable() passes over.
    if (at->clip()) place = place.intersected(canvas->mapRectFromItem(at, at->boundingRect()));
  }
  return place;
}

bool showsSomething(QQuickItem* item) {
  double opacity = 1;
  // An item's own opacity leaves out its parents', and a single 0 on the way up hides it.
  for (QQuickItem* at = item; at; at = at->parentItem()) opacity *= at->opacity();
  return opacity > 0 && !(item->inherits("QQuickText") && labelText(item).isEmpty());
}

bool related(QQuickItem* one, QQuickItem* other) { return one->isAncestorOf(other) || other->isAncestorOf(one); }

// The labels that an item shows, itself included, and whether each must keep within the item: one that scrolls
// inside a clipped part of it runs past that part by design.
void gatherLabels(QQuickItem* item, bool bounded, std::vector<std::pair<QQuickItem*, bool>>& labels) {
  if (!item->isVisible() || !showsSomething(item)) return;
  if (item->inherits("QQuickText")) labels.emplace_back(item, bounded);
  // Once below a clipping item, a label stays unbounded however deep it lies.
  for (QQuickItem* child : item->childItems()) gatherLabels(child, bounded && !item->clip(), labels);
}

}  // namespace

// Each item in `read` must lie on the screen, show its texts whole and keep clear of the other
// items. Those in `besides` are only obstacles: their own place and texts are not checked. Paths
// that match nothing visible are passed over in both lists.
void SceneTest::expectReadable(const QStringList& read, const QStringList& besides) const {
  layOut(stage().canvas().item());
  struct Shown {
    QString path;
    QQuickItem* item;
    QRectF place;
    std::string describe() const {
      const QString text = labelText(item);
      return (text.isEmpty() ? path : path + " \"" + text + '"').toStdString();
    }
  };
  const auto gather = [this](const QStringList& paths) {
    std::vector<Shown> found;
    for (const QString& path : paths) {
      for (const Node& node : lookAll(path)) {
        if (!showsSomething(node.item())) continue;
        // Nothing of it in view.
        if (const QRectF place = shownPlace(node.item()); !place.isEmpty()) found.push_back({path, node.item(), place});
      }
    }
    return found;
  };
  const std::vector<Shown> marks = gather(read), others = gather(besides);
  const QRectF screen(QPointF(0, 0), kCanvas);
  for (auto mark = marks.begin(); mark != marks.end(); ++mark) {
    EXPECT_TRUE(screen.contains(mark->place)) << mark->describe() << " runs off the screen";
    // What it says is whole: no text in it elided, none running past its edges.
    std::vector<std::pair<QQuickItem*, bool>> labels;
    gatherLabels(mark->item, true, labels);
    for (const auto& [label, bounded] : labels) {
      EXPECT_FALSE(label->property("truncated").toBool())
          << mark->describe() << " cuts \"" << labelText(label).toStdString() << "\" short";
      // The mark's own text is left out, as its place was measured from that very text.
      if (bounded && label != mark->item) {
        // One unit of tolerance on each side.
        EXPECT_TRUE(mark->place.adjusted(-1, -1, 1, 1).contains(shownPlace(label)))
            << mark->describe() << ": \"" << labelText(label).toStdString() << "\" runs past its edges";
      }
    }
    const auto expectApart = [&](const Shown& other) {
      // Two paths may find the same item, and a child lies over its parent by nature.
      if (other.item == mark->item || related(other.item, mark->item)) return;
      // Two texts side by side with no space between them read as one.
      const bool texts = mark->item->inherits("QQuickText") && other.item->inherits("QQuickText");
      // Widening one of the two is enough. A text that ends at 100 then reaches to 103, so a
      // neighbour that starts at 102 fails, while one at 103 only touches and passes.
      const QRectF place = texts ? mark->place.adjusted(-kTextSpacing, 0, kTextSpacing, 0) : mark->place;
      EXPECT_FALSE(place.intersects(other.place)) << mark->describe() << " lies over " << other.describe();
    };
    // Starts behind the mark, so each pair of marks is compared once.
    std::for_each(std::next(mark), marks.end(), expectApart);
    std::ranges::for_each(others, expectApart);
  }
}

void SceneTest::snapshot(const QString& name) { savePicture(name); }

void SceneTest::tap(const Node& node) {
  if (!node.active()) giveUp("the tapped item is not on screen");
  if (!tapIfReachable(node)) giveUp("a tap does not reach " + node.name() + ' ' + labelText(node.item()));
}

bool SceneTest::tapIfReachable(const Node& node) {
  if (!node.active()) return false;
  layOut(stage().canvas().item());
  // Before worldPosition() is read below, as scrolling changes it.
  scrollIntoView(node.item());
  // Guarded, as handling the press may delete the item.
  const QPointer<QQuickItem> tappable = tappableAt(node.item());
  sendPointer(QEvent::MouseButtonPress, node.worldPosition());
  // No frame has run since the press, so the item's state still tells whether the press landed on
  // it or on something in front.
  const bool reached = tappable && (tappable->property("pressed").toBool() || tappable->property("typing").toBool());
  // A press that something in front takes is dragged away, so that it clicks nothing: beyond a popup's cover
  // too, which reaches a window's width and height past the window.
  if (!reached) moveTo({2 * kCanvas.width(), 2 * kCanvas.height()});
  release();
  return reached;
}

void SceneTest::tapText(const QString& text) {
  // The whole text must match, while seesText() is content with a part.
  const auto labels = visibleItems([&](QQuickItem* item) { return labelText(item) == text; });
  if (labels.empty()) giveUp("nothing visible says \"" + text + '"');
  tap(labels.back());
}

// Presses whatever lies there, without checking what takes it.
void SceneTest::tapAt(Point worldPosition) {
  layOut(stage().canvas().item());
  sendPointer(QEvent::MouseButtonPress, worldPosition);
  release();
}

void SceneTest::press(Point worldPosition) {
  layOut(stage().canvas().item());
  sendPointer(QEvent::MouseButtonPress, worldPosition);
  frame();
}

void SceneTest::moveTo(Point worldPosition) {
  sendPointer(QEvent::MouseMove, worldPosition);
  frame();
}

void SceneTest::release() {
  // At the place where the last press or move left the pointer.
  sendPointer(QEvent::MouseButtonRelease, pointer);
  frame();
}

void SceneTest::drag(Point from, Point to) {
  constexpr int kSteps = 12;
  press(from);
  // A frame runs after each twelfth of the way, so the client sees a movement and not a jump: a
  // drag of 120 units moves by 10 a frame.
  for (int step = 1; step <= kSteps; ++step) moveTo(from + (to - from) * step / kSteps);
  release();
}

void SceneTest::type(const QString& path, const QString& text) {
  static const QRegularExpression secretName("password|pin|serial|secret|pass",
                                             QRegularExpression::CaseInsensitiveOption);
  const Node field = look(path);
  // Remembered before it is typed, so that a Journey can look for it in the log and in the stored
  // files. The field's own password property counts, and so does a telling name.
  if (field.get("password").toBool() || secretName.match(field.name()).hasMatch()) typedSecrets << text;
  tap(field);
  // The tap has given the field the focus. Selecting all and deleting replaces what it held, so an
  // empty text clears it.
  QMetaObject::invokeMethod(stage().window().activeFocusItem(), "selectAll");
  sendKey(QEvent::KeyPress, Qt::Key_Backspace);
  // The letter travels as the event's text, with no key code, so letters that no key stands for
  // can be typed too.
  for (const QChar letter : text) sendKey(QEvent::KeyPress, 0, letter);
  frame();
}

void SceneTest::pressKey(Qt::Key key) {
  sendKey(QEvent::KeyPress, key);
  sendKey(QEvent::KeyRelease, key);
  frame();
}

const QStringList& SceneTest::log() const { return captured.lines; }

// The announced faults stay in force.
void SceneTest::forgetLog() { captured.lines.clear(); }

void SceneTest::expectFault(const QString& text) { captured.expectedFaults << text; }

void SceneTest::sendPointer(QEvent::Type type, Point worldPosition) {
  pointer = worldPosition;
  // World positions count from the middle of the canvas with y upwards, the item's from its top
  // left corner with y downwards. So (0, 0) is the middle, and y = 100 lies 100 units above it.
  const Point place = stage().canvas().item()->mapToScene(
      {kCanvas.width() / 2 + worldPosition.x(), kCanvas.height() / 2 - worldPosition.y()});
  // Qt wants the button that changed and then those held afterwards: a move changes none but holds
  // the left one, and a release leaves none held.
  QMouseEvent event(type, place, place, place, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  // In milliseconds of the test clock, so 1.5 seconds gives 1500. Whatever Qt derives from the
  // time between events then follows the frames run and not the speed of the machine.
  event.setTimestamp(qRound64(Clock::now() * 1000));
  QCoreApplication::sendEvent(&stage().window(), &event);
}

void SceneTest::giveUp(const QString& reason) const {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const QString picture = QString("failures/%1.%2").arg(test.test_suite_name(), test.name());
  // Taken before the throw, while the screen still shows what went wrong.
  savePicture(picture);
  throw std::runtime_error((reason + "; see build/screens/" + picture + ".png").toStdString());
}

}  // namespace veska
