#include "engine/platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace veska {

std::optional<QByteArray> readFile(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool replaceFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return QFileInfo(path).dir().mkpath(".") && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
         file.commit();
}

}  // namespace veska
