// The rankings by estate ("tài sản"), chips, gems and VIP points, and a look at a ranked player's estate.
#pragma once

#include "engine/Component.h"
#include "engine/JSONNode.h"
#include "estate/map/MadControll.h"

namespace veska {

class PopupAchivementManager : public Component {
 public:
  static constexpr auto kScene = "social/rankings/PopupAchivementManager.qml";

  explicit PopupAchivementManager(Node root);

  void RequestTopVip();
  void RequestTopGem();
  void RequestTopChip();
  void RequestTopTaiSan();
  // These two have no tab: the ranking by top-ups ("nạp tiền"), and the title of the week's event.
  void RequestTopNapTien(const QString& mode);
  void RequestTopWinEvent();

  Callback<> onExit;

 private:
  struct Entry {
    QString name;
    QString value;
    QString userId = {};  // of a player whose estate can be visited
    QString count = {};
  };
  using Reader = std::function<std::vector<Entry>(const JSONNode& data)>;

  struct Ranking {
    Node panel;
    int medals;  // how many places get one
    List rows = panel.part("rows");
    int requests = 0;
  };

  static Reader eachAs(std::function<Entry(const JSONNode&)> read);

  // Shows the ranking as waiting, and gives the callback that fills it.
  onCallBackString await(Ranking& ranking, Reader read);
  void namePoints(const QString& head, const QString& icon);
  void addRow(const Ranking& ranking, int rank, const Entry& entry);
  void XemTaiSan(const Entry& owner);  // visits an estate
  void showEstate(const QString& ownerName, const QString& text);
  void BtnExitOnClick();

  Popup panel = part("leaderboards");
  Ranking panelNapTien{panel.part("pointRanking"), 3};  // VIP points, gems and top-ups take turns in it
  Ranking panelChip{panel.part("chipRanking"), 5};
  Ranking panelTaiSan{panel.part("estateRanking"), 5};
  Node Loading = panel.part("waiting");
  Popup ObjTaiSan = part("visitedEstate");
  MadControll& Mad = attach<MadControll>("visitedEstate/map");

  QString visited;  // whose estate was asked for last
};

}  // namespace veska
