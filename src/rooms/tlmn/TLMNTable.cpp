/*
 * Moves cards between the two areas of the table and runs two timed captions, the name of a chop
 * and the four-pair countdown. A play enters through SortSendCards, which ends the countdown,
 * shifts the old play back, lays the new one and then looks for a chop. Each caption has its own
 * task handle, so that a newer one can stop the older timer.
 */
#include "rooms/tlmn/TLMNTable.h"

#include "rooms/tlmn/TLMNBasePlayer.h"

namespace veska {
namespace {

constexpr double kSpacing = 46;
constexpr Point kSlideBack{0, 60};
constexpr Seconds kSlideTime = 0.1;
constexpr Seconds kChopNameTime = 3;

}  // namespace

void TLMNTable::SortSendCards(const Cards& cards) {
  fourPairWait.stop();
  waitingFourPairText.hide();
  // This has to come first: the last play moves into the same area next and would be collected
  // with it.
  deck.collectFrom(sentCardBefore);
  for (const Node& card : sentCardObject.children()) {
    card.setParent(sentCardBefore);
    animate(card).moveTo(card.position() + kSlideBack, kSlideTime);
  }

  const int count = static_cast<int>(cards.size());
  // Five cards land at -92 to 92. Four land at -92 to 46, since the middle is a card and not a
  // gap.
  const int middle = count / 2;
  for (int index = 0; index < count; ++index) {
    animate(deck.deal(cards[index], sentCardObject)).moveTo({(index - middle) * kSpacing, 0}, kSlideTime);
  }
  CheckShowCardType(cards);
}

void TLMNTable::turnFaceDown() {
  for (const Node& area : {sentCardObject, sentCardBefore}) {
    for (const Card card : area.children()) card.setFaceUp(false);
  }
}

void TLMNTable::CheckShowCardType(const Cards& cards) {
  constexpr std::array kChops{TLMNCardType::THREE_PAIR_SEQUENCE, TLMNCardType::FOUR_OF_A_KIND,
                              TLMNCardType::FOUR_PAIR_SEQUENCE};
  const auto chop = std::ranges::find(kChops, TLMNUtilities::GetCardType(cards));
  // A timer left from an earlier chop would hide the new name too soon.
  HideCardType.stop();
  cardTypeImage.show(chop != kChops.end());
  if (chop == kChops.end()) return;
  cardTypeImage.set("text", specialHandName(static_cast<int>(chop - kChops.begin())));
  HideCardType = after(kChopNameTime, [this] { cardTypeImage.hide(); });
}

// The exchange hands back the old countdown to be stopped, so two never write to the label in
// turn.
void TLMNTable::SetTimeWaitFourPair(int time) { std::exchange(fourPairWait, start(countFourPairWait(time))).stop(); }

Task TLMNTable::countFourPairWait(int time) {
  waitingFourPairText.show();
  // Zero stays up for a second too: a time of 3 shows for four seconds.
  for (; time >= 0; --time) {
    waitingFourPairText.setText("Chờ cướp lượt...\n" + QString::number(time));
    co_await seconds(1);
  }
  waitingFourPairText.hide();
}

void TLMNTable::clear() {
  stopTasks();
  cardTypeImage.hide();
  waitingFourPairText.hide();
  deck.collectAll();
}

}  // namespace veska
