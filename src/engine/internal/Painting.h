// A large drawing made into pixels off the frame: taken from the picture store, or painted in bands
// on the pool's threads. It starts as soon as a scene knows the size it needs, so that it is under
// way while the rest of the scene is built.
#pragma once

#include <QColor>
#include <QImage>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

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

  // Takes the pixels from the store, or else queues the painting on the pool at once.
  static std::shared_ptr<Painting> start(Order order);
  // Waits for every painting under way. The end of a run calls it: text is painted in the
  // application's fonts, which end with the application.
  static void waitForAll();

  Painting(const Painting&) = delete;
  Painting& operator=(const Painting&) = delete;
  ~Painting() = default;

  // Waits for the pixels. The caller paints no band itself: off the pool, a band takes several
  // times as long (see Painting.cpp).
  QImage result();

 private:
  explicit Painting(Order order);

  void paintBand(int band);
  void finish();

  const Order order;
  const int bands;
  uchar* bits = nullptr;
  std::atomic<int> bandsLeft;
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  QImage image;
  QImage disc;  // the round look's, made beforehand
};

}  // namespace veska
