// The referee of one game of Phỏm. It knows seats and cards, and counts money in bets.
// Every move is that of the player in turn; one that the rules forbid changes nothing.
#pragma once

#include <map>

#include "standin/rooms/phom/PhomHands.h"

namespace veska::standin {

class PhomGame {
 public:
  static constexpr int kNobody = -1;
  static constexpr int kBurnBets = 4;

  enum class Step { Take, LayDown, Send, Discard, Over };

  struct Hand {
    Cards cards;
    Cards chosen;
    Cards eaten;
    Cards discards;
    std::vector<Cards> laidDown;
    int laidDownOrder = 0;  // the earlier wins a tie

    Combination arranged() const;
    LaidDownRows rows() const;
  };
  struct Eat {
    int victim;
    int oldStarter;
    CardId card;
    CardId moved;  // from the old starter's discards to the victim's; -1 for none
    int bets;
  };
  struct Outcome {
    int seat;
    PhomStatus status;
    int betsOwed;
  };

  // Nine cards by seat; the opener takes the top of the stock as the tenth.
  PhomGame(const std::map<int, Cards>& dealt, Cards stock, int opener);

  const std::map<int, Hand>& hands() const { return players; }
  const Hand& current() const { return players.at(inTurn); }
  int turn() const { return inTurn; }
  Step step() const { return nextStep; }
  int round() const { return static_cast<int>(current().discards.size()) + 1; }
  int starter() const { return roundStarter; }
  // Whose last discard may be eaten.
  int previous() const { return discarder; }
  int after(int seat) const;
  int stockSize() const;

  Cards recommendedEat() const;
  Cards recommendedSends() const;

  std::optional<CardId> draw();
  std::optional<Eat> eat(const Cards& with);
  // Lays down the melds among the cards, and in any case those that hold an eaten card.
  bool layDown(const Cards& selection);
  // Sends those of the cards that fit, and gives them by the seat that took them.
  std::optional<std::map<int, Cards>> send(const Cards& selection);
  bool discard(CardId card);
  bool changeCombo(const Cards& meld);
  void leave(int seat);

  // Once the game is over; the winner comes first.
  std::vector<Outcome> outcomes() const;

 private:
  std::optional<CardId> edible() const;
  void afterTaking();
  void winIfRummy();
  void passTurn();
  int discardsToCome() const;
  std::vector<Outcome> rummyOutcomes() const;

  std::map<int, Hand> players;
  Cards stock;
  int inTurn;
  int roundStarter;
  int discarder = kNobody;
  Step nextStep = Step::Discard;
  int layDowns = 0;
  PhomStatus rummy = PhomStatus::None;  // of the player in turn
  int paysForAll = kNobody;
};

}  // namespace veska::standin
