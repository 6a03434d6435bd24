/*
 * Runs a spin from the stake check to the payout text. The request goes out through settle, and a
 * paid reply starts the five reels together with two timers, one that swaps the resting cards
 * under the moving strips and one that shows the winnings. isRun is held from the request until
 * the last reel stops or the spin turns out unpaid, and blocks both a second spin and closing the
 * window. Apart from the spins, the jackpot is counted up locally from the age that the service
 * reports once on opening.
 */
#include "minigames/slot/SlotController.h"

#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/web/API.h"
#include "engine/Random.h"

namespace veska {
namespace {

constexpr std::array kDefaultHand{47, 48, 49, 50, 51};
constexpr int kJackpotPerSecond = 100;
// The jackpot gains more than a frame rate's worth a second: a new figure on every frame would redraw the
// window on every frame while the machine is open, which took two cores where the drawing is done in software.
constexpr Seconds kJackpotRefresh = 0.25;
constexpr Point kOneUnitDown{0, -kWorldUnit};
constexpr Seconds kLeverTime = 0.3;
constexpr Seconds kReelStagger = 0.1;
constexpr Seconds kReelTime = 2.5;
// Counted from the reply.
constexpr Seconds kCardsChangeAt = 1.5;
// The delays depend on each other. Reel 4 starts at 0.4 s and the first reel stops at 2.5 s, so at
// 1.5 s all strips cover their resting cards and the swap is unseen. The last reel stops at 2.9 s,
// just before the outcome, and an automatic spin follows at 3.9 s, after it.
constexpr Seconds kOutcomeAt = 3;
constexpr Seconds kWinRiseTime = 0.5;
constexpr Seconds kAutoSpinPause = 1;

// Empty unless the reply holds a card for every reel.
Cards handOf(const WebReply& reply) {
  Cards cards;
  for (const JSONNode card : reply["cards"]) cards.push_back(card.toInt().value_or(-1));
  return cards.size() == kDefaultHand.size() && std::ranges::all_of(cards, isCardId) ? cards : Cards();
}

QString signedAmount(Money chips) {
  // The lowest Money value has no positive counterpart, so it is raised by one before std::abs
  // could overflow.
  const Money magnitude = std::abs(std::max(chips, -std::numeric_limits<Money>::max()));
  return (chips > 0 ? '+' : '-') + Utilities::GetStringMoneyByLongBigSmall(magnitude);
}

}  // namespace

void SlotItem::refillStrip() const {
  for (const Node& view : lstCardAnimation) view.set("cardId", Random::range(0, kDeckSize));
  // The strip appears on top of the resting card, so its first view must show the same card or the
  // reel would jump as it starts.
  lstCardAnimation.front().set("cardId", card.get("cardId"));
}

Task SlotItem::runAnimationSlot(int index, CardId lastCard) {
  lstCardAnimation.back().set("cardId", lastCard);
  co_await seconds(kReelStagger * index);
  // The strip moves by the distance that brings its last view to where the first one was: with
  // views from 0 to 900 along one axis it moves by -900. It therefore stops with lastCard in the
  // resting place.
  const Point end = lstCardAnimation.front().position() - lstCardAnimation.back().position();
  cardAnimation.show();
  animate(cardAnimation).moveTo(end, kReelTime).ease(Ease::InOutExpo);
  co_await seconds(kReelTime);
  animate(cardAnimation).stop();
  cardAnimation.hide();
  cardAnimation.setPosition({0, 0});
}

SlotController::SlotController(Node root) : Component(root) {
  for (const CardId card : kDefaultHand) {
    lstCardSlot.push_back(&attach<SlotItem>("reel" + QString::number(lstCardSlot.size())));
    lstCardSlot.back()->showCard(card);
  }
  BtnSpin.onClick([this] { Spin(); });
  Popup(root).onClose([this] { CloseSpin(); });
  onClick("openGuide", [this] { PopupGuide.show(); });
  PopupGuide.hideOnClose();
}

void SlotController::Show() {
  Popup(root).open();
  API::Instance().RequestInitSlot({this, &SlotController::SetInitSlotMachine});
}

void SlotController::SetInitSlotMachine(const QString& text) {
  const WebReply reply(text);
  const auto now = reply["now"].toLong(), lastWon = reply["last_vorlix"].toLong();
  // Only an age beyond counting is left out: a last win "later" than now counts up from below nothing.
  std::int64_t age = 0;
  if (!now || !lastWon || __builtin_sub_overflow(*now, *lastWon, &age)) return;
  // The times are in milliseconds: an age of 65,400 gives 65 whole seconds and a jackpot of 6,500.
  // Dividing before multiplying also keeps the product within 64 bits for the largest age.
  const std::int64_t wholeSeconds = age / 1000;
  curScore = static_cast<double>(wholeSeconds * kJackpotPerSecond);
  showJackpot(*curScore);
}

void SlotController::onUpdate(Seconds elapsed) {
  if (!curScore) return;
  *curScore += kJackpotPerSecond * elapsed;
  sinceJackpotShown += elapsed;
  if (sinceJackpotShown >= kJackpotRefresh) showJackpot(*curScore);
}

void SlotController::showJackpot(double jackpot) {
  sinceJackpotShown = 0;
  // Format 'f' keeps large figures out of exponent notation, and truncating first keeps 99.6 from
  // being rounded up to 100.
  txtNohu.setText(QString::number(std::trunc(jackpot), 'f', 0));
}

void SlotController::Spin() {
  if (isRun) return;
  if (myInfo().CHIP() < stakes.ChoosingBetMoney()) {
    return AlertController::api().showAlert("Bạn Không Đủ Tiền Để Quay Tiếp!!!");
  }

  BtnSpin.setPosition(spinButtonRest);
  animate(BtnSpin).moveTo(spinButtonRest + kOneUnitDown, kLeverTime).ease(Ease::InOutExpo).yoyo(2);
  for (const Node& shown : {imgDown, Node(txtResult), Node(txtWinMoney)}) shown.hide();
  isRun = true;
  for (const SlotItem* reel : lstCardSlot) reel->refillStrip();

  const auto balancesOfWholeHand = [](const WebReply& reply) {
    // onSpinComplete indexes the hand without checking it again, so it relies on a reply without
    // five valid cards giving no balances and not counting as paid.
    return handOf(reply).empty() ? BalanceBlock() : balancesOnSuccess(reply);
  };
  API::Instance().RequestSpinSlot(static_cast<int>(stakes.ChoosingBetMoney()),
                                  settle(balancesOfWholeHand, {this, &SlotController::onSpinComplete}));
}

void SlotController::onSpinComplete(const Settlement& spin) {
  if (!spin.paid) {
    isRun = false;
    // Automatic play goes on only from runLastReel, which an unpaid spin never starts, so the
    // toggle must not stay on.
    AutoSpin.setOn(false);
    return imgDown.show();
  }

  const Cards cards = handOf(spin.reply);
  const int last = static_cast<int>(cards.size()) - 1;
  for (int reel = 0; reel < last; ++reel) start(lstCardSlot[reel]->runAnimationSlot(reel, cards[reel]));
  start(runLastReel(cards[last]));
  after(kCardsChangeAt, [this, cards] {
    for (std::size_t reel = 0; reel < cards.size(); ++reel) lstCardSlot[reel]->showCard(cards[reel]);
  });
  after(kOutcomeAt, [this, reply = spin.reply] { showOutcome(reply); });
}

Task SlotController::runLastReel(CardId card) {
  co_await lstCardSlot.back()->runAnimationSlot(static_cast<int>(lstCardSlot.size()) - 1, card);
  // Released before the pause, as Spin refuses to start while it is set. The player may turn the
  // toggle off or spin by hand during that second, so the toggle is read again afterwards, and the
  // hint appears only if no new spin is running.
  isRun = false;
  if (AutoSpin.isOn()) co_await seconds(kAutoSpinPause);
  AutoSpin.isOn() ? Spin() : imgDown.show(!isRun);
}

void SlotController::showOutcome(const WebReply& reply) {
  redrawHeader();
  txtWinMoney.setText(signedAmount(reply["chip_receive"].asLong()));
  txtWinMoney.setPosition(winTextRest + kOneUnitDown);
  txtWinMoney.show();
  animate(txtWinMoney).moveTo(winTextRest, kWinRiseTime);

  if (reply["card_index"].asInt() < 0) return;
  txtResult.setText(reply["card_type"].text());
  txtResult.show();
  if (reply["isvorlix"].asInt() != 1) return;
  // This also starts the count when the service never gave a usable age, since onUpdate skips an
  // empty curScore.
  curScore = 0;
  showJackpot(0);
}

void SlotController::CloseSpin() {
  if (!isRun) return root.hide();
  AlertController::api().showAlert("Bạn Vui Lòng Đợi Quay Xong Hãy Thoát Nhé!!!");
  // The current spin becomes the last one, so the player can close the window once it ends.
  AutoSpin.setOn(false);
}

}  // namespace veska
