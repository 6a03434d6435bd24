// Any bytes either open as a bundle or do not; an opened bundle hands out whole entries or none.
#include <zip.h>

#include <QBuffer>
#include <QImage>
#include <cstdlib>

#include "engine/platform/Bundle.h"

namespace {

using namespace veska;

void readAll(const QByteArray& bytes) {
  const auto bundle = Bundle::open(bytes);
  if (!bundle) return;
  for (const QString& name : {"3_item", "a", ""}) {
    const auto entry = bundle->entry(name);
    if (entry && (entry->frames.empty() || entry->frames.size() > Bundle::kMaxFrames)) std::abort();
  }
}

QByteArray tinyPicture() {
  QImage picture(2, 2, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "png");
  return png;
}

// Chance seldom writes a sound archive, so the input is also tried as the manifest of one.
QByteArray archiveWithManifest(const QByteArray& manifest) {
  static const QByteArray picture = tinyPicture();
  zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  zip_source_keep(output);
  zip_t* archive = zip_open_from_source(output, ZIP_TRUNCATE, nullptr);
  for (const auto& [name, content] : {std::pair{"manifest.json", manifest}, std::pair{"0.png", picture}}) {
    zip_source_t* file = zip_source_buffer(archive, content.constData(), content.size(), 0);
    zip_file_add(archive, name, file, ZIP_FL_ENC_UTF_8);
  }
  zip_close(archive);
  QByteArray bytes;
  zip_stat_t status;
  if (zip_source_stat(output, &status) == 0 && zip_source_open(output) == 0) {
    bytes.resize(static_cast<qsizetype>(status.size));
    zip_source_read(output, bytes.data(), status.size);
    zip_source_close(output);
  }
  zip_source_free(output);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  readAll(input);
  readAll(archiveWithManifest(input));
  return 0;
}
