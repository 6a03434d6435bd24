// The services of the device, each behind a type that a test or another platform can replace.
#pragma once

#include <QString>
#include <memory>

#include "engine/PerRun.h"
#include "engine/platform/Http.h"
#include "engine/platform/Links.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Secrets.h"

namespace veska {

struct Settings;

struct Platform {
  std::shared_ptr<Http> http;
  std::shared_ptr<Preferences> preferences = std::make_shared<Preferences>();
  std::shared_ptr<Secrets> secrets = std::make_shared<Secrets>();
  std::shared_ptr<Links> links;
  QString dataFolder;   // where files that outlast the run go
  QString cacheFolder;  // where files go that can be made again, such as painted pictures; none when empty

  // Drawn at random on first use and kept in a file of its own in the data folder, written once, where damaged
  // preferences cannot take it: it is all a guest account is known by.
  QString deviceId() const;
};

inline Platform& platform() { return perRun<Platform>(); }

// The services of a desktop computer:  platform() = desktopPlatform(settings());
Platform desktopPlatform(const Settings& settings);
// Where a desktop computer keeps what outlasts the run: the settings' folder, or one per edition.
QString dataFolderOf(const Settings& settings);

}  // namespace veska
