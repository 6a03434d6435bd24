// The face of the fruit machine: the ring of lamps with its pointer, the bet places and the displays.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"
#include "minigames/xeng/XengBoard.h"

namespace veska {

// A display that is also the only place where its number is kept.
class Counter {
 public:
  Counter(const Node& node) : label(node) { set(0); }

  Money value() const { return number; }
  void set(Money value) { label.setNumber(number = value); }
  void add(Money amount) { set(addMoney(number, amount)); }

 private:
  Label label;
  Money number = 0;
};

class XengView : public Component {
 public:
  // Which controls are pointed out. The lamps are dimmed under every hint but None.
  enum class Hints { None, DimOnly, BetOrGo, CollectOrDouble };

  explicit XengView(Node root);

  void Hint(Hints hints);
  void showRatios(const JSONNode& symbols);
  void showBets(const xeng::Bets& bets);
  Touch betPlace(int symbol) const { return places.at(symbol - 1); }

  // The lamp under the pointer lights as it passes.
  Tween turnPointerTo(int lamp);
  void lightLamp(int lamp) const { lamps.at(lamp).set("lit", true); }
  // A number that is no symbol's lights nothing.
  void ShowEffectGlowXengWin(int symbol);
  void HideEffectWin();

  Counter credit = part("credit");
  Counter win = part("win");
  Label txtTaiXiu = part("draw");
  Label txtDiamond = part("gems");

 private:
  Node barRotate = part("pointer");
  std::vector<Node> lamps = part("lamps").children();
  std::vector<Node> places = part("places").children();
};

}  // namespace veska
