// Stages a race whose order the server has decided: random speeds, with the winning pair the fastest.
// Distances are in world units. Hiding the view ends whatever the race still waits for.
#pragma once

#include "minigames/horses/HorseRecords.h"
#include "minigames/horses/PanelReady.h"
#include "minigames/horses/ScrollingBackground.h"

namespace veska {

class HorseController : public Component {
 public:
  HorseController(Node root, PanelReady& panelReady);

  void Run(const FinishingOrder& horsewin);
  // Stops the horses, the background and the end effect, and hides the view.
  void EndRace();

 private:
  struct Horse {
    Node horse;
    double startPositionX = horse.position().x();
    int rank = 0;
    double TargetPoint = 4;  // its finish rules apply from here
  };

  void onUpdate(Seconds elapsed) override;
  void setRunning(bool running);
  void step(const Horse& horse, Seconds elapsed);
  double drawSpeed(const Horse& horse, double x) const;
  // False when the horse has to wait at the line.
  bool applyFinishRules(const Horse& horse, double x);
  void showTargetLine();
  void ShowResultEndRace();

  PanelReady& panelReady;
  ScrollingBackground& background;
  Node targetLine = part("targetLine");
  Node particleEndRace = part("confetti");
  std::vector<Horse> lstHorse;
  QString winningSlot;
  int countHorseComplete = 0;
  bool isRun = false;
  bool timeInscreaseSpeed = false;
};

}  // namespace veska
