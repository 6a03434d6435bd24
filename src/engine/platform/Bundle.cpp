/*
 * Writes and reads zip archives wholly in memory with libzip. pack() numbers the pictures, lists
 * them in a manifest and hands both to zipOf(). open() keeps the bytes with an archive over them
 * and reads the manifest at once; entry() unpacks and decodes pictures when asked, through
 * readFile(), which turns a failure into an empty result.
 */
#include "engine/platform/Bundle.h"

#include <zip.h>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <stdexcept>

#include "engine/JSONNode.h"
#include "engine/Log.h"

namespace veska {
namespace {

constexpr auto kManifestName = "manifest.json";
constexpr zip_uint64_t kMaxFileBytes = 4 << 20;
// Bounds an entry's pictures once decoded, as a small PNG can unfold into a huge image: four
// frames of 2048 x 2048 at 4 bytes a pixel make exactly 64 MiB and pass, a fifth does not.
constexpr qsizetype kMaxDecodedEntryBytes = 64 << 20;
constexpr Seconds kShortestFrame = 1.0 / 60;
constexpr Seconds kLongestFrame = 10;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// libzip neither copies nor frees the bytes, so they must outlive the source and any archive that
// reads it.
Source sourceOver(const QByteArray& bytes) {
  return {zip_source_buffer_create(bytes.constData(), bytes.size(), 0, nullptr), zip_source_free};
}

// The archive takes a reference of its own to the source.
zip_t* openArchive(const Source& source, int flags) {
  zip_t* archive = source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr;
  if (archive) zip_source_keep(source.get());
  return archive;
}

QByteArray contentOf(const Source& source) {
  zip_stat_t status;
  if (zip_source_stat(source.get(), &status) != 0 || zip_source_open(source.get()) != 0) return {};
  QByteArray content(static_cast<qsizetype>(status.size), 0);
  zip_source_read(source.get(), content.data(), content.size());
  zip_source_close(source.get());
  return content;
}

QByteArray zipOf(const std::map<QString, QByteArray>& files) {
  // zip_close() writes the finished archive into this source; the reference held here keeps it
  // alive for contentOf().
  const Source output = sourceOver({});
  zip_t* archive = openArchive(output, ZIP_TRUNCATE);
  if (!archive) throw std::runtime_error("Cannot start a bundle");

  const bool added = std::ranges::all_of(files, [archive](const auto& file) {
    Source source = sourceOver(file.second);
    // Takes the source over only on success; after a failure the unique_ptr still frees it. The
    // bytes are read at zip_close(), so they must last until then.
    if (zip_file_add(archive, qUtf8Printable(file.first), source.get(), ZIP_FL_ENC_UTF_8) < 0) return false;
    return source.release() != nullptr;  // the archive owns it now
  });
  // A failed zip_close() leaves the archive open, so it is discarded; a successful one has freed
  // it already.
  if (!added || zip_close(archive) != 0) {
    zip_discard(archive);
    throw std::runtime_error("Cannot write a bundle");
  }
  return contentOf(output);
}

QByteArray pngOf(const QImage& image) {
  QBuffer buffer;
  image.save(&buffer, "PNG");
  return buffer.data();
}

}  // namespace

std::optional<Bundle> Bundle::open(const QByteArray& bytes) {
  Bundle bundle;
  bundle.bytes = bytes;
  // Reads from the bundle's own copy, whose buffer stays in place when the bundle is moved out.
  zip_t* archive = bytes.size() <= kMaxBytes ? openArchive(sourceOver(bundle.bytes), ZIP_RDONLY) : nullptr;
  if (archive) {
    bundle.archive = {archive, zip_discard};
    if (bundle.readManifest()) return bundle;
  }
  logLine(QString("These %1 bytes are not an item bundle").arg(bytes.size()));
  return std::nullopt;
}

QByteArray Bundle::pack(const std::map<QString, Frames<QImage>>& entries) {
  std::map<QString, QByteArray> files;
  QJsonObject listed;
  for (const auto& [name, entry] : entries) {
    QJsonArray fileNames;
    for (const QImage& frame : entry.frames) {
      // The count runs on over all entries, so names do not clash: two entries of two frames get
      // 0.png and 1.png, then 2.png and 3.png. The manifest joins last, to stay out of the count.
      const QString fileName = QString("%1.png").arg(files.size());
      files[fileName] = pngOf(frame);
      fileNames.append(fileName);
    }
    listed[name] = QJsonObject{{"frames", fileNames}, {"frameTime", entry.frameTime}};
  }
  files[kManifestName] = QJsonDocument(QJsonObject{{"entries", listed}}).toJson();
  return zipOf(files);
}

std::optional<BundleEntry> Bundle::entry(const QString& name) const {
  const auto found = manifest.find(name);
  if (found == manifest.end()) return std::nullopt;

  BundleEntry entry{.frameTime = found->second.frameTime};
  qsizetype decodedBytes = 0;
  for (const QString& fileName : found->second.frames) {
    const Sprite frame = Sprite::decode(readFile(fileName));
    decodedBytes += frame.image().sizeInBytes();
    if (!frame || decodedBytes > kMaxDecodedEntryBytes) return std::nullopt;
    entry.frames.push_back(frame);
  }
  return entry;
}

bool Bundle::intact() const {
  return std::ranges::all_of(manifest, [this](const auto& listed) {
    return std::ranges::none_of(listed.second.frames, [this](const QString& file) { return readFile(file).isEmpty(); });
  });
}

bool Bundle::readManifest() {
  const JSONNode entries = JSONNode::Parse(QString::fromUtf8(readFile(kManifestName)))["entries"];
  for (const auto& [name, record] : entries.members()) {
    Frames<QString> entry;
    const Seconds frameTime = record["frameTime"].toDouble().value_or(entry.frameTime);
    // A time of 0 becomes 1/60 s, and one of 60 becomes 10 s.
    entry.frameTime = std::clamp(frameTime, kShortestFrame, kLongestFrame);
    for (const JSONNode fileName : record["frames"]) entry.frames.push_back(fileName.text());
    // An entry with no frames or more than 64 is left out alone; the rest of the bundle still
    // opens.
    if (!entry.frames.empty() && entry.frames.size() <= kMaxFrames) manifest[name] = std::move(entry);
  }
  return entries.isObject();
}

// Empty when the file is missing, damaged or too large. No more is unpacked than the size it claims.
QByteArray Bundle::readFile(const QString& name) const {
  zip_stat_t status;
  if (zip_stat(archive.get(), qUtf8Printable(name), 0, &status) != 0 || status.size > kMaxFileBytes) return {};
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), status.index, 0),
                                                                zip_fclose);
  // Asking for one byte more reaches the file's end, where its checksum is compared.
  const auto size = static_cast<qsizetype>(status.size);
  QByteArray content(size + 1, 0);
  // A short read, an extra byte or an error's -1 differs from size and gives nothing. A file of
  // size 0 therefore looks the same as a missing one.
  return file && zip_fread(file.get(), content.data(), content.size()) == size ? content.first(size) : QByteArray();
}

}  // namespace veska
