// The player's own estate: the map, the side panel, the item lists and the history of attacks.
#pragma once

#include "core/net/GamePacket.h"
#include "estate/EstateRules.h"
#include "estate/TestItemInHome.h"
#include "estate/home/EstateSidePanel.h"
#include "estate/home/UpdateItem.h"
#include "estate/map/MadControll.h"

namespace veska {

class EstateControll : public Component {
 public:
  static constexpr auto kScene = "estate/home/EstateControll.qml";

  explicit EstateControll(Node root);

  // Shows what readOwnEstate() has read.
  void open();

 private:
  void BtnBackOnClick();

  void chooseSlot(int slot);
  // The list of a kind: what the player owns, then everything on sale.
  void OpenItemScroll(const QString& kind);
  void addRow(const My_Item& item, std::int64_t level, Money revenue, const List::Fill& more);
  void addOwnedRow(const My_Item_SoHuu& owned);
  void addLockedRow(const My_Item& item);
  void onBought(const QString& kind);
  void onImproved(const My_Item_SoHuu& owned, const QString& notice);

  // Opens the history of attacks, or closes it when it shows.
  void BtnLichSuOnClick();
  void ClosePnaelLichSu();
  void OnSFSResponse(const GamePacket& packet);

  MadControll& Mad = attach<MadControll>("map");
  EstateSidePanel& side = attach<EstateSidePanel>("side");
  Popup PanelScroll = part("items");
  List itemRows = part("items/list");
  Button historyButton = part("openHistory");
  Popup ScrollLichSu = part("history");  // "lịch sử" is history
  List historyRows = part("history/list");
  TestItemInHome& PanelBuyItem = attach<TestItemInHome>("buyPanel");
  UpdateItem& PaneUpdate = attach<UpdateItem>("upgradePanel");
  PopupAlertManager& alert = attach<PopupAlertManager>("alert");
  int slotToChange = kHouseSlot;
};

}  // namespace veska
