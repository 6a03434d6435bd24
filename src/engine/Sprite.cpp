#include "engine/Sprite.h"

#include <QBuffer>
#include <QImageReader>

namespace veska {
namespace {

constexpr int kLongestSide = 4096;

}  // namespace

Sprite Sprite::decode(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  const QByteArray format = QImageReader::imageFormat(&buffer);
  if (format != "png" && format != "jpeg") return {};

  QImageReader reader(&buffer, format);
  if (reader.size().width() > kLongestSide || reader.size().height() > kLongestSide) return {};
  Sprite sprite;
  sprite.pixels = reader.read();
  return sprite;
}

}  // namespace veska
