// What the web service says before anyone signs in: whether it is open, where the game server is,
// which features are on, and the catalogues that later screens read.
#pragma once

#include "engine/JSONNode.h"

namespace veska {

class InitReply {
 public:
  explicit InitReply(const QString& text) : json(JSONNode::Parse(text)) {}

  bool valid() const { return json.isObject(); }
  bool serviceIsOff() const { return json["off"].asInt() != 0; }
  bool gameIsOff() const { return json["show_config"]["game"]["android"].asInt() != 0; }
  bool namesGameServer() const { return !json["sfs"]["ip"].text().isEmpty(); }
  bool demandsUpdate() const;
  QString updateLink() const;
  // Whether this version of the client may take payments.
  bool allowsPayment() const;

  void storePromotion() const;
  // Everything else, into the player's state, the game helper, the caches and the web client.
  void store() const;

 private:
  void storeSwitches() const;
  void storeCatalogues() const;
  void storeStatuses() const;

  JSONNode json;
};

}  // namespace veska
