// The seats of a Phỏm table: what they share, and an opponent's. A seat only shows; the room drives it.
#pragma once

#include "rooms/common/BasePlayerView.h"
#include "rooms/phom/PhomDeck.h"
#include "rooms/phom/PhomUtil.h"

namespace veska {

class PhomSlot : public BasePlayerView {
 public:
  static constexpr Seconds END_GAME_WAIT_TIME = 10;

  PhomSlot(Node root, int position, PhomDeck& deck) : BasePlayerView(root, position), deck(deck) {}

  bool IsActive() const { return isTaken(); }
  // Frees the seat at once: a player who has left answers to nothing at it, a result, a tap or a throw.
  void AnimateExit();
  // Takes back the seat's cards and forgets its game.
  virtual void Reset();

  // The timer only shows the time: the server acts when it runs out.
  void CountDownTime(Seconds turnTime);
  virtual void AnimateEndTurn() { stopTimer(); }
  void markRoundStarter(bool starts) const { RoundStarterImage.show(starts); }
  void AnimateDrawCard() { deck.flyCardBackTo(avatar().worldPosition()); }

  void addDiscard(CardId card);
  void removeDiscard(CardId card);
  void AnimateSortDiscardZone();
  std::optional<CardId> lastDiscard() const;
  virtual void addEatenCard(CardId card) = 0;
  void AnimateSortLayDownZones(const LaidDownRows& rows);

  // The chips label shows the final balance, when there is one to show.
  void AnimateMinusMoney(Money changedMoney, std::optional<Money> finalMoney);
  void AnimatePlusMoney(Money changedMoney, std::optional<Money> finalMoney);
  // The notes of an eat: which of the eater's it is, or that it is the costly one of the last round ("chốt").
  void AnimateShowBeLaidOffRound(int laidOffRound, int gameRound);
  void AnimateShowLaidOffRound(int laidOffRound, int gameRound);
  // A result takes the note's place.
  void clearNote();

  // The hand as the game ended.
  virtual void AnimateShowCombination(const Combination& hand) = 0;
  void AnimateShowEndGameStatus(PhomStatus status);
  void AnimateShowScore(int score);

 protected:
  static constexpr double kRowStep = 0.025 * kCanvas.width();
  static constexpr double kVerticalStep = 0.065 * kCanvas.height();
  static constexpr Seconds kCardMove = 0.1;

  // Slides the cards of a zone into a line.
  void lineUp(const Node& zone, Point first, Point step);
  void centreRow(const Node& zone);
  // The seats at the bottom and the top; those at the sides have less width.
  bool hasWideZones() const { return ClientPos % 2 == 0; }

  PhomDeck& deck;
  Node HandZone = part("hand");
  Cards DiscardedCards;
  Cards EatenCards;

 private:
  void collectCards();
  void floatMoney(const QString& text, const QColor& colour, std::optional<Money> finalMoney);
  void showNote(const QString& note);
  void hideEndGame();

  Node DiscardZone = part("discards");
  Node UpperLayDownZone = part("upperRow");
  Node LowerLayDownZone = part("lowerRow");
  Node RoundStarterImage = part("roundStarter");
  Label StatusText = part("note");
  Label Score = part("score");
  Node EndGameImage = part("rank");
  Node EndGameSpecial = part("special");
  QColor timerColour;  // the ring's own, read when it first runs

  TaskHandle noteLife;
  TaskHandle endGameLife;
};

class PhomEnemySlot : public PhomSlot {
 public:
  using PhomSlot::PhomSlot;

  void addEatenCard(CardId card) override;
  void AnimateShowCombination(const Combination& hand) override;
};

}  // namespace veska
