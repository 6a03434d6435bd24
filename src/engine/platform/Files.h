// Reading and replacing whole files.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace veska {

// Nothing when the file is missing or unreadable.
std::optional<QByteArray> readFile(const QString& path);

// Makes the folder if need be. A failure or a crash leaves the old file as it was.
[[nodiscard]] bool replaceFile(const QString& path, const QByteArray& bytes);

}  // namespace veska
