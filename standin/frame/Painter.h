// Paints the pictures that the stand-in serves, so that it needs no picture files.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace veska::standin {

// An emoji on a clear ground: an item, a gift, a ring.
QImage paintIcon(const QString& emoji, double scale = 1);
// An emoji on a shaded disc: an avatar, a clan's logo.
QImage paintDisc(const QString& emoji, const QColor& color);
// A ring set with jewels, open in the middle: an avatar's border.
QImage paintRing(const QColor& color, int jewels);
// A wide poster: news, an event.
QImage paintPoster(const QString& emoji, const QString& title, const QString& subtitle, const QColor& color);

QByteArray toPng(const QImage& image);

}  // namespace veska::standin
