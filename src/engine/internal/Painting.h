// A large drawing made into pixels off the frame: taken from the picture store, or painted in bands
// on the pool's threads. It starts as soon as a scene knows the size it needs, so that it is under
// way while the rest of the scene is built.
#pragma once

#include <QColor>
#include <QImage>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/internal/PictureStore.h"

namespace veska {

// A picture in its look: tinted (the tint's alpha fades it), cut round, and without an alpha
// channel when no pixel is see-through.
QImage finishedLook(QImage image, const QColor& tint, bool round);

class Painting : public std::enable_shared_from_this<Painting> {
 public:
  struct Order {
    QByteArray drawing;  // the SVG
    QSize pixels;
    QColor tint = Qt::white;
    bool round = false;
    PictureStore store{QString()};  // keeps nothing unless given a folder
    QString storedName;             // the pixels' name in the store
  };

  // Queues taking the pixels from the store, or else painting them, on the pool at once.
  static std::shared_ptr<Painting> start(Order order);
  // Writes pixels to the store on the pool, so that the caller need not wait for the disk.
  static void store(PictureStore store, const QString& name, const QImage& image);
  // Waits for every painting under way. The end of a run calls it: text is painted in the
  // application's fonts, which end with the application.
  static void waitForAll();

  Painting(const Painting&) = delete;
  Painting& operator=(const Painting&) = delete;
  ~Painting() = default;

  // Waits for the pixels. The caller paints no band itself: off the pool, a band takes several
  // times as long (see Painting.cpp).
  QImage result();
  bool isDone();
  // Runs `then` once the pixels are ready, on the thread that finishes them, or at once if they are.
  // Each owner has one such wish, which forget() takes back: once it returns, the wish never runs.
  void whenDone(const void* owner, std::function<void()> then);
  void forget(const void* owner);

 private:
  explicit Painting(Order order);

  void takeStoredOrPaint();
  void paintBands();
  void paintBand(int band);
  void finish();
  void markDone();
  void forgetLocked(const void* owner);

  const Order order;
  const int bands;
  uchar* bits = nullptr;
  std::atomic<int> bandsLeft;
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::vector<std::pair<const void*, std::function<void()>>> wishes;
  QImage image;
  QImage disc;  // the round look's, made beforehand
};

}  // namespace veska
