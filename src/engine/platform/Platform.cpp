#include "engine/platform/Platform.h"

#include <QDir>
#include <QStandardPaths>
#include <QUuid>

#include "engine/platform/CurlHttp.h"
#include "engine/platform/KeychainSecrets.h"
#include "engine/platform/Settings.h"

namespace veska {
namespace {

constexpr auto kDeviceIdKey = "deviceId";

}  // namespace

QString dataFolderOf(const Settings& settings) {
  if (!settings.dataFolder.isEmpty()) return QDir(settings.dataFolder).absolutePath();
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/veska/" + settings.applicationId;
}

QString Platform::deviceId() const {
  // Not from Random, which can be seeded: nobody may be able to guess this.
  if (preferences->text(kDeviceIdKey).isEmpty()) {
    preferences->setText(kDeviceIdKey, QUuid::createUuid().toString(QUuid::Id128));
  }
  return preferences->text(kDeviceIdKey);
}

Platform desktopPlatform(const Settings& settings) {
  const QString folder = dataFolderOf(settings);
  return {
      .http = std::make_shared<CurlHttp>(),
      .preferences = std::make_shared<Preferences>(folder + "/preferences.json"),
      // Named after the folder, so that two clients on one computer keep their passwords apart.
      .secrets = std::make_shared<KeychainSecrets>("Veska " + folder, QStringList{Secrets::kPassword}),
      .links = std::make_shared<Links>(),
      .dataFolder = folder,
      .cacheFolder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/veska",
  };
}

}  // namespace veska
