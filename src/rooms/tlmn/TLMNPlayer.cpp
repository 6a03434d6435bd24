/*
 * Runs the player's own seat: it lays out the hand, lifts the selected cards and shows the buttons
 * of a turn. HandSelection decides what is held and selected; after a change to it, SortCards
 * brings the positions and the unselect button into line. The dealt cards are placed hidden at
 * first and appear as receiveCard reports them.
 */
#include "rooms/tlmn/TLMNPlayer.h"

#include "core/ui/SoundManager.h"

namespace veska {
namespace {

constexpr double kHandScale = 1.5;
constexpr double kHandSpacing = 100;
constexpr double kLifted = 27.1;
constexpr double kResting = -2.9;
constexpr Seconds kSlideTime = 0.1;
// The clock ticks aloud while the timer shows more than this.
constexpr double kTickingAbove = 0.7;

}  // namespace

TLMNPlayer::TLMNPlayer(Node root, int position, Deck& deck, TLMNTurn& turn, const Node& controls)
    : TLMNBasePlayer(root, position, deck, turn),
      cardGroup(controls.part("hand")),
      buttonsGroup(controls.part("turnButtons")),
      passBtn(controls.part("pass")),
      quickUnselectBtn(controls.part("unselect")) {}

// Unlike most tables, Tiến lên dresses the own seat in the border the player has chosen, not the record's.
void TLMNPlayer::ShowPlayer(const BaseUserInfo& user, const UserVariableRecord& variables) {
  BaseUserInfo me = user;
  me.Bor_Avatar = myInfo().MY_BOR_AVATAR == -1 ? "-1" : myInfo().BorderAvatarName;
  TLMNBasePlayer::ShowPlayer(me, variables);
}

void TLMNPlayer::CountDownTime() {
  TLMNBasePlayer::CountDownTime();
  // Whoever opens a round has nothing to pass on. The room must therefore update isNewRound before
  // it starts the countdown.
  showButtons(!turn.isNewRound);
  // The base call has just created this timer, so the step handler can only be attached after it.
  // The running check keeps each step from starting another tick.
  turnTimer.onStep([this] {
    if (timer().fill() > kTickingAbove && !counting.running()) counting = start(tick());
  });
}

Task TLMNPlayer::tick() {
  SoundManager::PlaySound(SoundManager::COUNT_DOWN);
  co_await seconds(1);
  SoundManager::PlaySound(SoundManager::COUNT_DOWN);
}

void TLMNPlayer::StopCountDownTime() {
  TLMNBasePlayer::StopCountDownTime();
  // Stopping the sound alone would not do: a tick waiting out its second would play it again.
  counting.stop();
  SoundManager::StopSound(SoundManager::COUNT_DOWN);
  hideButtons();
}

void TLMNPlayer::showButtons(bool withPass) {
  passBtn.show(withPass);
  showButtons();
}

void TLMNPlayer::takeHand(const Cards& cards) {
  hand = HandSelection(cards);
  for (const CardId card : hand.cards()) deck.deal(card, cardGroup, kHandScale).hide();
  SortCards(true);
}

Point TLMNPlayer::dealTarget(int index) const { return cardGroup.worldPosition() + placeOf(index); }

void TLMNPlayer::receiveCard(int index) {
  // A card may have been played while the deal was still flying, so all that are due show.
  const Cards& cards = hand.cards();
  // Showing a card twice does no harm, so a call with the last index reveals the whole hand at any
  // time.
  for (int due = 0; due <= index && due < std::ssize(cards); ++due) deck[cards[due]].show();
}

std::optional<CardId> TLMNPlayer::cardAt(Point worldPosition) const {
  const Cards& cards = hand.cards();
  const auto card =
      std::find_if(cards.rbegin(), cards.rend(), [&](CardId id) { return deck[id].contains(worldPosition); });
  return card != cards.rend() ? std::optional(*card) : std::nullopt;
}

void TLMNPlayer::PickCard(CardId card) {
  if (!hand.PickCard(card, turn)) return;
  SoundManager::PlaySound(SoundManager::SELECT_CARD);
  SortCards(true);
}

void TLMNPlayer::UnselectAllCards() {
  SoundManager::PlaySound(SoundManager::SELECT_CARD);
  hand.UnselectAllCards();
  SortCards(true);
}

void TLMNPlayer::SendCard(const Cards& cards) {
  // The played cards must leave the hand first; SortCards then moves only the remaining ones and
  // leaves the others to the table.
  hand.remove(cards);
  SortCards(false);
}

void TLMNPlayer::Reset() {
  TLMNBasePlayer::Reset();
  hand = {};
  quickUnselectBtn.hide();
}

Point TLMNPlayer::placeOf(int index) const {
  const Cards& cards = hand.cards();
  const bool lifted = index < std::ssize(cards) && hand.isSelected(cards[index]);
  // Thirteen cards span -600 to 600, twelve span -600 to 500. The signed size matters, as index -
  // middle is negative on the left.
  const auto middle = std::ssize(cards) / 2;  // stands at the centre; an even hand reaches further left
  return {static_cast<double>(index - middle) * kHandSpacing, lifted ? kLifted : kResting};
}

void TLMNPlayer::SortCards(bool dontTween) {
  for (int index = 0; const CardId id : hand.cards()) {
    const Point place = placeOf(index++);
    // A slide still under way would otherwise carry the card on to its former place.
    animate(deck[id]).stop();
    if (dontTween) {
      deck[id].setPosition(place);
    } else {
      animate(deck[id]).moveTo(place, kSlideTime).ease(Ease::Linear);
    }
  }
  quickUnselectBtn.show(!hand.currentSelectCards().empty());
}

}  // namespace veska
