#include "engine/platform/FolderLock.h"

#include <QDir>
#include <QFileInfo>

namespace veska {

FolderLock::FolderLock(const QString& folder) : file(QDir(folder).filePath("lock")) {
  // Only a live owner counts, however old its lock.
  file.setStaleLockTime(0);
  if (!QDir().mkpath(folder)) return;
  qint64 owner = 0;
  QString host;
  QString program;
  // Removing takes the owner's own lock on the file first, so it fails while a program that is just writing
  // its name still holds it.
  if (QFileInfo::exists(QDir(folder).filePath("lock")) && !file.getLockInfo(&owner, &host, &program)) {
    file.removeStaleLockFile();
  }
  if (file.tryLock()) {
    outcome = State::Held;
  } else if (file.error() == QLockFile::LockFailedError) {
    outcome = State::TakenByAnother;
  }
}

}  // namespace veska
