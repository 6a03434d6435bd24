#include "engine/internal/PictureStore.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QTemporaryFile>
#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <span>

namespace veska {
namespace {

// Raised whenever painting or the record's layout changes, so that older records are no longer read.
constexpr quint32 kFormat = 1;
constexpr std::array<char, 8> kMagic{'V', 'e', 's', 'k', 'a', 'P', 'i', 'x'};
constexpr qsizetype kNameLength = 40;  // a SHA-1 in hexadecimal
constexpr auto kSuffix = ".pixels";

// In the machine's own byte order: the folder belongs to one computer.
struct Header {
  std::array<char, 8> magic = kMagic;
  quint32 format = kFormat;
  quint32 width = 0;
  quint32 height = 0;
  quint32 pixelFormat = 0;
  quint32 bytesPerLine = 0;
  std::array<char, kNameLength> name{};
  quint64 checksum = 0;
};

bool isStorable(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// Tells a damaged record from a sound one, at several gigabytes a second: four lanes of
// multiply-and-rotate over 64-bit words.
quint64 checksumOf(std::span<const uchar> bytes) {
  constexpr quint64 kOdd = 0x9e3779b185ebca87;
  constexpr quint64 kMix = 0xc2b2ae3d27d4eb4f;
  std::array<quint64, 4> lanes{kOdd, kMix, ~kOdd, ~kMix};
  const auto round = [](quint64 lane, quint64 word) { return std::rotl(lane + word * kMix, 31) * kOdd; };
  std::size_t at = 0;
  for (; at + sizeof(quint64) * lanes.size() <= bytes.size(); at += sizeof(quint64) * lanes.size()) {
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
      quint64 word = 0;
      std::memcpy(&word, bytes.data() + at + lane * sizeof word, sizeof word);
      lanes[lane] = round(lanes[lane], word);
    }
  }
  quint64 sum = bytes.size();
  for (const quint64 lane : lanes) sum = round(sum, lane);
  for (; at < bytes.size(); ++at) sum = round(sum, bytes[at]);
  return sum ^ sum >> 29;
}

std::span<const uchar> pixelsOf(const QImage& image) {
  return {image.constBits(), static_cast<std::size_t>(image.sizeInBytes())};
}

}  // namespace

PictureStore::PictureStore(QString folder, qint64 cap) : folder(std::move(folder)), cap(cap) {}

QString PictureStore::nameOf(const QByteArray& drawing, QSize pixels, QRgb tint, bool round) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(QByteArray::number(kFormat) + ' ' + qVersion() + ' ' + QByteArray::number(pixels.width()) + 'x' +
               QByteArray::number(pixels.height()) + ' ' + QByteArray::number(tint) + ' ' +
               (round ? "round" : "square") + ' ');
  hash.addData(drawing);
  return QString::fromLatin1(hash.result().toHex());
}

QString PictureStore::pathOf(const QString& name) const { return QDir(folder).filePath(name + kSuffix); }

QImage PictureStore::load(const QString& name, QSize size) const {
  if (folder.isEmpty() || name.size() != kNameLength) return {};
  QFile file(pathOf(name));
  Header header;
  if (!file.open(QIODevice::ReadOnly) ||
      file.read(reinterpret_cast<char*>(&header), sizeof header) != static_cast<qint64>(sizeof header)) {
    return {};
  }
  const auto format = static_cast<QImage::Format>(header.pixelFormat);
  if (header.magic != kMagic || header.format != kFormat ||
      QLatin1StringView(header.name.data(), kNameLength) != name || !isStorable(format) ||
      static_cast<int>(header.width) != size.width() || static_cast<int>(header.height) != size.height()) {
    return {};
  }
  const qint64 pixelBytes = static_cast<qint64>(header.bytesPerLine) * header.height;
  if (file.size() != static_cast<qint64>(sizeof header) + pixelBytes) return {};

  QImage image(static_cast<int>(header.width), static_cast<int>(header.height), format);
  if (image.isNull() || image.bytesPerLine() != header.bytesPerLine ||
      file.read(reinterpret_cast<char*>(image.bits()), pixelBytes) != pixelBytes ||
      checksumOf(pixelsOf(image)) != header.checksum) {
    return {};
  }
  file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);  // used last now
  return image;
}

void PictureStore::save(const QString& name, const QImage& image) const {
  if (folder.isEmpty() || name.size() != kNameLength || !isStorable(image.format())) return;
  Header header{.width = static_cast<quint32>(image.width()),
                .height = static_cast<quint32>(image.height()),
                .pixelFormat = static_cast<quint32>(image.format()),
                .bytesPerLine = static_cast<quint32>(image.bytesPerLine()),
                .checksum = checksumOf(pixelsOf(image))};
  const QByteArray latin = name.toLatin1();
  std::memcpy(header.name.data(), latin.constData(), header.name.size());

  // Written beside the record under another name and renamed over it once whole. It is not synced
  // to the disk, which would cost more than painting: a record spoilt by a crash fails its checksum.
  if (!QDir().mkpath(folder)) return;
  QTemporaryFile part(QDir(folder).filePath("XXXXXX.part"));
  if (!part.open() || part.write(reinterpret_cast<const char*>(&header), sizeof header) != sizeof header ||
      part.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes() ||
      !part.flush()) {
    return;
  }
  std::error_code error;
  std::filesystem::rename(QFile::encodeName(part.fileName()).toStdString(),
                          QFile::encodeName(pathOf(name)).toStdString(), error);
  if (error) return;
  part.setAutoRemove(false);
  trim();
}

void PictureStore::trim() const {
  // Newest first; whatever else lies in the folder, such as a record left half written, counts too.
  const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Time);
  qint64 total = 0;
  for (const QFileInfo& file : files) {
    total += file.size();
    if (total > cap) QFile::remove(file.filePath());
  }
}

}  // namespace veska
