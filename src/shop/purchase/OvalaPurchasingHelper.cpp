/*
 * Registers the service's product ids with the device's store and passes finished purchases to the
 * latest requester. The ids are fetched first, then the store is initialized, and only after
 * OnInitialized does a request reach the store. A request made before that is remembered and
 * repeated once the store is ready. Delivery goes through ProcessPurchase, which decides whether
 * the purchase is marked complete.
 */
#include "shop/purchase/OvalaPurchasingHelper.h"

#include "core/ui/LoadingManager.h"
#include "core/web/API.h"
#include "shop/purchase/ProductIds.h"

namespace veska {
namespace {

constexpr auto k_Environment = "production";
constexpr Seconds kEarlyPurchaseDelay = 0.5;

// Flattens the groups into one list and skips members that are not arrays: {"a": ["x", "y"], "n":
// 1} gives x, y.
QStringList productIdsIn(const JSONNode& families) {
  QStringList ids;
  for (const JSONNode& family : families) {
    if (!family.isArray()) continue;
    for (const JSONNode& id : family) ids << id.text();
  }
  return ids;
}

}  // namespace

OvalaPurchasingHelper::OvalaPurchasingHelper(Node root) : Component(root) {
  const auto report = [](bool started) { logLine(started ? "Store services started" : "No store services"); };
  appStore().startServices(k_Environment, {this, report});
}

void OvalaPurchasingHelper::CallServiceGetProductInAppId() {
  if (isCallService) return;
  LoadingManager::ENABLE(true);
  API::Instance().RequestGetProductInAppId({this, &OvalaPurchasingHelper::GetProductInAppIdSuccess});
}

void OvalaPurchasingHelper::GetProductInAppIdSuccess(const QString& text) {
  LoadingManager::ENABLE(false);
  const QStringList ids = productIdsIn(JSONNode::Parse(ConvertPackageIAP(text)));
  // Two screens may both ask before the first reply comes, so the flag is checked again here to
  // initialize the store once. An empty list leaves the flag unset, and the next screen's call
  // tries again.
  if (isCallService || ids.isEmpty()) return;
  isCallService = true;
  appStore().initialize(ids, {.initializeFailed = {this, &OvalaPurchasingHelper::OnInitializeFailed},
                              .processPurchase = {this, &OvalaPurchasingHelper::ProcessPurchase},
                              .purchaseFailed = {this, &OvalaPurchasingHelper::OnPurchaseFailed},
                              .initialized = {this, &OvalaPurchasingHelper::OnInitialized}});
}

void OvalaPurchasingHelper::OnInitialized() {
  isInitInApp = true;
  LoadingManager::ENABLE(false);
  // Only a request that came too early is repeated; by now isInitInApp is set, so it goes through
  // to the store.
  if (curProductIdClick) after(kEarlyPurchaseDelay, [this] { OnPurchaseClicked(*curProductIdClick, callback); });
}

void OvalaPurchasingHelper::OnPurchaseClicked(const QString& productID, onCallBackStringStringBool cb) {
  callback = std::move(cb);
  if (!isInitInApp) {
    // Holds one id, so of several early requests the last one wins.
    curProductIdClick = productID;
    return LoadingManager::ENABLE(true);
  }
  const auto products = appStore().products();
  if (!products) return callback({}, {}, false);
  if (products->contains(productID)) appStore().purchase(productID);
}

// A purchase that nobody can report stays with the store.
void OvalaPurchasingHelper::ProcessPurchase(StorePurchase& purchase) {
  // The receipt is JSON nested as text: its "Payload" is a string to parse, whose "json" is again
  // a string, and that one holds the product id and the token.
  const JSONNode payload = JSONNode::Parse(JSONNode::Parse(purchase.receipt)["Payload"].text());
  const JSONNode data = JSONNode::Parse(payload["json"].text());
  const QString token = data["purchaseToken"].text();
  if (!callback || token.isEmpty()) return;
  callback(data["productId"].text(), token, true);
  // Set only after the callback has been given the token. Without a callback or a token the method
  // has returned before this.
  purchase.complete = true;
}

void OvalaPurchasingHelper::OnInitializeFailed(const QString& reason) { logLine("The store did not start: " + reason); }

void OvalaPurchasingHelper::OnPurchaseFailed(const QString& productId, const QString& reason) {
  logLine("The purchase of " + productId + " failed: " + reason);
}

}  // namespace veska
