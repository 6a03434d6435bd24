// The device's application store, which sells consumable products.
#pragma once

#include <QStringList>
#include <memory>
#include <optional>

#include "engine/Callback.h"

namespace veska {

// A paid purchase. Unless the listener completes it, the store keeps it and delivers it again later.
struct StorePurchase {
  // JSON whose "Payload" is JSON text, whose "json" is JSON text with "productId" and "purchaseToken". Never logged.
  QString receipt;
  bool complete = false;
};

struct StoreListener {
  Callback<const QString& /*reason*/> initializeFailed;
  Callback<StorePurchase&> processPurchase;
  Callback<const QString& /*productId*/, const QString& /*reason*/> purchaseFailed;
  Callback<> initialized;
};

// As it stands, the store of a device that has none: it is ready at once and has no product list.
class Store {
 public:
  virtual ~Store() = default;

  virtual void startServices(const QString& /*environment*/, Callback<bool> done) { done(false); }
  virtual void initialize(const QStringList& /*productIds*/, const StoreListener& listener) { listener.initialized(); }
  virtual std::optional<QStringList> products() const { return {}; }
  virtual void purchase(const QString& /*productId*/) {}
};

// The sandbox when the settings ask for it, unless a platform or a test has set another.
Store& appStore();
void setAppStore(std::shared_ptr<Store> store);

}  // namespace veska
