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

XTInGameView::XTInGameView(Node root, Callback<XTAction> act) : Component(root) {
  for (const auto& button : kActionButtons) onClick(button.first, [act, action = button.second] { act(action); });
  btnRaiseParent.onClick([this] { setRaisePanelOpen(!isOpenRaise); });
}

void XTInGameView::ShowBetGameCurrent(Money pot, Money lastBet) {
  txtBetTotal.setText(Utilities::GetStringMoneyByLong(pot));
  txtBetCurrent.setText(Utilities::GetStringMoneyByLong(lastBet));
  BetGameCurrent.show();
}

void XTInGameView::ShowBtnActions(BetMoment moment, RaiseOptions options) {
  const bool facesBet = moment == BetMoment::AfterBet;
  btnCall.show(facesBet);
  btnCheck.show(!facesBet);
  btnCheck.setEnabled(moment == BetMoment::Opening);
  btnRaise.setEnabled(!facesBet);
  btnRaisePart4.setEnabled(facesBet || options.part4BeforeBet);
  btnRaiseParent.setEnabled(options.panel);
  actions.show();
}

void XTInGameView::setRaisePanelOpen(bool open) {
  isOpenRaise = open;
  BtnInfo.show(!open);
  if (open) trsfPanelRaises.show();

  const auto unfold = [this](double share) { trsfPanelRaises.set("unfolded", share); };
  animate(trsfPanelRaises).stop();
  animate(trsfPanelRaises)
      .value(trsfPanelRaises.get("unfolded").toDouble(), open ? 1 : 0, TIME_MOTION, unfold)
      .ease(open ? Ease::OutBack : Ease::InBack)
      .then([this] { trsfPanelRaises.show(isOpenRaise); });
}

}  // namespace veska
