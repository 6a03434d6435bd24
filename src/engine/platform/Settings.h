// What differs between deployments, read from an INI file. veska.example.ini explains each setting.
#pragma once

#include <QString>
#include <stdexcept>

#include "engine/PerRun.h"
#include "engine/platform/Gate.h"

namespace veska {

// One line that names the file or setting at fault, and never a setting's value.
struct SettingsError : std::runtime_error {
  explicit SettingsError(const QString& line) : std::runtime_error(line.toStdString()) {}
};

struct Settings {
  // Both throw SettingsError.
  static Settings load(const QString& path);
  static Settings parse(const QString& ini);

  // [web]
  QString webAddress;  // scheme and host, ending in "/"
  QString clientKey;
  QString defaultAvatar;
  QString probePage;
  QString resultsFeed;

  // [application]
  QString applicationId = "com.kavelum.r46";
  Gate gate = Gate::Kestra;
  QString versionText = "0";
  QString dataFolder;  // empty for the platform's usual place
  bool desktopEdition = false;
  bool shopFromService = true;
  bool tournaments = false;

  // [game_server]
  bool online = true;
  QString testHost;
  int testPort = 0;

  // [links]
  QString hotline;
  QString fanPage;
  QString storeAddress;  // scheme and host

  // [store] and [video]
  bool sandboxStore = false;
  bool sandboxVideo = false;
  QString videoGameId;
};

inline Settings& settings() { return perRun<Settings>(); }

}  // namespace veska
