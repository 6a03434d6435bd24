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
  void visibleStyleGameByGameKind();
  void showRank(const QString& vip, const QString& skinPoints);
  void showMaster(const QString& name, bool mayBeBlessed);
  // `closed` follows the player's closing it.
  void showWelcome(Callback<> closed);

 private:
  void ExpandMenu() { menu.show(); }
  void HideAllMenu() { menu.hide(); }

  Node ListMainGame = part("games");
  Popup menu = part("menu");
  Label TxtVipInHome = part("header/vip");
  Label Txt_FV_Point = part("header/skinPoints");
};

}  // namespace veska
