// The attack wheel: spins, shots at other estates, and the history of them. A bot shoots back.
// controls.fix("pirateWheel", "attack") chooses a spin's result, and fix("victim", id) a victim.
#pragma once

#include "standin/estate/Estates.h"

namespace veska::standin {

class Raids : public Feature {
 public:
  struct Shot {
    bool shielded = false;
    Asset asset;  // afterwards
    Money spoil = 0;
  };

  explicit Raids(StandIn& server);

  // The asset must stand on the victim's map.
  Shot shoot(Account& attacker, Account& victim, const QString& assetId);

 private:
  void spin(Command& command);
  void changeVictim(Command& command);
  void attack(Command& command);
  void tellHistory(Command& command);

  QString drawResult();
  void nameVictim(Account& attacker, ParamObject& reply);
  Account* ownerOf(const QString& assetId);
  void shootBack(Account& bot, Account& attacker);
};

}  // namespace veska::standin
