#include "engine/internal/PictureStore.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QRawFont>
#include <QRegularExpression>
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

// The faces that a drawing's text is drawn in, each by the family and style that it resolves to and
// by the header of its font file, which holds the font's version and checksum: another font
// installed under the name, or the font updated, gives another name. A drawing without text
// depends on no font.
QByteArray facesOf(const QByteArray& drawing) {
  if (!drawing.contains("<text")) return {};
  static const QRegularExpression styled(R"re(<[^>]*\bfont-family="([^"]*)"[^>]*>)re");
  static const QRegularExpression weighted(R"re(\bfont-weight="(\w+)")re");
  const QString text = QString::fromUtf8(drawing);
  QStringList faces;
  for (const QRegularExpressionMatch& element : styled.globalMatch(text)) {
    const QString weight = weighted.match(element.captured(0)).captured(1);
    faces << element.captured(1) + ' ' + (weight.isEmpty() ? "normal" : weight);
  }
  if (faces.isEmpty()) faces << "";  // the default font
  faces.removeDuplicates();
  QByteArray described;
  for (const QString& face : faces) {
    QFont font(face.section(' ', 0, -2));
    const QString weight = face.section(' ', -1);
    const int number = weight.toInt();
    font.setWeight(weight == "bold" ? QFont::Bold : number > 0 ? static_cast<QFont::Weight>(number) : QFont::Normal);
    const QRawFont resolved = QRawFont::fromFont(font);
    described += face.toUtf8() + ": " + resolved.familyName().toUtf8() + ' ' + resolved.styleName().toUtf8() + ' ' +
                 resolved.fontTable("head").toHex() + '\n';
  }
  return described;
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
  hash.addData(facesOf(drawing));
  hash.addData(drawing);
  return QString::fromLatin1(hash.result().toHex());
}

QString PictureStore::pathOf(const QString& name) const { return QDir(folder).filePath(name + kSuffix); }

QImage PictureStore::load(const QString& name, QSize size) const {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  return !image.isNull() && loadInto(name, image) ? image : QImage();
}

bool PictureStore::loadInto(const QString& name, QImage& image) const {
  if (folder.isEmpty() || name.size() != kNameLength || !isStorable(image.format())) return false;
  QFile file(pathOf(name));
  Header header;
  if (!file.open(QIODevice::ReadOnly) ||
      file.read(reinterpret_cast<char*>(&header), sizeof header) != static_cast<qint64>(sizeof header)) {
    return false;
  }
  const auto format = static_cast<QImage::Format>(header.pixelFormat);
  if (header.magic != kMagic || header.format != kFormat ||
      QLatin1StringView(header.name.data(), kNameLength) != name || !isStorable(format) ||
      static_cast<int>(header.width) != image.width() || static_cast<int>(header.height) != image.height() ||
      header.bytesPerLine != image.bytesPerLine()) {
    return false;
  }
  const qint64 pixelBytes = static_cast<qint64>(header.bytesPerLine) * header.height;
  if (file.size() != static_cast<qint64>(sizeof header) + pixelBytes ||
      file.read(reinterpret_cast<char*>(image.bits()), pixelBytes) != pixelBytes ||
      checksumOf(pixelsOf(image)) != header.checksum) {
    return false;
  }
  image.reinterpretAsFormat(format);  // both storable formats lay pixels out alike
  file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);  // used last now
  return true;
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
