// The smash ("đập") panel: one pig, its hammer, and the ways to go on.
#pragma once

#include "engine/Component.h"
#include "minigames/piggy/PigRecords.h"

namespace veska {

class DapHeoController : public Component {
 public:
  struct Actions {
    Callback<Pig> smashed;  // the hammer has come down
    Callback<Pig> getHammers;
    Callback<> closeGift;
  };

  DapHeoController(Node root, Actions actions);

  // The first swing begins at once.
  void open(Pig pig, int hammers);
  // A swing that has not landed is dropped, and costs nothing.
  void close() { root.hide(); }
  bool shows(Pig pig) const { return root.active() && MyId == pig; }

  void showPig() { Heo.show(); }
  // After a smash that has paid.
  void CapNhatSoBua(int hammers);
  // Waits for the player's tap, with a whole pig.
  void standBy(int hammers);
  // Smashes the next pig.
  void DapTiep();

 private:
  Task smash(Seconds wait);
  void burst();
  void setTurns(int hammers);

  Actions actions;
  Node Heo = part("pig");
  Node Bua = part("hammer");
  Node NoHeo = part("burst");
  Label TxtTurn = part("hammers");
  Button BtnDapTiep = part("again");
  Node imgHetBua = part("outOfHammers");
  Button BuyTurn = part("moreHammers");

  TaskHandle swinging;
  Pig MyId = Pig::Iron;
  int MyTurn = 0;
};

}  // namespace veska
