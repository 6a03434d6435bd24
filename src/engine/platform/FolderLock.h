// Keeps a folder to one program at a time, by a file "lock" in it, for as long as the FolderLock lives.
#pragma once

#include <QLockFile>
#include <QString>

namespace veska {

class FolderLock {
 public:
  enum class State { Held, TakenByAnother, CannotWrite };

  // Makes the folder if need be. The lock of a program that has ended does not count, nor one whose owner cannot
  // be read, which a crash or a full disk can leave.
  explicit FolderLock(const QString& folder);

  State state() const { return outcome; }

 private:
  QLockFile file;
  State outcome = State::CannotWrite;
};

}  // namespace veska
