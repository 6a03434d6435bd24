/*
 * Shows the pot and the last bet, and offers the moves that suit the state of the betting round.
 * The buttons get their click handlers as they are made, and ShowBtnActions() then switches them
 * for each turn. The panel of larger raises keeps its wanted state in isOpenRaise, which the
 * toggle and the end of the animation both read.
 */
#include "rooms/xito/XTInGameView.h"

#include "core/text/Utilities.h"

namespace veska {
namespace {

constexpr Seconds TIME_MOTION = 0.15;

constexpr std::array<std::pair<const char*, XTAction>, 8> kActionButtons{{
    {"fold", XTAction::Fold},
    {"check", XTAction::Check},
    {"call", XTAction::Raise},
    {"raise", XTAction::Raise},
    {"raiseMulti2", XTAction::RaiseMulti2},
    {"raisePart4", XTAction::RaisePart4},
    {"raisePart2", XTAction::RaisePart2},
    {"raiseAll", XTAction::RaiseAll},
}};

}  // namespace

XTInGameView::XTInGameView(Node root, Callback<XTAction> act) : Component(root), act(std::move(act)) {}

XTInGameView::Actions XTInGameView::findActions() const {
  return {.buttons = part("actions"),
          .call = part("call"),
          .check = part("check"),
          .raise = part("raise"),
          .raisePart4 = part("raisePart4"),
          .moreRaises = part("moreRaises"),
          .raises = part("raises"),
          .turnNotice = part("turnNotice")};
}

void XTInGameView::bindActions(Actions& made) {
  // Each handler holds its own copy of the action, since it runs long after the loop has ended.
  for (const auto& button : kActionButtons) onClick(button.first, [this, action = button.second] { act(action); });
  made.moreRaises.onClick([this] { setRaisePanelOpen(!isOpenRaise); });
}

void XTInGameView::ShowBetGameCurrent(Money pot, Money lastBet) {
  txtBetTotal.setText(Utilities::GetStringMoneyByLong(pot));
  txtBetCurrent.setText(Utilities::GetStringMoneyByLong(lastBet));
  BetGameCurrent.show();
}

void XTInGameView::ShowBtnActions(BetMoment moment, RaiseOptions options) {
  const bool facesBet = moment == BetMoment::AfterBet;
  // This access makes the buttons if they do not exist yet; hiding them or folding the panel goes
  // through ifMade() and does not.
  Actions& made = *actions;
  made.call.show(facesBet);
  made.check.show(!facesBet);
  // On the opening move check is shown and enabled, after a check it stays visible but disabled,
  // and after a bet the call button is shown instead.
  made.check.setEnabled(moment == BetMoment::Opening);
  made.raise.setEnabled(!facesBet);
  made.raisePart4.setEnabled(facesBet || options.part4BeforeBet);
  made.moreRaises.setEnabled(options.panel);
  made.buttons.show();
}

void XTInGameView::setRaisePanelOpen(bool open) {
  // Stored before the early return, so the state is right even when there is no panel to animate.
  isOpenRaise = open;
  // Until the buttons are made, the panel is closed.
  const Actions* made = actions.ifMade();
  if (!made) return;
  const Node panel = made->raises;
  made->turnNotice.show(!open);
  // Shown at once, so that the unfolding can be seen. When closing, the panel stays visible until
  // the animation ends.
  if (open) panel.show();

  const auto unfold = [panel](double share) { panel.set("unfolded", share); };
  // Ends the earlier motion so that two do not write the same value. The next one starts from the
  // share reached: a panel caught at 0.4 while opening folds back from 0.4. Its last step reads
  // isOpenRaise, not the argument, and so follows the latest wish.
  animate(panel).stop();
  animate(panel)
      .value(panel.get("unfolded").toDouble(), open ? 1 : 0, TIME_MOTION, unfold)
      .ease(open ? Ease::OutBack : Ease::InBack)
      .then([this, panel] { panel.show(isOpenRaise); });
}

}  // namespace veska
