// The player's own seat at a Phỏm table: the hand with its framed melds, the selection and the buttons.
#pragma once

#include <array>

#include "rooms/phom/PhomSlot.h"

namespace veska {

enum class PhomButton { Draw, Meld, Discard, LayDown, SendCard, ChangeCombo };

class PhomPlayerSlot : public PhomSlot {
 public:
  PhomPlayerSlot(Node root, int position, PhomDeck& deck, Node ButtonsZone);

  void Reset() override;
  void addEatenCard(CardId card) override { EatenCards.push_back(card); }
  bool hasEaten(CardId card) const { return holds(EatenCards, card); }
  bool holdsInHand(CardId card) const { return deck[card].parent() == HandZone; }
  // The own hand is on show already.
  void AnimateShowCombination(const Combination& hand) override { combination = hand; }

  // Shows the hand in the server's order, with nothing selected.
  void takeHand(const Combination& hand);
  // The hand without the cards that have left it, and with those that have come, loose.
  void keepHand(const Cards& arrived);
  // Lowers every card and lays the hand out again.
  void AnimateSortHandZone();
  void HideMeldBorders() const;

  // A card is raised exactly while it is selected.
  const Cards& CurrentSelectedCards() const { return selection; }
  void clearSelection();

  // The opener only discards. Two recommended cards or more offer an eat.
  void AnimateStartTurn(bool isStartGame, const Cards& recommendedEatenCards);
  void AnimateEndTurn() override;
  void DecideToShowLayDownOrDiscardButton();
  void DecideToShowSendCardOrDiscardButton(const Cards& recommendedSentCards);

  // The buttons are made when first shown; a tap is bound to one whether it is made or not.
  const Button& button(PhomButton which) const { return buttons->at(static_cast<int>(which)); }
  void onClick(PhomButton which, const Handler<>& handler);
  void ShowButton(PhomButton which) const { button(which).show(); }
  void HideButton(PhomButton which) const;

 private:
  void onCardTap(CardId card);
  void PickCard(CardId card);
  void pickOnly(const Cards& cards);
  void PickRecommendedLaidDownCards();
  Point placeOf(CardId card) const;
  void settle(CardId card);
  void frameMelds(double height);
  void hideButtons() const;

  using Buttons = std::array<Button, 6>;

  Node ButtonsZone;
  std::array<std::optional<Handler<>>, 6> clicks;
  mutable LaterParts<Buttons> buttons{ButtonsZone.part("turnButtonParts"),
                                      [this] {
                                        const Node& zone = ButtonsZone;
                                        return Buttons{zone.part("draw"),      zone.part("eat"),
                                                       zone.part("discard"),   zone.part("layDown"),
                                                       zone.part("sendCards"), zone.part("change")};
                                      },
                                      [this](Buttons& made) {
                                        for (std::size_t each = 0; each < made.size(); ++each) {
                                          if (clicks[each]) made[each].onClick(*clicks[each]);
                                        }
                                      }};
  std::vector<Node> MeldBorders = part("meldBorders").children();

  Combination combination;
  Cards selection;
  TaskHandle IsAutoPickingCard;  // runs while the cards slide, when a tap would hit the wrong one
};

}  // namespace veska
