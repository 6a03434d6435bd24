// The one listener of the device's store: it registers the products and runs their purchases.
// Screens call CallServiceGetProductInAppId() when they open, and buy through Purchases.h.
#pragma once

#include "core/BaseCallBack.h"
#include "engine/Stage.h"
#include "engine/platform/Store.h"

namespace veska {

class OvalaPurchasingHelper : public Component {
 public:
  static OvalaPurchasingHelper& Instance() { return persistent<OvalaPurchasingHelper>(); }

  explicit OvalaPurchasingHelper(Node root);

  // Fetches the product ids and registers them with the store, unless that has been done.
  void CallServiceGetProductInAppId();
  // `cb` gets the product id, the purchase token and true on delivery, or false when the store has no
  // product list. A cancelled purchase, or an id that is not registered, never calls back.
  void OnPurchaseClicked(const QString& productID, onCallBackStringStringBool cb);

 private:
  void GetProductInAppIdSuccess(const QString& text);
  void OnInitializeFailed(const QString& reason);
  void ProcessPurchase(StorePurchase& purchase);
  void OnPurchaseFailed(const QString& productId, const QString& reason);
  void OnInitialized();

  bool isCallService = false;                // the ids are registered
  bool isInitInApp = false;                  // the store is ready
  std::optional<QString> curProductIdClick;  // asked for before it was
  onCallBackStringStringBool callback;       // of the latest request
};

}  // namespace veska
