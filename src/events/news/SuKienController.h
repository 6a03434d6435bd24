// The event news ("sự kiện": events): one tab per event of the service, and for the chosen one its rules,
// its period, its prizes and, once it has been judged, its winners.
#pragma once

#include "engine/Component.h"
#include "engine/JSONNode.h"

namespace veska {

// One tab, which shows its event when it is chosen.
class ButtonMenuComp : public Component {
 public:
  ButtonMenuComp(Node root, JSONNode data, Callback<const JSONNode&> callBack);

  void ChangeStatus() const { Toggle(root).setOn(); }

 private:
  JSONNode data;
  Callback<const JSONNode&> callBack;
};

class SuKienController : public Component {
 public:
  static constexpr auto kScene = "events/news/PanelSuKien.qml";

  explicit SuKienController(Node root);

 private:
  void GetInfoSuKienComplete(const QString& text);
  void OnSuKienClick(const JSONNode& record);
  void ResultOnClick();
  void CloseSuKien() const { root.destroy(); }

  Node Container = part("panel/tabs");
  Label txtThele = part("panel/rules");
  Label txtTimeSukien = part("panel/period");
  Node GiftChip = part("panel/chipPrize");
  Node GiftGem = part("panel/gemPrize");
  Button BtnResult = part("panel/openWinners");
  Popup PopupResult = part("winners");
  List ContainerResult = part("winners/rows");

  std::vector<Ref<ButtonMenuComp>> ButtonMenuList;
  JSONNode curSukien;
};

void registerEventNews();

}  // namespace veska
