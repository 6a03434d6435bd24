// A player who opens things and comes back out of them: finds the named buttons in view and, from
// whatever they opened, the way back by the front close, back, exit or leave button.
#pragma once

#include "support/Journey.h"

namespace veska {

class Tour : public Journey {
 public:
  // The named buttons in view under `root`, outside its popups, back to front.
  static QStringList buttonsIn(const Node& root);

  // The popup or screen in front, or else the scene.
  static Node frontView();

  // What is on screen, as far as coming back is concerned: the scene, each view opened over it and each way back in
  // view.
  QStringList whatIsOpen() const;

  // Closes what was opened since `before` was taken, answering a popup that cannot be closed by its
  // offered answer. False when no way back leads there.
  [[nodiscard]] bool comeBack(const QStringList& before);

 private:
  bool answerQuestion();
};

}  // namespace veska
