// The card wheel: free turns, then turns paid in gold, for chips or a phone card.
#pragma once

#include "core/ui/PopupFullManager.h"
#include "minigames/wheels/PrizeWheel.h"

namespace veska {

// Joins a PrizeWheel, a confirmation popup and an error notice under one root, and keeps the slot
// count, gold cost and free turns from one call to the next.
class PopupCardWheelManager : public Component {
 public:
  static constexpr auto kScene = "minigames/wheels/CardWheel.qml";

  explicit PopupCardWheelManager(Node root);

  void Init(Callback<> back) { backClick = std::move(back); }
  void Show();
  // Hides the root and nothing more: a rotation under way runs on, and backClick is not called.
  void Hide() { root.hide(); }

 private:
  bool takeData(const WebReply& data);
  void loadPicture(const QString& path);
  void StartWheelOnClick();
  void confirmGoldTurn();
  void checkTurns(std::optional<Money> agreedCost);
  void chooseSpin(const WebReply& data, std::optional<Money> agreedCost);
  void requestSpin(bool forGold);
  void onSpinReply(const WebReply& reply);
  void showPrize(const GrantedSpin& spin);
  void fail(const QString& reason);
  void setFreeTurns(int turns);
  void showBalances();
  void ShowError(const QString& text);

  // Attached without prizes, so its prize list is empty and the face has to come as a picture
  // through showFace.
  PrizeWheel& wheel = attach<PrizeWheel>("panel/wheel");
  PopupFullManager& confirmation = attach<PopupFullManager>("confirm");
  Label txtChip = part("panel/chips");
  Label txtGold = part("panel/gold");
  Label txtTurn = part("panel/turns");
  Label txtCost = part("panel/cost");
  Node errorBox = part("panel/notice");
  Label txtError = part("panel/noticeText");

  Callback<> backClick;
  TaskHandle errorTimer;
  // cardWheelTarget divides the circle by a slot count, which must lie between 1 and
  // kMostCardSlots: 32 slots get 360 / 32 = 11 degrees each, and the two margins of 5 leave just
  // 1.
  int slotCount = 10;
  Money CostGold = 0;
  int FreeTurn = 0;
  bool IsIdle = true;
};

}  // namespace veska
