// Files in the data folder. Paths are relative to it, and never come from a server.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "engine/platform/Bundle.h"

namespace veska::AssetBundleUltility {

// Nothing when the file is missing or is not a bundle.
std::optional<Bundle> ReadAssetBunld(const QString& path);
// The same for a file that is shipped beside the program.
std::optional<Bundle> ReadAssetBunldStreaming(const QString& path);
// Empty when the file is missing.
QString ReadText(const QString& path);

bool Exists(const QString& path);
bool Exists(const QString& root, const QString& path);

// Makes the folder that the file would lie in.
void CreateDirectory(const QString& path);
// Makes an empty file, unless there is one.
void CreateFile(const QString& path);
void DeleteFile(const QString& path);

// Each replaces the whole file, making its folder if need be, and says whether that worked.
[[nodiscard]] bool SaveFile(const QString& path, const QByteArray& bytes);
[[nodiscard]] bool SaveFile(const QString& path, const QString& fileName, const QByteArray& bytes);
[[nodiscard]] bool SaveFile(const QString& path, const QString& fileName, const QString& content);
// The bytes follow `seek` zero bytes.
[[nodiscard]] bool SaveFile(const QString& path, const QString& fileName, qsizetype seek, const QByteArray& bytes);

// Whether the texts are equal, or one path is the tail of the other whatever their case and slashes.
bool IsSameFile(const QString& path1, const QString& path2);

}  // namespace veska::AssetBundleUltility
