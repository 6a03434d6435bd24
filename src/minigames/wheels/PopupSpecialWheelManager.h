// The special wheel: a turn or chips for gems or a phone card, and the panel that sells turns.
// The home screen hands it its packets, which so reach it while it is hidden too.
#pragma once

#include "core/net/GamePacket.h"
#include "minigames/wheels/PrizeWheel.h"

namespace veska {

class PopupSpecialWheelManager : public Component {
 public:
  static constexpr auto kScene = "minigames/wheels/SpecialWheel.qml";

  explicit PopupSpecialWheelManager(Node root);

  void showPopupSpecWhell();
  void Hide() { root.hide(); }

  void resGetSpecWheel(const GamePacket& packet);
  void onStartWheelResponse(const GamePacket& packet);

 private:
  struct Spin;

  void StartWheelOnClick(int type);
  void showPrize(const Spin& spin);
  void buyPack(const QString& productId);
  void onPackBought(const QString& text);
  void openBuyTurn() { buyTurns.show(); }
  void closeBuyTurn() { buyTurns.hide(); }
  void openShop();
  void setTurns(int turns);
  void showTerms();
  void showBalances();

  PrizeWheel& wheel = attach<PrizeWheel>("panel/wheel", wheels::kSpecialPrizes);
  Popup buyTurns = part("buyTurns");
  Label txtTurnCount = part("panel/turns");
  Label txtChipRequired = part("panel/cost");
  Label txtLuckyPlus = part("panel/luck");
  Label txtChipUser = part("panel/chips");
  Label txtGemUser = part("panel/gems");

  QString productOne;
  QString productFive;
  bool IsRolling = false;
  bool awaitingSpin = false;  // "146" has been sent and not yet answered
};

}  // namespace veska
