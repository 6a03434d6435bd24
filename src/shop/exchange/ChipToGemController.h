// The scene in which the player buys gems with chips.
#pragma once

#include "shop/Settlement.h"
#include "shop/exchange/MoneyScene.h"

namespace veska {

struct GemRate {
  int tile = 0;  // "tỉ lệ": chips per gem; 0 until known
  int fee = 0;   // percent

  // As many of the wanted gems as the chips cover, leaving the fee aside.
  Money affordable(Money gems, Money chips) const { return tile > 0 ? std::min(gems, chips / tile) : gems; }
  // With the fee, rounded down.
  Money cost(Money gems) const {
    const Money price = gems * tile;
    return price + price / 100 * fee + price % 100 * fee / 100;
  }
};

class ChipToGemController : public MoneyScene {
 public:
  static constexpr auto kScene = "shop/exchange/ChipToGemScene.qml";

  explicit ChipToGemController(Node root);

 private:
  void showBalances();
  void RspGetInitInfo(const QString& text);
  Money gemsToBuy() const;
  void showCost();
  // Lowers the input to what the player can afford.
  void LockInput();
  void ChangeChipToGem();
  void RspChangeChipToGem(const Settlement& purchase);

  Input gemReceive = part("gemsWanted");
  Input chipChange = part("cost");
  GemRate rate;
};

}  // namespace veska
