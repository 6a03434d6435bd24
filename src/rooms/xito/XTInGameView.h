// The pot and the betting buttons of a stud table, with the panel of larger raises.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"
#include "rooms/xito/ConstXT.h"

namespace veska {

// How the betting round stands when the turn comes. Only its very first move may be a check.
enum class BetMoment { Opening, AfterCheck, AfterBet };

// Where the two games differ in what they offer.
struct RaiseOptions {
  bool panel = true;            // the larger raises
  bool part4BeforeBet = false;  // after a bet it is always offered
};

class XTInGameView : public Component {
 public:
  XTInGameView(Node root, Callback<XTAction> act);

  void ShowBetGameCurrent(Money pot, Money lastBet);
  void HideBetGameCurrent() { BetGameCurrent.hide(); }

  void ShowBtnActions(BetMoment moment, RaiseOptions options);
  void hideBtnActions() { actions.hide(); }
  void HideRaiseParent() { setRaisePanelOpen(false); }

 private:
  void setRaisePanelOpen(bool open);

  Node BetGameCurrent = part("pot");
  Label txtBetTotal = part("potTotal");
  Label txtBetCurrent = part("lastBet");

  Node actions = part("actions");
  Button btnCall = part("call");
  Button btnCheck = part("check");
  Button btnRaise = part("raise");
  Button btnRaisePart4 = part("raisePart4");
  Button btnRaiseParent = part("moreRaises");
  Node trsfPanelRaises = part("raises");
  Node BtnInfo = part("turnNotice");  // lies where the panel opens
  bool isOpenRaise = false;
};

}  // namespace veska
