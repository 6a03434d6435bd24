/*
 * Plays through a purchase without payment: a sheet asks, a made-up receipt is stored under the
 * product, and the listener gets it to process. The receipt stays until the listener marks the
 * purchase complete, so buying the same product again delivers that receipt instead of opening the
 * sheet. initialize() has to come first, as it sets the listener that the other steps call.
 */
#include "engine/platform/SandboxStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include "engine/Stage.h"

namespace veska {
namespace {

class Sheet : public Component {
 public:
  static constexpr auto kScene = "engine/platform/SandboxStore.qml";

  Sheet(Node root, const QString& productId, Callback<bool> answer) : Component(root) {
    Label(part("product")).setText(productId);
    onClick("buy", [root, answer] { root.destroy(), answer(true); });
    onClick("cancel", [root, answer] { root.destroy(), answer(false); });
  }
};

QString jsonText(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

// The receipt is JSON nested as text: Payload holds a string that is itself JSON, and its json
// entry is again a string, holding productId and purchaseToken. A reader has to parse three times.
QString newReceipt(const QString& productId) {
  const QString token = "sandbox." + QUuid::createUuid().toString(QUuid::Id128);
  const QString purchase = jsonText({{"productId", productId}, {"purchaseToken", token}});
  return jsonText({{"Payload", jsonText({{"json", purchase}})}});
}

}  // namespace

void SandboxStore::initialize(const QStringList& productIds, const StoreListener& newListener) {
  registered = productIds;
  listener = newListener;
  listener.initialized();
}

void SandboxStore::purchase(const QString& productId) {
  if (unfinishedReceipts.contains(productId)) return deliver(productId);
  const auto answer = [this, productId](bool paid) {
    if (!paid) return listener.purchaseFailed(productId, "cancelled");
    // Stored before delivery, because deliver() looks the receipt up with at(), which throws when
    // there is none.
    unfinishedReceipts[productId] = newReceipt(productId);
    deliver(productId);
  };
  spawn<Sheet>(stage().persistentLayer(), productId, Callback<bool>(this, answer));
}

void SandboxStore::deliver(const QString& productId) {
  StorePurchase purchase{unfinishedReceipts.at(productId)};
  listener.processPurchase(purchase);
  // The listener has to set complete before processPurchase returns; a flag set later is not seen
  // here.
  if (purchase.complete) unfinishedReceipts.erase(productId);
}

}  // namespace veska
