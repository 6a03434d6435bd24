#include "engine/platform/Platform.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include "engine/Log.h"
#include "engine/platform/CurlHttp.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeychainSecrets.h"
#include "engine/platform/Settings.h"

namespace veska {
namespace {

constexpr auto kDeviceIdFile = "device-id";
// Where earlier clients kept the device id, and where it is also kept for a run whose folder cannot be written.
constexpr auto kDeviceIdKey = "deviceId";

bool isDeviceId(const QString& text) {
  static const QRegularExpression shape("^[0-9A-Za-z-]{1,64}$");
  return shape.match(text).hasMatch();
}

}  // namespace

QString dataFolderOf(const Settings& settings) {
  if (!settings.dataFolder.isEmpty()) return QDir(settings.dataFolder).absolutePath();
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/veska/" + settings.applicationId;
}

QString Platform::deviceId() const {
  const QString file = dataFolder.isEmpty() ? QString() : QDir(dataFolder).filePath(kDeviceIdFile);
  if (const auto kept = readFile(file)) {
    if (const QString id = QString::fromUtf8(*kept).trimmed(); isDeviceId(id)) return id;
    setDamagedFileAside(file);
  }
  QString id = preferences->text(kDeviceIdKey);
  // Not from Random, which can be seeded: nobody may be able to guess this.
  if (!isDeviceId(id)) id = QUuid::createUuid().toString(QUuid::Id128);
  preferences->setText(kDeviceIdKey, id);
  if (!file.isEmpty()) {
    if (const Written written = replaceFile(file, id.toUtf8()); !written) {
      logLine("The device id cannot be kept in " + file + ": " + written.problem);
    }
  }
  return id;
}

Platform desktopPlatform(const Settings& settings) {
  const QString folder = dataFolderOf(settings);
  Platform desktop{
      .http = std::make_shared<CurlHttp>(),
      .preferences = std::make_shared<Preferences>(folder + "/preferences.json"),
      // Named after the folder, so that two clients on one computer keep their passwords apart.
      .secrets = std::make_shared<KeychainSecrets>("Veska " + folder, QStringList{Secrets::kPassword}),
      .links = std::make_shared<Links>(),
      .dataFolder = folder,
      .cacheFolder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/veska",
  };
  // A device id that an earlier client kept among the preferences moves to its own file at once.
  if (desktop.preferences->has(kDeviceIdKey)) desktop.deviceId();
  return desktop;
}

}  // namespace veska
