// A careless player with a seeded draw: taps on whatever can be tapped, drags, back keys and typing,
// from the home screen on, against a stand-in that may spoil its replies. A run of it must end with
// the client whole: no fault logged, no hang, and a way back home or to the login screen.
#pragma once

#include <random>
#include <set>
#include <vector>

#include "support/Journey.h"

namespace veska {

class RandomPlay : public Journey {
 public:
  // A player's name and words that hold markup, which every screen must show as it stands.
  static constexpr auto kMarkedUpName = "<i>Minh</i><img src=\"/markup.png\">";
  static constexpr auto kMarkedUpWords = "<b>chào</b><img src='/markup.png'>";

  // The short form inside ./test; VESKA_LONG=1 asks for the long one.
  static bool longForm();
  static unsigned sized(unsigned shortForm, unsigned longForm) { return RandomPlay::longForm() ? longForm : shortForm; }
  // The seeds that VESKA_SEEDS names, as a list and ranges such as "3,101-127", or 1 to `count` without it.
  static std::vector<unsigned> seeds(unsigned count);
  static std::vector<unsigned> seedsFrom(const QString& text, unsigned count);

  RandomPlay();

  // One tap, drag, back key, typing or pause. Gets back in when the player has left or was sent to login.
  void randomStep();
  // Spoiling stops: the player gets home or to the login screen by back keys and waiting alone, with no
  // overlay left on.
  void expectNotTrapped();
  // No visible text shows a player's markup as markup.
  void expectMarkupShownLiterally();

  std::mt19937 random;
  int steps = 0;
  std::set<QString> scenesSeen;

 private:
  int draw(int below) { return std::uniform_int_distribution(0, below - 1)(random); }
  Point anywhere();
  void tapSomething();
  void typeSomething();
  void leaveSomething(bool yesFirst);
  // An empty or non-JSON reply, alone in a step, changes no balance and shows no success.
  void checkLoneBrokenReply(Money chipsBefore, bool successBefore, int spoiledBefore, qsizetype requestsBefore,
                            qint64 gameBytesBefore, int heldBefore);
};

}  // namespace veska
