// What the home screen shows of itself: which tiles and buttons are open, the edition's look, the
// title or the God of Gamblers, and the menu that folds out.
#pragma once

#include "engine/Component.h"

namespace veska {

class HomeViewV2 : public Component {
 public:
  explicit HomeViewV2(Node root);

  // The tiles that lead to a game by its `gameID`.
  std::vector<Node> gameTiles() const;

  void showOpenFeatures();
  // The fold-out menu is made when first opened: `bind` runs then, or at once if it is made.
  void whenMenuMade(std::function<void(const Popup&)> bind);
  void visibleStyleGameByGameKind();
  void showRank(const QString& vip, const QString& skinPoints);
  void showMaster(const QString& name, bool mayBeBlessed);
  // `closed` follows the player's closing it.
  void showWelcome(Callback<> closed);

 private:
  void ExpandMenu() { menu->show(); }
  void HideAllMenu() { menu->hide(); }
  void bindMenu(const Popup& made);

  Node ListMainGame = part("games");
  LaterParts<Popup> menu{part("menuSpot"), [this] { return Popup(part("menu")); },
                         [this](const Popup& made) { bindMenu(made); }};
  std::vector<std::function<void(const Popup&)>> menuBindings;
  Label TxtVipInHome = part("header/vip");
  Label Txt_FV_Point = part("header/skinPoints");
};

}  // namespace veska
