// One seat at a stud table. It adds the last move, the ticking turn ring and the name of the hand.
#pragma once

#include "rooms/common/BasePlayerView.h"
#include "rooms/xito/XTDataHelper.h"

namespace veska {

class XTPlayerView : public BasePlayerView {
 public:
  using BasePlayerView::BasePlayerView;

  void HidePlayer() override;
  void ShowChipResult(Money change);

  void ShowAction(XTAction action);
  void ShowActionLieng(XTAction action);
  void HideAction() { imgAction.hide(); }

  void ShowValueHandCards(XTType type);
  void ShowResultPointLieng(const QString& label);
  void hideHandName();

  // The ring runs a second longer than the turn, and ticks towards its end.
  void ShowCountDown(int turnSeconds);
  void OnCompleteCountDown();

 private:
  Task tickDown(Seconds total);

  Node imgAction = part("action");
  Label txtAction = part("action/text");
  Node imgValueHandCards = part("handType");
  Label txtResultPoint = part("points");
  TaskHandle ticking;
};

}  // namespace veska
