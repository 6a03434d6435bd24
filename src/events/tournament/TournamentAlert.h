// Asks for the largest bet of a money-won tournament table, from the caps that the waiting room offers.
#pragma once

#include "engine/Component.h"

namespace veska {

class TournamentAlert : public Component {
 public:
  explicit TournamentAlert(Node root);

  // Runs `join` with the chosen cap, 0 when none was chosen, unless the player goes back.
  void showAlert(Callback<Money> join);

 private:
  void closeAlert();

  Popup panel{root};
  List amounts = part("amounts");
  Callback<Money> actionJoinRoom;
  Money curMoneyBetSelected = 0;
};

}  // namespace veska
