/*
 * Draws one seat of the table: its card zones, turn ring, money text, notes and final result. The
 * room calls these methods as replies arrive; they move cards through the shared deck into the
 * seat's zones and then place them there. DiscardedCards is the seat's own record of its pile, and
 * the pile on the table is laid anew from it after a change. Notes and results vanish by
 * themselves through two task handles, which are stopped before a new wait begins.
 */
#include "rooms/phom/PhomSlot.h"

#include "core/text/Utilities.h"

namespace veska {
namespace {

constexpr double kTimerFull = 0.9;
constexpr double kTimerEmpty = 0.1;
constexpr QColor kGainColour(255, 235, 4);
constexpr QColor kLossColour(128, 128, 128);
constexpr Point kMoneyRise{0, 60};
constexpr Seconds MELD_WAIT_TIME = 3;
constexpr double kOwnRankScale = 1.52;
constexpr double kEnemyRankScale = 1.22;

// Red climbs to full while green and blue shrink to nothing: share 0 gives the colour itself,
// share 1 pure red, and a green of 0.8 at share 0.25 becomes 0.6.
QColor towardsRed(const QColor& from, double share) {
  const auto part = [](double value) { return static_cast<float>(value); };
  return QColor::fromRgbF(part(std::lerp(from.redF(), 1, share)), part(from.greenF() * (1 - share)),
                          part(from.blueF() * (1 - share)));
}

// Empty for a plain win or loss.
QString bannerOf(PhomStatus status) {
  switch (status) {
    case PhomStatus::BURN: return "CHÁY";
    case PhomStatus::LOSE_FOR_ALL: return "ĐỀN LÀNG";
    case PhomStatus::WIN_BY_9_MELD_CARDS: return "Ù";
    case PhomStatus::WIN_BY_9_TRASH_CARDS: return "Ù KHAN";
    case PhomStatus::WIN_BY_10_MELD_CARDS:
    case PhomStatus::WIN_BY_10_TRASH_CARDS: return "Ù 10 LÁ";
    default: return {};
  }
}

}  // namespace

void PhomSlot::AnimateExit() {
  HidePlayer();
  markRoundStarter(false);
  collectCards();
  hideEndGame();
  noteLife.stop();
  StatusText.setText({});
}

void PhomSlot::Reset() {
  collectCards();
  DiscardedCards.clear();
  EatenCards.clear();
  markRoundStarter(false);
  hideEndGame();
}

void PhomSlot::collectCards() {
  for (const Node& zone : {HandZone, DiscardZone, UpperLayDownZone, LowerLayDownZone}) deck.gatherFrom(zone);
}

void PhomSlot::CountDownTime(Seconds turnTime) {
  if (turnTime <= 0) return stopTimer();
  // Read once, because after a first run the ring carries a tint; the next line puts the true
  // colour back before each run.
  if (!timerColour.isValid()) timerColour = timer().get("colour").value<QColor>();
  timer().set("colour", timerColour);
  startTimer(kTimerFull, kTimerEmpty, turnTime)
      .ease(Ease::Linear)
      .onStep([this] {
        // The fill runs from 0.9 down to 0.1, so a fill of 0.5 gives (0.9 - 0.5) / 0.8 = 0.5, half
        // the time spent.
        const double spent = (kTimerFull - timer().fill()) / (kTimerFull - kTimerEmpty);
        timer().set("colour", towardsRed(timerColour, std::clamp(spent, 0.0, 1.0)));
      })
      .then([this] { stopTimer(); });
}

// Cards

void PhomSlot::addDiscard(CardId card) {
  // Erasing first keeps a card from standing twice and makes it the newest, which lastDiscard
  // relies on: 5, 9 and then 5 again gives 9, 5.
  std::erase(DiscardedCards, card);
  DiscardedCards.push_back(card);
  AnimateSortDiscardZone();
}

void PhomSlot::removeDiscard(CardId card) {
  std::erase(DiscardedCards, card);
  AnimateSortDiscardZone();
}

void PhomSlot::AnimateSortDiscardZone() {
  deck.put(DiscardedCards, DiscardZone, PhomDeck::kTableScale, PhomColor::DiscardedCardColor);
  for (int place = 0; const CardId card : DiscardedCards) deck[card].setPosition({kRowStep * place++, 0});
}

std::optional<CardId> PhomSlot::lastDiscard() const {
  return DiscardedCards.empty() ? std::nullopt : std::optional(DiscardedCards.back());
}

void PhomSlot::AnimateSortLayDownZones(const LaidDownRows& rows) {
  deck.put(rows.upper, UpperLayDownZone, PhomDeck::kTableScale);
  deck.put(rows.lower, LowerLayDownZone, PhomDeck::kTableScale);
  for (const Node& zone : {UpperLayDownZone, LowerLayDownZone}) {
    hasWideZones() ? centreRow(zone) : lineUp(zone, {0, 0}, {kRowStep, 0});
  }
}

void PhomSlot::lineUp(const Node& zone, Point first, Point step) {
  for (int place = 0; const Node& card : zone.children()) {
    animate(card).moveTo(first + step * place++, kCardMove).ease(Ease::Linear);
  }
}

void PhomSlot::centreRow(const Node& zone) {
  // Half the row lies on each side of the zone's origin: four cards start at -1.5 steps and end at
  // +1.5.
  lineUp(zone, {-kRowStep * (std::ssize(zone.children()) - 1) / 2, 0}, {kRowStep, 0});
}

// Money and results

void PhomSlot::AnimateMinusMoney(Money changedMoney, std::optional<Money> finalMoney) {
  // The amount may come with or without its sign: 500 and -500 both show as "-500".
  floatMoney('-' + QString::number(changedMoney).remove('-'), kLossColour, finalMoney);
}

void PhomSlot::AnimatePlusMoney(Money changedMoney, std::optional<Money> finalMoney) {
  floatMoney((changedMoney < 0 ? "" : "+") + QString::number(changedMoney), kGainColour, finalMoney);
}

// The player's stored balance is left to the server's own push.
void PhomSlot::floatMoney(const QString& text, const QColor& colour, std::optional<Money> finalMoney) {
  // Without a final balance the chips label stays as it is.
  if (finalMoney) isOwn() ? txtChip().setText(Utilities::GetStringMoneyByLong(*finalMoney)) : UpdateChip(*finalMoney);
  clearMoneyChange();
  moneyText().setColour(colour);
  moneyText().setText(text);
  animate(moneyText()).moveTo(moneyTextRest() + kMoneyRise, MELD_WAIT_TIME).then([this] { clearMoneyChange(); });
}

void PhomSlot::AnimateShowBeLaidOffRound(int laidOffRound, int gameRound) {
  showNote(gameRound == PhomUtil::kLastRound ? "Bị ăn chốt" : "Bị ăn lần " + QString::number(laidOffRound));
}

void PhomSlot::AnimateShowLaidOffRound(int laidOffRound, int gameRound) {
  showNote(gameRound == PhomUtil::kLastRound ? "Ăn chôt" : "Ăn lần " + QString::number(laidOffRound));
}

void PhomSlot::showNote(const QString& note) {
  StatusText.setText(note);
  // Without this stop, the wait of an earlier note would blank the new one too soon: a note shown
  // two seconds after another would last one second instead of three.
  noteLife.stop();
  noteLife = after(MELD_WAIT_TIME, [this] { StatusText.setText({}); });
}

void PhomSlot::clearNote() {
  noteLife.stop();
  StatusText.setText({});
}

void PhomSlot::AnimateShowEndGameStatus(PhomStatus status) {
  // Relies on the four ranks being the last values of PhomStatus, in order: RANK_3 gives picture
  // 3. A plain win or loss shows neither picture nor banner.
  if (status >= PhomStatus::RANK_1) {
    EndGameImage.set("rank", static_cast<int>(status) - static_cast<int>(PhomStatus::RANK_1) + 1);
    EndGameImage.setScale(isOwn() ? kOwnRankScale : kEnemyRankScale);
    EndGameImage.show();
  } else if (const QString banner = bannerOf(status); !banner.isEmpty()) {
    EndGameSpecial.set("text", banner);
    EndGameSpecial.show();
  }
  // The wait starts even when nothing was shown above, since hideEndGame also clears the score
  // that may follow.
  endGameLife.stop();
  endGameLife = after(END_GAME_WAIT_TIME, [this] { hideEndGame(); });
}

void PhomSlot::AnimateShowScore(int score) { Score.setText(QString::number(score) + " điểm"); }

void PhomSlot::hideEndGame() {
  endGameLife.stop();
  EndGameImage.hide();
  EndGameSpecial.hide();
  Score.setText({});
}

// An opponent's hand is unknown during play, so the eaten cards stand in its place until they are laid down.
void PhomEnemySlot::addEatenCard(CardId card) {
  deck.put({card}, HandZone, PhomDeck::kTableScale, PhomColor::EatenCardColor);
  lineUp(HandZone, {0, 0}, hasWideZones() ? Point(kRowStep, 0) : Point(0, -kVerticalStep));
}

void PhomEnemySlot::AnimateShowCombination(const Combination& hand) {
  deck.put(hand.GetSortedCards(), HandZone, PhomDeck::kTableScale);
  if (hasWideZones()) return centreRow(HandZone);
  constexpr double kStep = kVerticalStep * PhomDeck::kTableScale;
  // Whole division: nine cards run from 4 steps above the centre to 4 below, ten from 5 above to 4
  // below.
  const auto above = std::ssize(HandZone.children()) / 2;
  lineUp(HandZone, {0, kStep * above}, {0, -kStep});
}

}  // namespace veska
