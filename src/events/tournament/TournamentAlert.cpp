/*
 * Holds the caller's join callback while the player picks a cap; joining and going back both end
 * in closeAlert, which drops the callback, so it runs at most once per showing.
 */
#include "events/tournament/TournamentAlert.h"

#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/PopupTweens.h"

namespace veska {

TournamentAlert::TournamentAlert(Node root) : Component(root) {
  panel.onClose([this] { closeAlert(); });
  panel.onTouchOutside([this] { closeAlert(); });
  onClick("join", [this] {
    // Taken out before closeAlert, which would otherwise empty it and leave nothing to run.
    const Callback<Money> join = std::exchange(actionJoinRoom, {});
    closeAlert();
    join(curMoneyBetSelected);
  });
}

void TournamentAlert::showAlert(Callback<Money> join) {
  actionJoinRoom = std::move(join);
  curMoneyBetSelected = 0;
  amounts.clear();
  for (const Money cap : myInfo().tournamentBettingArr) {
    // Each toggle lies in a row of its own: the one chosen is the amount selected.
    amounts.add([this, cap](const Node& filled) {
      const Toggle choice = filled;
      choice.set("text", Utilities::GetStringMoneyByLong(cap));
      choice.setOn(cap == curMoneyBetSelected);
      choice.onSelect([this, cap] {
        curMoneyBetSelected = cap;
        // Filling every row again switches the previously chosen toggle off.
        amounts.refill();
      });
    });
  }
  DoOpen(*this, panel);
}

void TournamentAlert::closeAlert() {
  actionJoinRoom = {};
  panel.hide();
}

}  // namespace veska
