// The map ("mad") of one estate: a house, five shops and two cars. Put MadControll.qml in a scene at
// any size and attach this to it.
#pragma once

#include "core/BaseCallBack.h"
#include "core/state/EstateItems.h"
#include "engine/Component.h"

namespace veska {

class MadControll : public Component {
 public:
  explicit MadControll(Node root);

  // Draws the player's own estate, with a marker on each empty spot.
  void Init();
  // Asks for another player's estate ("xem tài sản") and draws it.
  void XemTaiSan(const QString& idUser);
  // Draws what readVisitedEstate() has read.
  void XemNha();
  void UpdateShield(int value);

  // Spots take taps only once one of these is set. The second is told the id of what stands there:
  // empty for nothing, and kDefaultHouseId for the default house.
  void onSlotTap(Callback<int> handler);
  void AddCallBackClickItem(onCallBackString handler);

  // Puts an owned item on the own map at once, and takes it off again if the service refuses.
  void place(int slot, const QString& ownedId, Callback<> answered);

  void EditInfoItemInMad(int slot, const Item_InMad& item, bool shown);
  void showEmpty(int slot) const;
  Point worldPositionOf(int slot) const { return spots.at(slot).picture.worldPosition(); }

 private:
  struct Spot {
    Button button;
    Picture picture = button.part("picture");
    Node addMarker = button.part("add");
    Node info = button.part("info");
    Label level = button.part("level");
    Label revenue = button.part("revenue");
    Gauge health = button.part("health");
    QString id = {};
  };

  void RspLayDuLieuVatPham_SoHuu(const QString& text);
  void draw(const std::map<int, Item_InMad>& map, bool own);
  void drawSlot(int slot, const Item_InMad& item, bool own);

  std::vector<Spot> spots;
  Node shield = part("shield");
  Label txtShield = part("shield/count");
  QString visited;  // whose estate was asked for last
};

}  // namespace veska
