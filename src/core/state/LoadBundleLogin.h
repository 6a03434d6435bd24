// The saved copy of the item bundle, which holds the thrown items, their effects and the animated skins.
#pragma once

#include <QString>
#include <optional>

#include "engine/Callback.h"
#include "engine/PerRun.h"
#include "engine/platform/Bundle.h"

namespace veska {

struct HttpReply;

class LoadBundleLogin : public Owner {
 public:
  // The bundle's name on the web service and in the data folder.
  static constexpr auto AssetName = "holdbundle";

  static LoadBundleLogin& api() { return perRun<LoadBundleLogin>(); }

  // Downloads the bundle unless this version has been saved before and its copy still opens. The version is the
  // web initialisation's "bundle_version". Only the first call of a run does anything.
  void LoadBundleFromServer(int version);

  // Opens the saved copy and takes one entry from it; follow it with UnloadBundle() at once.
  // Nothing without a usable copy or such an entry: the caller then shows its own default.
  std::optional<BundleEntry> GetAssetBundleByName(const QString& bundleName);
  // Entries that were taken stay usable.
  void UnloadBundle();

 private:
  void keepDownload(const HttpReply& reply, int version);

  bool checked = false;
  std::optional<Bundle> bundle;
};

}  // namespace veska
