// Plays an answered attack on the victim's map: the shot, the shield, hit or collapse, and the result.
#pragma once

#include "estate/attack/AnimationHooks.h"
#include "estate/map/MadControll.h"

namespace veska {

struct AttackOutcome {
  QString assetId;
  Money health = 0;
  Money fullHealth = 0;
  Money spoil = 0;
  bool shielded = false;

  QString spoilText() const;
};

// Attach it to the module's root.
class AttackEffects : public Component {
 public:
  AttackEffects(Node root, MadControll& map, Callback<> onResultClosed);

  void aimAt(const QString& assetId);
  // Plays nothing for an asset that is not on the map.
  void TruMauNhaBitanCong(const AttackOutcome& outcome);

 private:
  Task play(AttackOutcome outcome, int slot, Item_InMad item);
  Task showShield();
  Task showCollapse(int slot);
  void shoot(Point worldTarget);
  void OpenPanelKetQua(const AttackOutcome& outcome);

  MadControll& map;
  DaiBac_Controll& cannon = attach<DaiBac_Controll>("cannon");
  Node eff_chinh = part("blaze");
  Node Khieng = part("shieldEffect");
  Node NoNha = part("explosion");
  Gauge ThanhMau = part("drainingHealth");
  Popup PanelKetQua = part("outcome");
};

}  // namespace veska
