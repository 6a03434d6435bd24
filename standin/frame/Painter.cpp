/*
 * Draws icons, discs, rings and posters at run time from gradients, shapes and font glyphs. The
 * public painters each hand a lambda to paint, which owns the image and the QPainter, so the
 * lambdas hold nothing but drawing calls. Emoji take a detour: they are drawn on an image of their
 * own at one fixed pixel size and then scaled into the target. No state is shared between calls,
 * and toPng encodes a finished image.
 */
#include "standin/frame/Painter.h"

#include <QBuffer>
#include <QPainter>

namespace veska::standin {
namespace {

constexpr QRectF kSquare(0, 0, 192, 192);
constexpr QRectF kPoster(0, 0, 1000, 560);
// The size at which the colour emoji font holds its bitmaps.
constexpr int kEmojiPixels = 109;

// The lambda starts with a clear image and no pen, so a shape has no outline unless the lambda
// sets one. The painter is ended before the return, so that it is no longer active on the image
// that is handed on.
QImage paint(const QRectF& area, auto draw) {
  QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.setPen(Qt::NoPen);
  draw(painter);
  painter.end();
  return image;
}

QLinearGradient shaded(const QColor& color, const QRectF& area) {
  QLinearGradient gradient(area.topLeft(), area.bottomRight());
  gradient.setStops({{0, color.lighter(135)}, {1, color.darker(150)}});
  return gradient;
}

void drawText(QPainter& painter, const QRectF& area, const QString& text, QFont font, int size) {
  font.setPixelSize(size);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextDontClip, text);
}

// Drawn at the font's own size and scaled: each size of a colour font keeps a cache of its glyphs
// for as long as the font is loaded, some megabytes for a few sizes.
void drawEmoji(QPainter& painter, const QRectF& area, const QString& emoji, int size) {
  // The helper image is as much larger or smaller than the area as 109 is than the wanted size.
  // For a 192 pixel square and size 148 it is about 141 pixels wide, and scaling that up to 192
  // makes the 109 pixel glyph about 148 pixels high. The size must not be zero.
  const QRectF native(QPointF(), area.size() * kEmojiPixels / size);
  painter.drawImage(area, paint(native, [&](QPainter& drawn) {
                      drawText(drawn, native, emoji, QFont("Noto Color Emoji"), kEmojiPixels);
                    }));
}

}  // namespace

QImage paintIcon(const QString& emoji, double scale) {
  return paint(kSquare, [&](QPainter& painter) { drawEmoji(painter, kSquare, emoji, qRound(148 * scale)); });
}

QImage paintDisc(const QString& emoji, const QColor& color) {
  return paint(kSquare, [&](QPainter& painter) {
    painter.setBrush(shaded(color, kSquare));
    painter.drawEllipse(kSquare);
    drawEmoji(painter, kSquare, emoji, 112);
  });
}

QImage paintRing(const QColor& color, int jewels) {
  return paint(kSquare, [&](QPainter& painter) {
    constexpr qreal kRadius = 86;
    painter.translate(kSquare.center());
    // The dark stroke is 15 wide and the shaded one over it 11, which leaves a dark rim of 2 on
    // either side.
    painter.setPen(QPen(color.darker(220), 15));
    painter.drawEllipse(QPointF(), kRadius, kRadius);
    // The origin is now the middle of the square, so the gradient's area has to move there too, to
    // run from -96 to 96.
    painter.setPen(QPen(shaded(color, kSquare.translated(-kSquare.center())), 11));
    painter.drawEllipse(QPointF(), kRadius, kRadius);

    painter.setPen(QPen(color.darker(200), 2));
    painter.setBrush(color.lighter(170));
    // Each jewel is drawn at the top, and the canvas is turned for the next one: with 4 jewels by
    // 90 degrees. With none the loop does not run, so nothing is divided by zero.
    for (int jewel = 0; jewel < jewels; ++jewel) {
      painter.drawPolygon(QPolygonF({{0, -kRadius - 9}, {8, -kRadius}, {0, -kRadius + 9}, {-8, -kRadius}}));
      painter.rotate(360.0 / jewels);
    }
  });
}

QImage paintPoster(const QString& emoji, const QString& title, const QString& subtitle, const QColor& color) {
  return paint(kPoster, [&](QPainter& painter) {
    painter.setBrush(shaded(color, kPoster));
    painter.drawRoundedRect(kPoster, 28, 28);
    painter.setBrush(QColor(255, 255, 255, 28));
    for (const qreal radius : {120, 160}) painter.drawEllipse(QPointF(500, 185), radius, radius);
    // This area spans 60 to 310 in height, so its middle is at 185, the centre of the two circles.
    drawEmoji(painter, {0, 60, 1000, 250}, emoji, 170);
    drawText(painter, {40, 360, 920, 80}, title, QFont("Inter", -1, QFont::ExtraBold), 58);
    drawText(painter, {40, 440, 920, 80}, subtitle, QFont("Inter", -1, QFont::Medium), 30);
  });
}

QByteArray toPng(const QImage& image) {
  QBuffer buffer;
  image.save(&buffer, "PNG");
  return buffer.data();
}

}  // namespace veska::standin
