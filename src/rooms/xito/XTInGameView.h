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
  void hideBtnActions() {
    if (const Actions* made = actions.ifMade()) made->buttons.hide();
  }
  void HideRaiseParent() { setRaisePanelOpen(false); }

 private:
  // The player's buttons, made the first time that the turn comes.
  struct Actions {
    Node buttons;
    Button call, check, raise, raisePart4, moreRaises;
    Node raises;      // the panel of larger raises
    Node turnNotice;  // lies where the panel opens
  };

  Actions findActions() const;
  void bindActions(Actions& made);
  void setRaisePanelOpen(bool open);

  Callback<XTAction> act;

  Node BetGameCurrent = part("pot");
  Label txtBetTotal = part("potTotal");
  Label txtBetCurrent = part("lastBet");

  LaterParts<Actions> actions{part("actionButtons"), [this] { return findActions(); },
                              [this](Actions& made) { bindActions(made); }};
  bool isOpenRaise = false;
};

}  // namespace veska
