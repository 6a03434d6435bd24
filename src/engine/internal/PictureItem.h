// The QML type Picture. It paints its sprite once at the size it has on screen, tinted and cut
// round if asked, so it is sharp in any window and needs no shader. A hidden picture waits to be
// shown before it is painted. Large drawings, once painted, are kept in the picture store.
#pragma once

#include <QQuickItem>
#include <array>
#include <memory>
#include <optional>

#include "engine/Callback.h"
#include "engine/Sprite.h"

namespace veska {

class Painting;

class PictureItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
  // Multiplies the picture's colours; its alpha fades the picture.
  Q_PROPERTY(QColor tint MEMBER tint NOTIFY lookChanged)
  Q_PROPERTY(bool round MEMBER round NOTIFY lookChanged)
  // Fills the item instead of keeping the picture's proportions.
  Q_PROPERTY(bool stretch MEMBER stretch NOTIFY lookChanged)
  // Left out of the window's drawings until its pixels are ready, instead of holding them up: for
  // the very first picture of a run, which nothing was on screen before.
  Q_PROPERTY(bool drawnWhenReady MEMBER drawnWhenReady)

 public:
  explicit PictureItem(QQuickItem* parent = nullptr);
  ~PictureItem() override;
  PictureItem(const PictureItem&) = delete;
  PictureItem& operator=(const PictureItem&) = delete;

  // The window calls this as each of its drawings ends: pictures that are no longer shown are let
  // go beyond a bound, once the pictures of the drawing have taken what they could reuse. In each
  // drawing, every picture that has asked for pixels since the last one starts painting at once, on
  // the pool, instead of one after another as the drawing reaches it.
  static void letGoOfUnshown();
  // The window calls this as each of its drawings begins, and so does the first picture that a drawing
  // reaches: every picture that has asked for pixels since the last drawing starts painting at once,
  // on the pool.
  static void startWaitingPaintings();

  QString source() const { return shown.name(); }
  void setSource(const QString& name) { setSprite(name); }
  const Sprite& sprite() const { return shown; }
  void setSprite(const Sprite& sprite);
  QSizeF nativeSize() const;
  // Lasts until the picture is given another sprite or download.
  Lifetime beginDownload();
  void dropDownload() { download.reset(); }

 Q_SIGNALS:
  void sourceChanged();
  void lookChanged();

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  void takeNativeSizeIfUnsized();
  QSizeF fittedSize() const;
  QSize onScreenPixels() const;
  bool hasText() const;
  bool isLargeDrawing(QSize pixels) const;
  QString keyOf(QSize pixels, const QColor& look, bool cut) const;
  void needPixels();
  void paintAhead();
  void startPainting();
  void dropAhead();
  std::shared_ptr<Painting> paintingOf(QSize pixels, const QString& key) const;
  QImage painted(QSize pixels);

  // What keyOf() made last for the item's own look, and for the plain look: a scene's first drawing
  // asks for each several times.
  struct Key {
    QSize pixels;
    QRgb look = 0;
    bool cut = false;
    QString text;
  };
  mutable std::array<Key, 2> keys;
  mutable std::optional<QSizeF> native;  // the sprite's own size, once asked

  Sprite shown;
  QColor tint = Qt::white;
  bool round = false;
  bool stretch = false;
  bool drawnWhenReady = false;
  bool unpainted = false;  // hidden when it last needed painting
  bool drawn = false;
  std::shared_ptr<Painting> ahead;  // started before the frame asked for it
  QString aheadKey;
  std::optional<Owner> download;
};

}  // namespace veska
