#include "engine/internal/PictureItem.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSvgRenderer>
#include <algorithm>
#include <future>
#include <list>

#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Stage.h"
#include "engine/internal/PictureStore.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace veska {
namespace {

constexpr QSizeF kEmojiSize{128, 128};
constexpr qsizetype kUnshownBytes = 1 << 20;
constexpr int kCachedDrawings = 64;
// The software renderer draws fewer lines than 96 at once on the calling thread; a strip of this
// height covers one line more at a fraction of a pixel.
constexpr int kStripLines = 90;
// Drawings painted at this size or larger are kept in the store between runs: below it, painting
// costs little more than reading.
constexpr qsizetype kStoredPixels = 1 << 16;
// A drawing of a backdrop or a table takes tens of milliseconds to paint, which a scene's opening
// waits for. It is painted in bands of at least this many pixels, each on a thread of its own.
constexpr qsizetype kBandPixels = 1 << 18;
constexpr qsizetype kMostBands = 4;

// Painted pictures by look. One on screen costs nothing to keep, since its texture shares its pixels,
// and keeping it lets other items in the same look share them too. Of those no longer on screen, the
// ones used last are kept up to a bound, so that a view opened again is not painted again, while a
// scene that has been left gives its memory to the next.
class PaintedPictures {
 public:
  const QImage* find(const QString& key) {
    const auto found = index.find(key);
    if (found == index.end()) return nullptr;
    byUse.splice(byUse.begin(), byUse, found.value());
    return &found.value()->second;
  }

  void insert(const QString& key, const QImage& image) {
    if (const auto found = index.find(key); found != index.end()) {
      byUse.erase(found.value());
      index.erase(found);
    }
    byUse.emplace_front(key, image);
    index.insert(key, byUse.begin());
    trim();
  }

 private:
  // A picture that nothing else holds is no longer on screen.
  void trim() {
    qsizetype unshown = 0;
    for (auto entry = byUse.begin(); entry != byUse.end();) {
      if (entry->second.isDetached() && (unshown += entry->second.sizeInBytes()) > kUnshownBytes) {
        index.remove(entry->first);
        entry = byUse.erase(entry);
      } else {
        ++entry;
      }
    }
  }

  std::list<std::pair<QString, QImage>> byUse;  // the latest used first
  QHash<QString, std::list<std::pair<QString, QImage>>::iterator> index;
};

struct PictureCache {
  QCache<QString, QSvgRenderer> drawings{kCachedDrawings};
  PaintedPictures images;
};

bool isEmoji(const QString& name) { return !name.isEmpty() && name.back().unicode() > 0x7f; }

QString fileOf(const QString& name) { return ":/ui/pictures/" + name + ".svg"; }

QSvgRenderer& drawingOf(const QString& name) {
  auto& drawings = perRun<PictureCache>().drawings;
  if (!drawings.contains(name)) drawings.insert(name, new QSvgRenderer(fileOf(name)));
  return *drawings[name];
}

// Where large drawings are kept between runs: nowhere when the platform has no cache folder.
PictureStore pictureStore() {
  const QString& cache = platform().cacheFolder;
  return PictureStore(cache.isEmpty() ? QString() : cache + "/pictures");
}

void draw(QPainter& painter, const Sprite& sprite, const QRect& area) {
  if (!sprite.image().isNull()) {
    painter.drawImage(area, sprite.image().scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  } else if (isEmoji(sprite.name())) {
    QFont font("Noto Color Emoji");
    font.setPixelSize(std::max(1, area.height() * 4 / 5));  // a glyph is a quarter wider than its font size
    painter.setFont(font);
    painter.drawText(area, Qt::AlignCenter | Qt::TextDontClip, sprite.name());
  } else {
    drawingOf(sprite.name()).render(&painter, area);
  }
}

// Into a blank image.
void paint(QImage& image, const Sprite& sprite) {
  const qsizetype pixels = static_cast<qsizetype>(image.width()) * image.height();
  const int bands = static_cast<int>(std::clamp(pixels / kBandPixels, qsizetype{1}, kMostBands));
  if (!sprite.image().isNull() || isEmoji(sprite.name()) || bands == 1) {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    draw(painter, sprite, image.rect());
    return;
  }
  // Each band has a renderer of its own, and an image of its own on the same pixels.
  const QByteArray drawing = readFile(fileOf(sprite.name())).value_or(QByteArray());
  uchar* const bits = image.bits();
  const auto paintBand = [&](int band) {
    const int top = image.height() * band / bands;
    const int bottom = image.height() * (band + 1) / bands;
    QImage lines(bits + static_cast<qsizetype>(top) * image.bytesPerLine(), image.width(), bottom - top,
                 image.bytesPerLine(), image.format());
    QSvgRenderer renderer(drawing);
    QPainter painter(&lines);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(0, -top);
    renderer.render(&painter, image.rect());
  };
  std::vector<std::future<void>> others;
  for (int band = 1; band < bands; ++band) others.push_back(std::async(std::launch::async, paintBand, band));
  paintBand(0);
  for (std::future<void>& band : others) band.get();
}

void multiply(QImage& image, const QColor& tint) {
  const int alpha = tint.alpha();
  const auto scaled = [alpha](int value, int factor) { return value * factor * alpha / (255 * 255); };
  for (int y = 0; y < image.height(); ++y) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
      pixel = qRgba(scaled(qRed(pixel), tint.red()), scaled(qGreen(pixel), tint.green()),
                    scaled(qBlue(pixel), tint.blue()), scaled(qAlpha(pixel), 255));
    }
  }
}

QImage cutRound(const QImage& image) {
  QImage disc(image.size(), image.format());
  disc.fill(Qt::transparent);
  QPainter painter(&disc);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(image);
  painter.drawEllipse(disc.rect());
  return disc;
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

}  // namespace

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &PictureItem::lookChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::visibleChanged, this, [this] {
    if (isVisible() && unpainted) update();
  });
}

void PictureItem::setSprite(const Sprite& sprite) {
  download.reset();
  shown = sprite;
  if (!source().isEmpty() && !isEmoji(source()) && !QFile::exists(fileOf(source()))) {
    logFault("No picture is named " + source());
    shown = {};
  }
  if (isComponentComplete()) takeNativeSizeIfUnsized();
  Q_EMIT sourceChanged();
  update();
}

QSizeF PictureItem::nativeSize() const {
  if (!shown) return {0, 0};
  if (!shown.image().isNull()) return shown.image().size();
  return isEmoji(source()) ? kEmojiSize : drawingOf(source()).defaultSize();
}

Lifetime PictureItem::beginDownload() { return download.emplace().lifetime(); }

void PictureItem::componentComplete() {
  QQuickItem::componentComplete();
  takeNativeSizeIfUnsized();
}

void PictureItem::takeNativeSizeIfUnsized() {
  if (widthValid() && heightValid()) return;
  const QSizeF size = nativeSize();
  setImplicitSize(size.width(), size.height());
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // Hidden items are asked for their nodes too: a picture nobody sees is painted once it is shown.
  unpainted = !isVisible();
  if (unpainted) return old;
  delete old;
  if (!shown) return nullptr;
  const QSizeF fitted = stretch || round ? size() : nativeSize().scaled(size(), Qt::KeepAspectRatio);
  const QSize pixels = (fitted * stage().pixelsPerUnit()).toSize();
  if (pixels.isEmpty()) return nullptr;

  // A tall picture is drawn as strips of one texture, each short enough for the software renderer
  // to draw on this thread: it hands anything taller to its threads and waits for them.
  QSGTexture* texture = window()->createTextureFromImage(painted(pixels), QQuickWindow::TextureCanUseAtlas);
  const QPointF corner = QPointF(width() - fitted.width(), height() - fitted.height()) / 2;
  const double unitsPerPixel = fitted.height() / pixels.height();
  const int strips = (pixels.height() + kStripLines - 1) / kStripLines;
  const auto stripNode = [&](int strip) {
    const int top = pixels.height() * strip / strips;
    const int bottom = pixels.height() * (strip + 1) / strips;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(texture);
    node->setOwnsTexture(strip == strips - 1);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(QRect(0, top, pixels.width(), bottom - top));
    node->setRect({corner + QPointF(0, top * unitsPerPixel), QSizeF(fitted.width(), (bottom - top) * unitsPerPixel)});
    return node;
  };
  if (strips == 1) return stripNode(0);
  auto* picture = new QSGNode;
  for (int strip = 0; strip < strips; ++strip) picture->appendChildNode(stripNode(strip));
  return picture;
}

QImage PictureItem::painted(QSize pixels) const {
  auto& images = perRun<PictureCache>().images;
  const auto keyOf = [&](const QColor& look, bool cut) {
    return QString("%1 %2x%3 %4 %5 %6")
        .arg(shown.image().cacheKey())
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(look.rgba())
        .arg(cut)
        .arg(source());
  };
  const QString key = keyOf(tint, round);
  if (const QImage* cached = images.find(key)) return *cached;
  const auto keep = [&](QImage image) {
    images.insert(key, image);
    return image;
  };

  QString stored;  // the name of a drawing large enough to be kept between runs
  if (shown.image().isNull() && !isEmoji(source()) &&
      static_cast<qsizetype>(pixels.width()) * pixels.height() >= kStoredPixels) {
    stored = PictureStore::nameOf(readFile(fileOf(source())).value_or(QByteArray()), pixels, tint.rgba(), round);
    if (QImage image = pictureStore().load(stored, pixels); !image.isNull()) return keep(std::move(image));
  }

  // A tinted or round look starts from the plain picture when another item has it painted already:
  // painting a drawing costs far more than tinting it.
  QImage image;
  if (const QImage* plain = images.find(keyOf(Qt::white, false))) {
    image = plain->convertedTo(QImage::Format_ARGB32_Premultiplied);
  } else {
    image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    paint(image, shown);
  }
  if (tint != Qt::white) multiply(image, tint);
  if (round) image = cutRound(image);
  image = withoutUnusedAlpha(std::move(image));
  if (!stored.isEmpty()) pictureStore().save(stored, image);
  return keep(std::move(image));
}

}  // namespace veska
