// Keeps a folder to one program at a time, by a file "lock" in it, for as long as the FolderLock lives.
#pragma once

#include <QString>

namespace veska {

class FolderLock {
 public:
  enum class State { Held, TakenByAnother, CannotWrite };

  // Makes the folder if need be. Only a live program's hold on the lock counts: a lock that no program holds, as an
  // ended program leaves it however it ended, is taken over as it is, whatever it names and with nothing written
  // first, so a disk that filled meanwhile cannot keep the folder. Once held, the folder loses what the earlier
  // owner's replacements of files left behind when a kill cut them short.
  explicit FolderLock(const QString& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return outcome; }
  // Why the folder cannot be written, such as "No space left on device"; empty unless it cannot.
  const QString& problem() const { return why; }

 private:
  QString file;
  int descriptor = -1;
  State outcome = State::CannotWrite;
  QString why;
};

}  // namespace veska
