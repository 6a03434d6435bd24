#include "engine/internal/Painting.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <span>

namespace veska {
namespace {

// Each band parses the drawing again and walks all of its shapes, so a band is given at least this
// many pixels; a backdrop at 1600 × 900 takes eight.
constexpr qsizetype kBandPixels = 1 << 17;
constexpr int kMostBands = 8;

// Each channel times the tint's, and all four times the tint's alpha, looked up by value.
void multiply(QImage& image, const QColor& tint) {
  const int alpha = tint.alpha();
  const std::array<int, 4> factors{tint.red() * alpha, tint.green() * alpha, tint.blue() * alpha, 255 * alpha};
  std::array<std::array<uchar, 256>, 4> scaled{};
  for (std::size_t channel = 0; channel < factors.size(); ++channel) {
    for (int value = 0; value < 256; ++value) {
      scaled[channel][value] = static_cast<uchar>(value * factors[channel] / (255 * 255));
    }
  }
  for (int y = 0; y < image.height(); ++y) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
      pixel =
          qRgba(scaled[0][qRed(pixel)], scaled[1][qGreen(pixel)], scaled[2][qBlue(pixel)], scaled[3][qAlpha(pixel)]);
    }
  }
}

// Into `disc`, transparent and of the image's size and format.
void cutRound(const QImage& image, QImage& disc) {
  QPainter painter(&disc);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(image);
  painter.drawEllipse(disc.rect());
}

QImage transparentImage(QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A picture with no see-through pixel is kept without an alpha channel. The renderer then copies it
// instead of blending it, and skips whatever it hides.
QImage withoutUnusedAlpha(QImage image) {
  for (int y = 0; y < image.height(); ++y) {
    const std::span line(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
    if (!std::ranges::all_of(line, [](QRgb pixel) { return qAlpha(pixel) == 255; })) return image;
  }
  image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

// Paintings run on the application's shared pool. On any other thread the raster engine hands each
// fill of 96 spans or more to that pool's threads and waits for them, and a drawing took two to three
// times as long on a busy machine; on one of the pool's own threads it fills in place. At most one backdrop's bands are
// painted at once: each thread keeps a heap of its own for what it has allocated, so fewer threads keep less memory
// over a long run.
constexpr int kPainters = kMostBands;

class Painters {
 public:
  void start(std::function<void()> job) {
    {
      const std::lock_guard lock(mutex);
      waiting.push_back(std::move(job));
      if (running == kPainters) return;
      ++running;
    }
    QThreadPool::globalInstance()->start([this] { runWaiting(); });
  }

  void waitForAll() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return running == 0; });
  }

 private:
  void runWaiting() {
    std::unique_lock lock(mutex);
    while (!waiting.empty()) {
      std::function<void()> job = std::move(waiting.front());
      waiting.pop_front();
      lock.unlock();
      job();
      job = nullptr;  // what it holds goes before the next job starts
      lock.lock();
    }
    if (--running == 0) idle.notify_all();
  }

  std::mutex mutex;
  std::condition_variable idle;
  std::deque<std::function<void()>> waiting;
  int running = 0;
};

Painters& painters() {
  static auto* const threads = new Painters;  // outlives every run, as the shared pool does
  return *threads;
}

int bandsFor(QSize pixels) {
  const qsizetype area = static_cast<qsizetype>(pixels.width()) * pixels.height();
  return static_cast<int>(std::clamp<qsizetype>(area / kBandPixels, 1, std::min(kMostBands, pixels.height())));
}

}  // namespace

QImage finishedLook(QImage image, const QColor& tint, bool round) {
  if (tint != Qt::white) multiply(image, tint);
  if (round) {
    QImage disc = transparentImage(image.size());
    cutRound(image, disc);
    image = disc;
  }
  return withoutUnusedAlpha(std::move(image));
}

Painting::Painting(Order order) : order(std::move(order)), bands(bandsFor(this->order.pixels)), bandsLeft(bands) {}

// The pixels are allocated on the calling thread: memory that another thread takes stays with that
// thread's heap once freed, and would add up over a long run. The pool's threads fill them, from the
// store or by painting, so that the caller goes on at once.
std::shared_ptr<Painting> Painting::start(Order order) {
  std::shared_ptr<Painting> painting(new Painting(std::move(order)));
  Painting& made = *painting;
  made.image = QImage(made.order.pixels, QImage::Format_ARGB32_Premultiplied);
  made.bits = made.image.bits();
  if (made.order.round) made.disc = QImage(made.order.pixels, QImage::Format_ARGB32_Premultiplied);
  if (made.order.storedName.isEmpty()) {
    made.paintBands();
  } else {
    painters().start([painting] { painting->takeStoredOrPaint(); });
  }
  return painting;
}

void Painting::takeStoredOrPaint() {
  if (order.store.loadInto(order.storedName, image)) {
    markDone();
  } else {
    paintBands();
  }
}

void Painting::paintBands() {
  for (int band = 0; band < bands; ++band) {
    painters().start([painting = shared_from_this(), band] { painting->paintBand(band); });
  }
}

void Painting::waitForAll() { painters().waitForAll(); }

QImage Painting::result() {
  std::unique_lock lock(mutex);
  finished.wait(lock, [this] { return done; });
  return image;
}

bool Painting::isDone() {
  const std::lock_guard lock(mutex);
  return done;
}

void Painting::whenDone(const void* owner, std::function<void()> then) {
  std::unique_lock lock(mutex);
  if (done) {
    lock.unlock();
    then();
    return;
  }
  forgetLocked(owner);
  wishes.emplace_back(owner, std::move(then));
}

void Painting::forget(const void* owner) {
  const std::lock_guard lock(mutex);
  forgetLocked(owner);
}

void Painting::forgetLocked(const void* owner) {
  std::erase_if(wishes, [owner](const auto& wish) { return wish.first == owner; });
}

void Painting::paintBand(int band) {
  const QSize& pixels = order.pixels;
  const int top = pixels.height() * band / bands;
  const int bottom = pixels.height() * (band + 1) / bands;
  QImage lines(bits + static_cast<qsizetype>(top) * image.bytesPerLine(), pixels.width(), bottom - top,
               image.bytesPerLine(), image.format());
  lines.fill(Qt::transparent);
  QSvgRenderer drawing(order.drawing);
  QPainter painter(&lines);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  drawing.render(&painter, QRectF(0, -top, pixels.width(), pixels.height()));
  painter.end();
  if (--bandsLeft == 0) finish();
}

// On the thread that painted the last band, in place.
void Painting::finish() {
  if (order.tint != Qt::white) multiply(image, order.tint);
  if (order.round) {
    disc.fill(Qt::transparent);
    cutRound(image, disc);
    image = std::exchange(disc, {});
  }
  image = withoutUnusedAlpha(std::move(image));
  // Written once the pixels are handed over: whoever waits for them need not wait for the disk.
  const QImage pixels = image;
  markDone();
  order.store.save(order.storedName, pixels);
}

void Painting::store(PictureStore store, const QString& name, const QImage& image) {
  painters().start([store = std::move(store), name, image] { store.save(name, image); });
}

void Painting::markDone() {
  const std::lock_guard lock(mutex);
  done = true;
  finished.notify_all();
  // Under the lock, so that an owner that has forgotten its wish is never reached.
  for (const auto& [owner, then] : std::exchange(wishes, {})) then();
}

}  // namespace veska
