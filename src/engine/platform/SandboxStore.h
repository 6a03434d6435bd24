// A store in which nothing costs money: a sheet, marked as a test, on which the player buys or cancels.
#pragma once

#include <map>

#include "engine/platform/Store.h"

namespace veska {

class SandboxStore : public Store, public Owner {
 public:
  void startServices(const QString&, Callback<bool> done) override { done(true); }
  void initialize(const QStringList& productIds, const StoreListener& listener) override;
  std::optional<QStringList> products() const override { return registered; }
  // A product that was paid for but not completed is delivered again, without a second payment.
  void purchase(const QString& productId) override;

 private:
  void deliver(const QString& productId);

  QStringList registered;
  StoreListener listener;
  std::map<QString, QString> unfinishedReceipts;  // by product
};

}  // namespace veska
