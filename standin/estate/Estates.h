// Houses, shops and cars: the catalogue, and buying, placing, upgrading and repairing them.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

// One owned item.
struct Asset {
  static constexpr int kInStore = -1;

  QString id;
  QString catalogueId;
  int level = 1;
  Money health = 0;
  Money fullHealth = 0;
  int slot = kInStore;

  bool placed() const { return slot != kInStore; }
  QString name() const;
};

// What an account keeps under "estate".
struct Estate {
  static Estate of(Account& account);
  // Also sets the revenue that the account is paid each day.
  void saveTo(Account& account) const;

  Asset& add(const Account& owner, const QString& catalogueId, int level = 1, int slot = Asset::kInStore);
  Asset* find(const QString& assetId);
  int points() const;
  // The "placed_assets" of web replies.
  Json placedAssets() const;

  std::vector<Asset> assets;
  int shields = 0;
};

class Estates : public Feature {
 public:
  explicit Estates(StandIn& server);

 private:
  void settleBots();
  void listCatalogue(WebCall& call);
  void describe(WebCall& call);
  void buy(WebCall& call);
  void place(WebCall& call);
  void upgrade(WebCall& call);
  void repair(WebCall& call);
};

}  // namespace veska::standin
