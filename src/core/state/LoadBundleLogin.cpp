#include "core/state/LoadBundleLogin.h"

#include "core/state/AssetBundleUltility.h"
#include "engine/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

namespace veska {
namespace {

constexpr auto kBundleFolder = "/files/assetbundle/avoid_item/android";

// Three slashes follow the host; that is the address the web service knows.
QString BundleURL() { return settings().webAddress + '/' + kBundleFolder + '/' + LoadBundleLogin::AssetName; }

// The preference that is 1 once this version has been saved. Installed clients hold it in this spelling.
QString savedMark(int version) { return "AsetLoaded" + QString::number(version); }

void LoadBundleComplete() { logLine("LOAD BUNDLE COMPLETE======"); }

bool save(const QByteArray& data) {
  const bool saved = AssetBundleUltility::SaveFile(LoadBundleLogin::AssetName, data);
  logLine((saved ? "Saved Data to: " : "Failed To Save Data to: ") + platform().dataFolder);
  return saved;
}

}  // namespace

void LoadBundleLogin::LoadBundleFromServer(int version) {
  if (std::exchange(checked, true)) return;
  // The mark holds only while the copy opens and every file in it reads whole: a copy cut short, damaged or lost is
  // downloaded again.
  const auto stored = [] {
    const std::optional<Bundle> copy = AssetBundleUltility::ReadAssetBunld(AssetName);
    return copy && copy->intact();
  };
  if (platform().preferences->integer(savedMark(version)) != 0 && stored()) {
    logLine("Asset already loaded. Can't download it again! Loading it instead");
    LoadBundleComplete();
    return;
  }
  logLine("Asset has NOT been downloaded. Downloading....");
  logLine("BundleURL: " + BundleURL());
  platform().http->send({.url = BundleURL(), .maxReplySize = Bundle::kMaxBytes},
                        {this, [this, version](const HttpReply& reply) { keepDownload(reply, version); }});
}

// Any failure leaves the earlier copy in place and the mark unset, so the next start tries again.
void LoadBundleLogin::keepDownload(const HttpReply& reply, int version) {
  if (!reply.ok()) {
    logLine("Error while Downloading Data: " + (reply.status ? QString("HTTP %1").arg(reply.status) : reply.error));
    return;
  }
  if (const auto bundle = Bundle::open(reply.body); !bundle || !bundle->intact()) {
    logLine("The bundle downloaded is damaged");
    return;
  }
  logLine("Success");
  if (!save(reply.body)) return;
  platform().preferences->setInteger(savedMark(version), 1);
  LoadBundleComplete();
}

std::optional<BundleEntry> LoadBundleLogin::GetAssetBundleByName(const QString& bundleName) {
  bundle = AssetBundleUltility::ReadAssetBunld(AssetName);
  return bundle ? bundle->entry(bundleName) : std::nullopt;
}

void LoadBundleLogin::UnloadBundle() {
  if (!bundle) return;
  logLine("Unload Bundle ======");
  bundle.reset();
}

}  // namespace veska
