/*
 * Reads, writes and deletes files in the platform's data folder, with one reader for bundles
 * shipped beside the program. Relative paths are resolved against the folder on each call, and
 * nothing is cached or kept open. All the saving overloads end in the same one, which hands the
 * full path and bytes to replaceFile.
 */
#include "core/state/AssetBundleUltility.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "engine/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace veska::AssetBundleUltility {
namespace {

// QDir::filePath returns an absolute path unchanged, so only a relative one is placed in the data
// folder.
QString inDataFolder(const QString& path) { return QDir(platform().dataFolder).filePath(path); }

std::optional<Bundle> openBundleFile(const QString& file) {
  const std::optional<QByteArray> bytes = readFile(file);
  return bytes ? Bundle::open(*bytes) : std::nullopt;
}

// Backslashes are turned first, so that doubled ones also shrink to a single slash.
QString normalised(QString path) { return path.replace('\\', '/').replace("//", "/").toLower(); }

}  // namespace

std::optional<Bundle> ReadAssetBunld(const QString& path) { return openBundleFile(inDataFolder(path)); }

std::optional<Bundle> ReadAssetBunldStreaming(const QString& path) {
  return openBundleFile(QDir(QCoreApplication::applicationDirPath()).filePath(path));
}

QString ReadText(const QString& path) { return QString::fromUtf8(readFile(inDataFolder(path)).value_or("")); }

bool Exists(const QString& path) { return Exists(platform().dataFolder, path); }

// A folder of that name does not count as existing.
bool Exists(const QString& root, const QString& path) { return QFileInfo(QDir(root), path).isFile(); }

// The last part is taken for the file's name: "a/b/c.txt" creates a/b and leaves c.txt alone.
void CreateDirectory(const QString& path) { QFileInfo(inDataFolder(path)).dir().mkpath("."); }

void CreateFile(const QString& path) {
  if (!Exists(path) && !SaveFile(path, {})) logLine("Cannot create " + path);
}

void DeleteFile(const QString& path) { QFile::remove(inDataFolder(path)); }

bool SaveFile(const QString& path, const QByteArray& bytes) {
  return static_cast<bool>(replaceFile(inDataFolder(path), bytes));
}

bool SaveFile(const QString& path, const QString& fileName, const QByteArray& bytes) {
  return SaveFile(QDir(path).filePath(fileName), bytes);
}

bool SaveFile(const QString& path, const QString& fileName, const QString& content) {
  return SaveFile(path, fileName, content.toUtf8());
}

bool SaveFile(const QString& path, const QString& fileName, qsizetype seek, const QByteArray& bytes) {
  // A seek of 4 with 3 bytes writes a file of 7. Nothing of the old content survives, and a
  // negative seek fails before anything is written.
  return seek >= 0 && SaveFile(path, fileName, QByteArray(seek, 0) + bytes);
}

bool IsSameFile(const QString& path1, const QString& path2) {
  const QString first = normalised(path1);
  const QString second = normalised(path2);
  // The added slash makes the match begin at a whole name: "Data/Icon.png" matches "icon.png", but
  // "Data/MyIcon.png" does not.
  return path1 == path2 || first.endsWith('/' + second) || second.endsWith('/' + first);
}

}  // namespace veska::AssetBundleUltility
