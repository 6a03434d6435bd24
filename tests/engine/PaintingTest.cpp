#include <QCoreApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "engine/internal/Painting.h"
#include "support/FakePlatform.h"
#include "support/SceneTest.h"

namespace veska {
namespace {

// Shapes that cross every band, in flat colours, which paint the same in a band as in the whole.
constexpr auto kShapes = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <rect width="100" height="100" fill="#203040"/>
  <circle cx="50" cy="50" r="40" fill="#e0a030"/>
  <path d="M0 8L92 100M100 20L10 95" stroke="#fff" stroke-width="5"/>
  <ellipse cx="50" cy="50" rx="12" ry="45" fill="#30c060" fill-opacity="0.5"/>
</svg>)";

QImage paintedWhole(QSize pixels, const QColor& tint, bool round) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QSvgRenderer(QByteArray(kShapes)).render(&painter, image.rect());
  }
  return finishedLook(image, tint, round);
}

// The largest difference of a channel between two pictures of one size and format.
int largestDifference(const QImage& one, const QImage& other) {
  if (one.size() != other.size() || one.format() != other.format()) return 255;
  int largest = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      const QRgb a = one.pixel(x, y);
      const QRgb b = other.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
    }
  }
  return largest;
}

TEST(PaintingTest, PaintsInBandsWhatPaintingWholeWould) {
  const struct {
    const char* look;
    QSize pixels;  // 1024 × 1024 is painted in eight bands
    QColor tint;
    bool round;
  } cases[] = {
      {"plain, in bands", {1024, 1024}, Qt::white, false},
      {"odd lines, in bands", {1001, 997}, Qt::white, false},
      {"tinted and faded", {1024, 1024}, QColor(255, 128, 0, 200), false},
      {"round", {1024, 1024}, Qt::white, true},
      {"in one band", {300, 300}, Qt::white, false},
  };
  for (const auto& [look, pixels, tint, round] : cases) {
    SCOPED_TRACE(look);
    const QImage banded =
        Painting::start({.drawing = kShapes, .pixels = pixels, .tint = tint, .round = round})->result();
    // An antialiased edge may differ by a few levels, rounded from its band's own first line; a band
    // out of place by a line differs by hundreds.
    EXPECT_LE(largestDifference(banded, paintedWhole(pixels, tint, round)), 8);
  }
}

class PaintedAheadTest : public SceneTest {
 protected:
  // As the next start of the client, with nothing stored and nothing in memory.
  void restart() {
    finishRun();
    fake.install();
    cache.emplace();
    platform().cacheFolder = cache->path();
    beginRun();
  }

  std::optional<QTemporaryDir> cache;
  FakePlatform fake;
};

// A scene's pictures start painting while it is built. One whose pixels change before it is drawn,
// because the picture or the window was resized, shows as if it had been drawn before the change.
TEST_F(PaintedAheadTest, APictureResizedBeforeItIsDrawnShowsAtItsNewSize) {
  const std::pair<const char*, std::function<void(const Node&)>> changes[] = {
      {"the picture resized", [](const Node& scene) { scene.setSize({1200, 700}); }},
      {"the window resized",
       [](const Node&) {
         stage().window().resize(1200, 675);
         QCoreApplication::processEvents();
       }},
  };
  for (const auto& [change, resize] : changes) {
    SCOPED_TRACE(change);
    restart();
    const Node resizedAtOnce = stage().sceneLayer().create("tests/engine/Stored.qml");
    resize(resizedAtOnce);
    frame();
    const QImage ahead = stage().window().grabWindow();
    resizedAtOnce.destroy();

    restart();
    const Node resizedLater = stage().sceneLayer().create("tests/engine/Stored.qml");
    frame();
    stage().window().grabWindow();
    resize(resizedLater);
    frame();
    EXPECT_TRUE(stage().window().grabWindow() == ahead);
    resizedLater.destroy();
  }
}

// The run's first pictures may be drawn a frame late rather than hold up the window's first drawing:
// such a picture shows once its pixels are ready, and one that has gone by then is not reached.
TEST_F(PaintedAheadTest, APictureDrawnWhenReadyShowsOnceItsPixelsAre) {
  const auto middle = [] { return stage().window().grabWindow().pixel(800, 450); };
  restart();
  const Node kept = stage().sceneLayer().create("tests/engine/DrawnWhenReady.qml");
  frame();
  EXPECT_EQ(middle(), qRgb(0, 0, 0));  // the window, with nothing on it yet
  Painting::waitForAll();
  QCoreApplication::processEvents();
  EXPECT_NE(middle(), qRgb(0, 0, 0));
  kept.destroy();

  restart();
  const Node gone = stage().sceneLayer().create("tests/engine/DrawnWhenReady.qml");
  frame();
  middle();
  gone.destroy();
  frame();
  Painting::waitForAll();
  QCoreApplication::processEvents();
  EXPECT_EQ(middle(), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace veska
