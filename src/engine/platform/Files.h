// Reading and replacing whole files.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace veska {

// Nothing when the file is missing or unreadable.
std::optional<QByteArray> readFile(const QString& path);

// Why a file could not be written: empty when it was.
struct Written {
  QString problem;

  explicit operator bool() const { return problem.isEmpty(); }
};

// Makes the folder if need be. The new file takes the old one's place only once every byte is on the disk, so a
// full disk, a failure or a crash leaves the old file as it was.
[[nodiscard]] Written replaceFile(const QString& path, const QByteArray& bytes);

// Removes from the folder what replaceFile() leaves when a kill cuts it short on a disk where the new file cannot
// be made without a name: "NAME.XXXXXX", six letters and digits drawn at random. Call it only while the folder is
// held, so that no replacement is under way.
void removeCutShortReplacements(const QString& folder);

// Whether a file of a few kilobytes can be kept in the folder, which is made if need be: a full disk cannot.
bool canWriteIn(const QString& folder);

// Moves a file that cannot be read aside, to the first free name of "path.damaged", "path.damaged-2", …, so that
// nothing overwrites what may still be saved from it. Nothing when it cannot be moved.
std::optional<QString> setDamagedFileAside(const QString& path);

}  // namespace veska
