// The item bundle's format: a zip of PNG pictures and a "manifest.json" that names them.
//   {"entries": {"3_item": {"frames": ["0.png", "1.png"], "frameTime": 0.1}}}
// It comes from the network, so it is data only, is never unpacked to disk, and every size has a limit.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "engine/Sprite.h"

struct zip;

namespace veska {

// A still picture, or an animation that repeats.
template <class Frame>
struct Frames {
  std::vector<Frame> frames;
  Seconds frameTime = 0.1;
};

// What a bundle hands out: at least one frame, usable after the bundle has closed.
using BundleEntry = Frames<Sprite>;

class Bundle {
 public:
  static constexpr qsizetype kMaxBytes = 32 << 20;
  static constexpr std::size_t kMaxFrames = 64;

  // Nothing, and a log line, when the bytes are not a bundle.
  static std::optional<Bundle> open(const QByteArray& bytes);
  // The bytes of a bundle that holds these entries.
  static QByteArray pack(const std::map<QString, Frames<QImage>>& entries);

  // Nothing when there is no such entry, or one of its frames is not a picture.
  std::optional<BundleEntry> entry(const QString& name) const;
  // Whether every file that the manifest names is there and reads whole, its checksum holding. Opening reads only
  // the manifest.
  bool intact() const;

 private:
  Bundle() = default;

  bool readManifest();
  QByteArray readFile(const QString& name) const;

  QByteArray bytes;  // the archive reads from these
  std::shared_ptr<zip> archive;
  std::map<QString, Frames<QString>> manifest;
};

}  // namespace veska
