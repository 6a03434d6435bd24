#include "engine/internal/PictureItem.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSet>
#include <QSvgRenderer>
#include <algorithm>
#include <list>
#include <set>

#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Stage.h"
#include "engine/internal/Painting.h"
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

// Painted pictures by look. One on screen costs nothing to keep, since its texture shares its pixels,
// and keeping it lets other items in the same look share them too. Of those no longer on screen, the
// ones used last are kept up to a bound, so that a view opened again is not painted again, while a
// scene that has been left gives its memory to the next. The bound is kept at the end of each
// drawing: the scene that replaces another first takes what it shares with it, such as its backdrop.
class PaintedPictures {
 public:
  bool contains(const QString& key) const { return index.contains(key); }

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
  }

  // A picture that nothing else holds is no longer on screen. Those wanted are kept regardless.
  void trim(const QSet<QString>& wanted = {}) {
    qsizetype unshown = 0;
    for (auto entry = byUse.begin(); entry != byUse.end();) {
      const bool isUnshown = entry->second.isDetached() && !wanted.contains(entry->first);
      if (isUnshown) unshown += entry->second.sizeInBytes();
      if (isUnshown && unshown > kUnshownBytes) {
        index.remove(entry->first);
        entry = byUse.erase(entry);
      } else {
        ++entry;
      }
    }
  }

 private:
  std::list<std::pair<QString, QImage>> byUse;  // the latest used first
  QHash<QString, std::list<std::pair<QString, QImage>>::iterator> index;
};

struct PictureCache {
  PictureCache() = default;
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;
  // A painting still under way ends with the run, which may remove its store.
  ~PictureCache() {
    for (const auto& [key, painting] : paintings) painting->result();
  }

  QCache<QString, QSvgRenderer> drawings{kCachedDrawings};
  QHash<QString, bool> withText;       // by drawing
  QHash<QString, QByteArray> sources;  // each drawing's SVG, read once
  QHash<QString, bool> named;          // whether a drawing of the name exists, by name
  QHash<QString, QImage> emoji;        // by emoji and size, each drawn once
  PaintedPictures images;
  // By the key of `images`, until a picture takes the pixels, or until the end of the first drawing
  // that finds them ready and untaken.
  std::map<QString, std::shared_ptr<Painting>> paintings;
};

// The pictures that have asked for pixels since the window's last drawing. Each takes itself out
// when it goes, so none outlives its run.
std::set<PictureItem*>& waitingItems() {
  static std::set<PictureItem*> items;
  return items;
}

bool startedThisDrawing = false;

bool isEmoji(const QString& name) { return !name.isEmpty() && name.back().unicode() > 0x7f; }

QString fileOf(const QString& name) { return ":/ui/pictures/" + name + ".svg"; }

const QByteArray& sourceOf(const QString& name) {
  auto& sources = perRun<PictureCache>().sources;
  if (!sources.contains(name)) sources.insert(name, readFile(fileOf(name)).value_or(QByteArray()));
  return *sources.find(name);
}

bool isDrawingNamed(const QString& name) {
  auto& named = perRun<PictureCache>().named;
  if (!named.contains(name)) named.insert(name, QFile::exists(fileOf(name)));
  return named.value(name);
}

QSvgRenderer& drawingOf(const QString& name) {
  auto& drawings = perRun<PictureCache>().drawings;
  if (!drawings.contains(name)) drawings.insert(name, new QSvgRenderer(sourceOf(name)));
  return *drawings[name];
}

// Where large drawings are kept between runs: nowhere when the platform has no cache folder.
PictureStore pictureStore() {
  const QString& cache = platform().cacheFolder;
  return PictureStore(cache.isEmpty() ? QString() : cache + "/pictures");
}

void drawEmoji(QPainter& painter, const QRect& area, const QString& emoji) {
  QFont font("Noto Color Emoji");
  font.setPixelSize(std::max(1, area.height() * 4 / 5));  // a glyph is a quarter wider than its font size
  painter.setFont(font);
  painter.drawText(area, Qt::AlignCenter | Qt::TextDontClip, emoji);
}

// The emoji font's glyphs are large coloured bitmaps, slow to take out of the font: each emoji is drawn
// once at each of a few sizes, the smallest that is no smaller than wanted, and scaled from there.
const QImage& emojiOf(const QString& emoji, int wanted) {
  int side = 32;
  while (side < wanted) side *= 2;
  auto& drawn = perRun<PictureCache>().emoji;
  const QString key = emoji + ' ' + QString::number(side);
  if (!drawn.contains(key)) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    drawEmoji(painter, image.rect(), emoji);
    painter.end();
    drawn.insert(key, image);
  }
  return *drawn.find(key);
}

void draw(QPainter& painter, const Sprite& sprite, const QRect& area) {
  if (!sprite.image().isNull()) {
    painter.drawImage(area, sprite.image().scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  } else if (isEmoji(sprite.name())) {
    // A glyph is as wide as the area is tall, centred on it.
    const QSize square(area.height(), area.height());
    if (square.width() > kEmojiSize.width()) {
      drawEmoji(painter, area, sprite.name());
    } else {
      const QImage scaled =
          emojiOf(sprite.name(), square.width()).scaled(square, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      painter.drawImage(QRect(QPoint(), square).translated(area.center() - QRect(QPoint(), square).center()), scaled);
    }
  } else {
    drawingOf(sprite.name()).render(&painter, area);
  }
}

}  // namespace

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &PictureItem::lookChanged, this, &PictureItem::needPixels);
  connect(this, &QQuickItem::visibleChanged, this, [this] {
    if (isVisible() && unpainted) needPixels();
    // Hidden before it was drawn, as a popup that its code hides once built: its pixels wait until
    // it is shown instead of being held.
    if (!isVisible()) dropAhead();
  });
}

PictureItem::~PictureItem() {
  waitingItems().erase(this);
  dropAhead();
}

void PictureItem::needPixels() {
  waitingItems().insert(this);
  update();
}

void PictureItem::dropAhead() {
  if (ahead) ahead->forget(this);
  ahead.reset();
}

void PictureItem::setSprite(const Sprite& sprite) {
  download.reset();
  shown = sprite;
  keys = {};
  native.reset();
  if (!source().isEmpty() && !isEmoji(source()) && !isDrawingNamed(source())) {
    logFault("No picture is named " + source());
    shown = {};
  }
  if (isComponentComplete()) takeNativeSizeIfUnsized();
  Q_EMIT sourceChanged();
  needPixels();
  paintAhead();
}

QSizeF PictureItem::nativeSize() const {
  if (!native) {
    native = !shown                    ? QSizeF(0, 0)
             : !shown.image().isNull() ? QSizeF(shown.image().size())
             : isEmoji(source())       ? kEmojiSize
                                       : QSizeF(drawingOf(source()).defaultSize());
  }
  return *native;
}

Lifetime PictureItem::beginDownload() { return download.emplace().lifetime(); }

void PictureItem::componentComplete() {
  QQuickItem::componentComplete();
  takeNativeSizeIfUnsized();
  needPixels();
  paintAhead();
}

void PictureItem::takeNativeSizeIfUnsized() {
  if (widthValid() && heightValid()) return;
  const QSizeF size = nativeSize();
  setImplicitSize(size.width(), size.height());
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) {
    needPixels();
    paintAhead();
  }
}

QSizeF PictureItem::fittedSize() const {
  return stretch || round ? size() : nativeSize().scaled(size(), Qt::KeepAspectRatio);
}

bool PictureItem::isLargeDrawing(QSize pixels) const {
  return shown.image().isNull() && !isEmoji(source()) &&
         static_cast<qsizetype>(pixels.width()) * pixels.height() >= kStoredPixels;
}

QString PictureItem::keyOf(QSize pixels, const QColor& look, bool cut) const {
  const QRgb rgba = look.rgba();
  Key& made = keys[rgba == qRgba(255, 255, 255, 255) && !cut ? 1 : 0];
  if (made.text.isEmpty() || made.pixels != pixels || made.look != rgba || made.cut != cut) {
    made = {.pixels = pixels,
            .look = rgba,
            .cut = cut,
            .text = QString("%1 %2x%3 %4 %5 %6")
                        .arg(shown.image().cacheKey())
                        .arg(pixels.width())
                        .arg(pixels.height())
                        .arg(rgba)
                        .arg(cut)
                        .arg(source())};
  }
  return made.text;
}

// Only for the first scene of a run, before the window has shown anything, and before the item's
// first drawing. A later scene's pictures are painted as it is first drawn, once the scene it
// replaces has let go of its own pixels: painted ahead, both would be held at once. And a window
// being resized would start a painting at every step.
void PictureItem::paintAhead() {
  if (drawn || stage().hasDrawn() || !shown || !isComponentComplete() || !isVisible()) return;
  const QSize pixels = onScreenPixels();
  if (pixels.isEmpty() || !isLargeDrawing(pixels)) return;
  const QString key = keyOf(pixels, tint, round);
  if (ahead && aheadKey == key) return;
  auto& images = perRun<PictureCache>().images;
  dropAhead();
  if (images.contains(key) || images.contains(keyOf(pixels, Qt::white, false))) return;
  ahead = paintingOf(pixels, key);
  aheadKey = key;
}

// As a drawing begins, so that the pool paints while the window synchronises the drawing's other items:
// a scene's first synchronisation spent several milliseconds before it reached a picture. Pictures no
// longer shown are let go first, apart from those that the waiting pictures can take instead, such as
// the backdrop of the scene that a new one replaces; what the items that have gone showed is let go
// as the drawing ends, once the window has dropped their textures.
void PictureItem::startWaitingPaintings() {
  if (std::exchange(startedThisDrawing, true) || waitingItems().empty()) return;
  const std::set<PictureItem*> waiting = std::exchange(waitingItems(), {});
  QSet<QString> wanted;
  for (const PictureItem* item : waiting) {
    const QSize pixels = item->onScreenPixels();
    wanted << item->keyOf(pixels, item->tint, item->round) << item->keyOf(pixels, Qt::white, false);
  }
  perRun<PictureCache>().images.trim(wanted);
  // Large drawings first: their bands take longest.
  for (const bool large : {true, false}) {
    for (PictureItem* item : waiting) {
      if (item->isLargeDrawing(item->onScreenPixels()) == large) item->startPainting();
    }
  }
}

void PictureItem::letGoOfUnshown() {
  startedThisDrawing = false;
  auto& cache = perRun<PictureCache>();
  cache.images.trim();
  std::erase_if(cache.paintings, [](const auto& entry) { return entry.second->isDone(); });
}

// Emoji and downloaded images are drawn as the frame reaches them: they cost little. So are small
// drawings with text: each thread that draws text keeps fonts of its own.
void PictureItem::startPainting() {
  const QSize pixels = onScreenPixels();
  if (!shown || !isVisible() || pixels.isEmpty() || !shown.image().isNull() || isEmoji(source())) return;
  if (!isLargeDrawing(pixels) && hasText()) return;
  const QString key = keyOf(pixels, tint, round);
  if (ahead && aheadKey == key) return;
  auto& images = perRun<PictureCache>().images;
  dropAhead();
  if (images.contains(key) || images.contains(keyOf(pixels, Qt::white, false))) return;
  ahead = paintingOf(pixels, key);
  aheadKey = key;
}

bool PictureItem::hasText() const {
  auto& withText = perRun<PictureCache>().withText;
  if (!withText.contains(source())) {
    withText.insert(source(), sourceOf(source()).contains("<text"));
  }
  return withText.value(source());
}

QSize PictureItem::onScreenPixels() const { return (fittedSize() * stage().pixelsPerUnit()).toSize(); }

std::shared_ptr<Painting> PictureItem::paintingOf(QSize pixels, const QString& key) const {
  std::shared_ptr<Painting>& shared = perRun<PictureCache>().paintings[key];
  if (shared) return shared;
  QByteArray drawing = sourceOf(source());
  // Only large drawings are kept between runs: painting a small one costs little more than reading it.
  const bool kept = isLargeDrawing(pixels);
  QString stored = kept ? PictureStore::nameOf(drawing, pixels, tint.rgba(), round) : QString();
  auto painting = Painting::start({.drawing = std::move(drawing),
                                   .pixels = pixels,
                                   .tint = tint,
                                   .round = round,
                                   .store = kept ? pictureStore() : PictureStore(QString()),
                                   .storedName = std::move(stored)});
  shared = painting;
  return painting;
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  startWaitingPaintings();
  // Hidden items are asked for their nodes too: a picture nobody sees is painted once it is shown.
  unpainted = !isVisible();
  if (unpainted) return old;
  if (drawnWhenReady && ahead && !ahead->isDone()) {
    // Asked again once the pixels are there; the item's destruction takes the wish back.
    ahead->whenDone(this, [this] { QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection); });
    return old;
  }
  delete old;
  if (!shown) return nullptr;
  const QSizeF fitted = fittedSize();
  const QSize pixels = onScreenPixels();
  if (pixels.isEmpty()) return nullptr;

  // A tall picture is drawn as strips of one texture, each short enough for the software renderer
  // to draw on this thread: it hands anything taller to its threads and waits for them.
  QSGTexture* texture = window()->createTextureFromImage(painted(pixels), QQuickWindow::TextureCanUseAtlas);
  drawn = true;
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

QImage PictureItem::painted(QSize pixels) {
  auto& cache = perRun<PictureCache>();
  const QString key = keyOf(pixels, tint, round);
  const std::shared_ptr<Painting> painting = aheadKey == key ? ahead : nullptr;
  dropAhead();
  if (const QImage* cached = cache.images.find(key)) return *cached;
  const auto keep = [&](QImage image) {
    cache.images.insert(key, image);
    return image;
  };

  // A tinted or round look starts from the plain picture when another item has it painted already:
  // painting a drawing costs far more than tinting it.
  const QImage* plain = cache.images.find(keyOf(pixels, Qt::white, false));
  const auto paintedInLook = [&] {
    QImage image = (painting ? painting : paintingOf(pixels, key))->result();
    cache.paintings.erase(key);
    return keep(std::move(image));
  };
  if (isLargeDrawing(pixels)) {
    if (!plain) return paintedInLook();
    // Stored in this look, or else tinted from the plain one and stored.
    const QString stored = PictureStore::nameOf(sourceOf(source()), pixels, tint.rgba(), round);
    if (QImage image = pictureStore().load(stored, pixels); !image.isNull()) return keep(std::move(image));
    QImage image = finishedLook(plain->convertedTo(QImage::Format_ARGB32_Premultiplied), tint, round);
    Painting::store(pictureStore(), stored, image);
    return keep(std::move(image));
  }
  if (!plain && painting) return paintedInLook();

  QImage image;
  if (plain) {
    image = plain->convertedTo(QImage::Format_ARGB32_Premultiplied);
  } else {
    image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    draw(painter, shown, image.rect());
  }
  return keep(finishedLook(std::move(image), tint, round));
}

}  // namespace veska
