#include "engine/platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

namespace veska {

std::optional<QByteArray> readFile(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

Written replaceFile(const QString& path, const QByteArray& bytes) {
  if (!QFileInfo(path).dir().mkpath(".")) return {"cannot create the folder " + QFileInfo(path).path()};
  QSaveFile file(path);
  // Unbuffered, since a buffer that fails to reach the disk as the file closes does not fail the commit. A full
  // disk takes part of a write and refuses only the rest, so the rest is written again until the disk says why.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return {file.errorString()};
  for (qsizetype written = 0; written < bytes.size();) {
    const qint64 more = file.write(bytes.constData() + written, bytes.size() - written);
    if (more <= 0) return {file.errorString()};
    written += more;
  }
  if (!file.commit()) return {file.errorString()};
  return {};
}

void removeCutShortReplacements(const QString& folder) {
  static const QRegularExpression leftover(R"(^.+\.[A-Za-z0-9]{6}$)");
  // A suffix of one kind of character, as in "world.json.backup", is a person's name for a copy; one that was drawn
  // at random mixes kinds but for about one in a hundred, which stay.
  static const QRegularExpression oneKind(R"(\.([a-z]{6}|[A-Z]{6}|[0-9]{6})$)");
  for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
    const QString name = file.fileName();
    if (leftover.match(name).hasMatch() && !oneKind.match(name).hasMatch()) QFile::remove(file.filePath());
  }
}

bool canWriteIn(const QString& folder) {
  if (folder.isEmpty() || !QDir().mkpath(folder)) return false;
  // A full disk still makes an empty file, so the probe holds as much as the preferences and the device id need.
  constexpr qsizetype kProbeSize = 16 * 1024;
  QTemporaryFile probe(QDir(folder).filePath("write-test-XXXXXX"));
  return probe.open() && probe.write(QByteArray(kProbeSize, '\0')) == kProbeSize && probe.flush();
}

std::optional<QString> setDamagedFileAside(const QString& path) {
  QString aside = path + ".damaged";
  for (int copy = 2; QFileInfo::exists(aside); ++copy) aside = path + ".damaged-" + QString::number(copy);
  if (!QFile::rename(path, aside)) return std::nullopt;
  return aside;
}

}  // namespace veska
