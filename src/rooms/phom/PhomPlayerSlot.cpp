/*
 * Lays out the player's hand, raises the cards they tap and shows the buttons their turn allows.
 * Two records work together: combination holds the order and the melds, while the deck's hand zone
 * tells which cards are really there. takeHand and keepHand replace the combination, and
 * AnimateSortHandZone then drops the selection, slides the cards into place and redraws the
 * frames. Taps change selection, from which placeOf derives a card's height.
 */
#include "rooms/phom/PhomPlayerSlot.h"

#include "core/ui/SoundManager.h"

namespace veska {
namespace {

constexpr double kHandStep = 126;
constexpr double PlusSizeX = 3;
constexpr double PlusSizeY = 190;

}  // namespace

PhomPlayerSlot::PhomPlayerSlot(Node root, int position, PhomDeck& deck, Node ButtonsZone)
    : PhomSlot(root, position, deck), ButtonsZone(ButtonsZone) {
  // The deck reports taps on any of its cards, table cards included; PickCard turns away those
  // outside the hand.
  deck.onCardTap({this, &PhomPlayerSlot::onCardTap});
}

void PhomPlayerSlot::Reset() {
  PhomSlot::Reset();
  combination = {};
  selection.clear();
  HideMeldBorders();
  hideButtons();
}

// The hand

void PhomPlayerSlot::takeHand(const Combination& hand) {
  combination = hand;
  AnimateSortHandZone();
}

// Must run after the departed cards have changed zone, since held asks the deck where each card
// is. The arrivals skip that test, as they may still lie elsewhere, and AnimateSortHandZone brings
// them in. If a run of 4-5-6 loses its 6, the 4 and 5 end up in Trashs.
void PhomPlayerSlot::keepHand(const Cards& arrived) {
  const auto held = [this](CardId card) { return holdsInHand(card); };
  Combination kept;
  // A meld that has lost a card is no meld any more: what is left of it is loose.
  const auto keepMeld = [&](const Cards& meld, std::vector<Cards>& melds) {
    if (std::ranges::all_of(meld, held)) return melds.push_back(meld);
    std::ranges::copy_if(meld, std::back_inserter(kept.Trashs), held);
  };
  std::vector<Cards> chosen;
  keepMeld(combination.ChosenMeld, chosen);
  kept.ChosenMeld = chosen.empty() ? Cards() : chosen.front();
  for (const Cards& run : combination.Runs) keepMeld(run, kept.Runs);
  for (const Cards& set : combination.Sets) keepMeld(set, kept.Sets);
  for (const Cards* loose : {&combination.Waits, &combination.Trashs}) {
    std::ranges::copy_if(*loose, std::back_inserter(kept.Trashs), held);
  }
  kept.Trashs.insert(kept.Trashs.end(), arrived.begin(), arrived.end());
  // PickCard accepts only cards listed in All, so it must cover the arrivals too.
  kept.All = kept.GetSortedCards();
  takeHand(kept);
}

void PhomPlayerSlot::AnimateSortHandZone() {
  // Cleared first, so that placeOf gives every card height 0.
  selection.clear();
  HideButton(PhomButton::ChangeCombo);
  deck.put(combination.GetSortedCards(), HandZone, 1);
  for (const CardId card : deck.cardsIn(HandZone)) {
    // put has just wiped the tint, so an eaten card needs it again.
    if (hasEaten(card)) deck.SetMaskColor(card, PhomColor::EatenCardColor);
    animate(deck[card]).moveTo(placeOf(card), kCardMove).ease(Ease::Linear);
  }
  IsAutoPickingCard.stop();
  // An empty job: only its running time matters, during which onCardTap ignores taps.
  IsAutoPickingCard = after(kCardMove, [] {});
  frameMelds(0);
}

Point PhomPlayerSlot::placeOf(CardId card) const {
  const Cards cards = deck.cardsIn(HandZone);
  const auto place = std::ranges::find(cards, card) - cards.begin();
  // Centres the row on x = 0. Four cards stand at -189, -63, 63 and 189; dividing by 2.0 keeps the
  // half step of an even count.
  return {kHandStep * (place - (std::ssize(cards) - 1) / 2.0), holds(selection, card) ? kVerticalStep : 0};
}

void PhomPlayerSlot::frameMelds(double height) {
  HideMeldBorders();
  const std::vector<Cards> melds = combination.melds();
  for (std::size_t order = 0; order < std::min(melds.size(), MeldBorders.size()); ++order) {
    const Cards& meld = melds[order];
    const Node& border = MeldBorders[order];
    // Three cards give a width of 3 × 126 + 3 = 381. The centre lies midway between the first and
    // last card, so a meld's cards must be neighbours in the hand.
    border.setSize({kHandStep * std::ssize(meld) + PlusSizeX, PlusSizeY});
    border.setPosition({(placeOf(meld.front()).x() + placeOf(meld.back()).x()) / 2, height});
    border.show();
  }
}

void PhomPlayerSlot::HideMeldBorders() const {
  for (const Node& border : MeldBorders) border.hide();
}

// The selection

void PhomPlayerSlot::onCardTap(CardId card) {
  IsAutoPickingCard.running() ? logLine("IsAutoPickingCard") : PickCard(card);
}

void PhomPlayerSlot::PickCard(CardId card) {
  SoundManager::PlaySound(SoundManager::SELECT_CARD);
  if (!holds(combination.All, card) || !holdsInHand(card)) return;
  if (std::erase(selection, card) == 0) selection.push_back(card);
  settle(card);

  // The server is sent two cards in the order of the taps, and more in the order of their ids.
  if (selection.size() > 2) std::ranges::sort(selection);
  button(PhomButton::ChangeCombo)
      .show(PhomUtil::IsMeld(selection) && !PhomUtil::IsMeldInCombination(selection, combination));
}

void PhomPlayerSlot::settle(CardId card) {
  // A selected card may have left the hand since; placeOf would count it one place past the end.
  if (deck[card].parent() != HandZone) return;
  animate(deck[card]).stop();
  deck[card].setPosition(placeOf(card));
}

void PhomPlayerSlot::clearSelection() {
  // The list is emptied before the loop starts, so settle already finds each card unselected and
  // lowers it.
  for (const CardId card : std::exchange(selection, {})) settle(card);
  HideButton(PhomButton::ChangeCombo);
  for (const Node& border : MeldBorders) border.setPosition({border.position().x(), 0});
}

void PhomPlayerSlot::pickOnly(const Cards& cards) {
  clearSelection();
  for (const CardId card : cards) PickCard(card);
}

void PhomPlayerSlot::PickRecommendedLaidDownCards() {
  Cards melded;
  for (const Cards& meld : combination.melds()) melded.insert(melded.end(), meld.begin(), meld.end());
  pickOnly(melded);
  // Raises the frames along with their cards; picking moves only the cards.
  frameMelds(kVerticalStep);
}

// The turn

void PhomPlayerSlot::AnimateStartTurn(bool isStartGame, const Cards& recommendedEatenCards) {
  // A turn that ran out of time may have left one of these on show.
  for (const auto stale : {PhomButton::LayDown, PhomButton::SendCard}) HideButton(stale);
  button(PhomButton::Draw).show(!isStartGame);
  button(PhomButton::Discard).show(isStartGame);
  const bool canEat = recommendedEatenCards.size() >= 2;
  if (canEat) pickOnly(recommendedEatenCards);
  button(PhomButton::Meld).show(canEat);
  ButtonsZone.show();
}

void PhomPlayerSlot::AnimateEndTurn() {
  PhomSlot::AnimateEndTurn();
  ButtonsZone.hide();
}

void PhomPlayerSlot::DecideToShowLayDownOrDiscardButton() {
  // The count must match exactly: at any other count, or without a meld, the player gets the
  // discard button.
  const bool laysDown = DiscardedCards.size() == PhomUtil::kDiscardsBeforeLayDown && !combination.melds().empty();
  if (laysDown) PickRecommendedLaidDownCards();
  ShowButton(laysDown ? PhomButton::LayDown : PhomButton::Discard);
}

void PhomPlayerSlot::DecideToShowSendCardOrDiscardButton(const Cards& recommendedSentCards) {
  const bool sends = !recommendedSentCards.empty();
  if (sends) pickOnly(recommendedSentCards);
  button(PhomButton::SendCard).show(sends);
  button(PhomButton::Discard).show(!sends);
}

void PhomPlayerSlot::onClick(PhomButton which, const Handler<>& handler) {
  const auto index = static_cast<std::size_t>(which);
  clicks.at(index) = handler;
  if (const Buttons* made = buttons.ifMade()) made->at(index).onClick(handler);
}

void PhomPlayerSlot::HideButton(PhomButton which) const {
  // ifMade keeps a mere hide from building the buttons, as button would.
  if (const Buttons* made = buttons.ifMade()) made->at(static_cast<int>(which)).hide();
}

void PhomPlayerSlot::hideButtons() const {
  if (const Buttons* made = buttons.ifMade()) {
    for (const Button& each : *made) each.hide();
  }
}

}  // namespace veska
