// The mini-poker slot: five reels roll to a hand that the web service draws and pays for, below a
// jackpot that grows with the time since it was last won.
#pragma once

#include "core/cards/Cards.h"
#include "engine/Component.h"
#include "minigames/common/StakeSelector.h"
#include "shop/Settlement.h"

namespace veska {

// One reel: the card it rests on, and the strip that covers it while it runs.
class SlotItem : public Component {
 public:
  explicit SlotItem(Node root) : Component(root) {}

  void showCard(CardId id) const { card.set("cardId", id); }
  // The strip begins with the resting card and holds random ones after it.
  void refillStrip() const;
  Task runAnimationSlot(int index, CardId lastCard);

 private:
  Node card = part("resting");
  Node cardAnimation = part("strip");
  std::vector<Node> lstCardAnimation = cardAnimation.part("cards").children();
};

class SlotController : public Component {
 public:
  static constexpr auto kScene = "minigames/slot/SlotMachine.qml";

  explicit SlotController(Node root);

  void Show();

 private:
  void onUpdate(Seconds elapsed) override;
  void onHidden() override { redrawHeader(); }
  void SetInitSlotMachine(const QString& text);
  void showJackpot(double jackpot);
  void Spin();
  void onSpinComplete(const Settlement& spin);
  void showOutcome(const WebReply& reply);
  Task runLastReel(CardId card);
  void CloseSpin();

  std::vector<SlotItem*> lstCardSlot;
  StakeSelector& stakes = attach<StakeSelector>("stakes");
  Toggle AutoSpin = part("auto");
  Button BtnSpin = part("spin");
  Label txtNohu = part("jackpot");  // "nổ hũ": the pot bursts
  Label txtWinMoney = part("win");
  Label txtResult = part("hand");
  Node imgDown = part("pullHint");
  Popup PopupGuide = part("guide");
  const Point spinButtonRest = BtnSpin.position();
  const Point winTextRest = txtWinMoney.position();

  bool isRun = false;
  std::optional<double> curScore;  // the jackpot, once the service has told its age
  Seconds sinceJackpotShown = 0;
};

}  // namespace veska
