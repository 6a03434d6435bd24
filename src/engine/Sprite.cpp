#include "engine/Sprite.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <array>

namespace veska {
namespace {

constexpr int kLongestSide = 4096;
constexpr QByteArrayView kPngSignature("\x89PNG\r\n\x1a\n", 8);

constexpr std::array<quint32, 256> kCrcTable = [] {
  std::array<quint32, 256> table{};
  for (quint32 byte = 0; byte < table.size(); ++byte) {
    quint32 crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xedb88320 ^ crc >> 1 : crc >> 1;
    table[byte] = crc;
  }
  return table;
}();

quint32 crcOf(QByteArrayView bytes) {
  quint32 crc = 0xffffffff;
  for (const char byte : bytes) crc = kCrcTable[(crc ^ static_cast<uchar>(byte)) & 0xff] ^ crc >> 8;
  return ~crc;
}

// Whether a PNG file is whole: its chunks run from the signature to the end chunk, each named in
// letters, and none that the picture needs is spoilt. The decoder would refuse such a file too, but only after printing
// its complaint on the error output, which a server's cut or damaged reply should not cause.
bool isWholePng(QByteArrayView bytes) {
  constexpr qsizetype kFraming = 12;  // length, type and checksum
  for (qsizetype at = kPngSignature.size(); at + kFraming <= bytes.size();) {
    const qsizetype length = qFromBigEndian<quint32>(bytes.data() + at);
    if (length > bytes.size() - at - kFraming) return false;
    const QByteArrayView typeAndData = bytes.sliced(at + 4, 4 + length);
    const auto isLetter = [](char letter) {
      return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    };
    if (!std::ranges::all_of(typeAndData.first(4), isLetter)) return false;
    // A chunk whose type begins in lower case is an extra that the decoder may skip.
    const bool critical = typeAndData[0] <= 'Z';
    if (critical && crcOf(typeAndData) != qFromBigEndian<quint32>(bytes.data() + at + 8 + length)) return false;
    if (typeAndData.first(4) == "IEND") return true;
    at += kFraming + length;
  }
  return false;
}

}  // namespace

Sprite Sprite::decode(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  const QByteArray format = QImageReader::imageFormat(&buffer);
  if (format != "png" && format != "jpeg") return {};
  if (format == "png" && !isWholePng(bytes)) return {};

  QImageReader reader(&buffer, format);
  if (reader.size().width() > kLongestSide || reader.size().height() > kLongestSide) return {};
  Sprite sprite;
  sprite.pixels = reader.read();
  return sprite;
}

}  // namespace veska
