#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>
#include <cerrno>
#include <cstring>

#include "engine/platform/Files.h"

namespace veska {
namespace {

bool sameFile(int descriptor, const QByteArray& path) {
  struct stat held{};
  struct stat named{};
  return ::fstat(descriptor, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

FolderLock::FolderLock(const QString& folder) : file(QDir(folder).filePath("lock")) {
  if (!QDir().mkpath(folder)) {
    why = "the folder cannot be made";
    return;
  }
  const QByteArray path = QFile::encodeName(file);
  // The hold is the system's lock on the open file, which ends with its program whatever ends it. Opening the
  // file, or making it, needs no room on the disk.
  while (descriptor < 0) {
    const int opened = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (opened < 0) {
      why = std::strerror(errno);
      return;
    }
    if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(opened);
      if (error == EWOULDBLOCK) {
        outcome = State::TakenByAnother;
      } else {
        why = std::strerror(error);
      }
      return;
    }
    // An owner that was ending may have removed the file between its opening here and the hold.
    if (sameFile(opened, path)) {
      descriptor = opened;
    } else {
      ::close(opened);
    }
  }
  outcome = State::Held;

  // Who holds it, for a person who looks; a full disk may refuse it, which takes nothing from the hold.
  const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                           QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() +
                           '\n';
  if (::ftruncate(descriptor, 0) == 0) {
    [[maybe_unused]] const auto written = ::write(descriptor, owner.constData(), owner.size());
  }
  removeCutShortReplacements(folder);
}

FolderLock::~FolderLock() {
  if (descriptor < 0) return;
  // Removed while still held, so that nobody takes a file that is on its way out.
  ::unlink(QFile::encodeName(file).constData());
  ::close(descriptor);
}

}  // namespace veska
