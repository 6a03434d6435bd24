// The player's moves. Cards only change places when the server has accepted one.
#include "core/net/CommandKey.h"
#include "core/net/ParamKey.h"
#include "rooms/phom/PhomRoomController.h"

namespace veska {
namespace {

constexpr Seconds kRefusalDisplay = 1;

}  // namespace

void PhomRoomController::bindMoves() {
  onClick("start", [this] { send(GamePacket(CommandKey::START_GAME)); });
  const auto bind = [this](PhomButton which, std::function<void()> move) {
    PlayerSlot.onClick(which, {this, std::move(move)});
  };
  bind(PhomButton::Draw, [this] { OnDrawClick(); });
  bind(PhomButton::Meld, [this] { OnMeldClick(); });
  bind(PhomButton::Discard, [this] { OnDiscardClick(); });
  bind(PhomButton::ChangeCombo, [this] { OnChangeComboClick(); });
  bind(PhomButton::SendCard, [this] { sendSelection(CommandKey::SendCards, PhomButton::SendCard); });
  bind(PhomButton::LayDown, [this] {
    PlayerSlot.HideMeldBorders();
    sendSelection(CommandKey::LayDown, PhomButton::LayDown);
  });

  queue.queued(CommandKey::ChangeCombo, [this](const GamePacket& packet) {
    // The reply waits in the queue, so the turn may be over when it is played; it is then dropped.
    // A hand that cannot be read changes nothing.
    if (!isMyTurn()) return;
    if (!packet.GetBool(ParamKey::CanChangeCombo)) {
      start(ChangeCombo(std::nullopt));
    } else if (const auto hand = PhomUtil::ToCombination(packet.GetString(ParamKey::Combination))) {
      start(ChangeCombo(hand));
    }
  });
}

// Stamps the move with the current round. Starting a game and changing the combination go through
// send directly and carry no round.
void PhomRoomController::sendMove(GamePacket move) const { send(move.Put(ParamKey::Round, CurrentRound)); }

void PhomRoomController::OnDrawClick() {
  deck.HideAllCardNoticeMarks();
  Message.setText({});
  PlayerSlot.HideButton(PhomButton::Draw);
  PlayerSlot.clearSelection();
  sendMove(GamePacket(CommandKey::DrawCard));
}

void PhomRoomController::OnMeldClick() {
  deck.HideAllCardNoticeMarks();
  // A copy, because clearSelection empties the slot's own list before the packet is built.
  const Cards selection = PlayerSlot.CurrentSelectedCards();
  const auto discarded = lastDiscardOf(PreviousSlotId);
  Cards meld = selection;
  // The discard counts for the test but is not sent: with 7♠ discarded, 5♠ and 6♠ are tested as
  // 5-6-7, and the packet names only 5♠ and 6♠.
  if (discarded) meld.push_back(*discarded);

  if (!discarded || !PhomUtil::IsMeld(meld)) {
    Message.setText(selection.size() < 2 ? "Vui lòng chọnn ít nhất 2 lá bài."
                                         : "Bài đã chọn không tạo thành phỏm được.");
    return PlayerSlot.AnimateSortHandZone();
  }
  Message.setText({});
  PlayerSlot.HideButton(PhomButton::Meld);
  PlayerSlot.clearSelection();
  sendMove(GamePacket(CommandKey::MeldCards).Put(ParamKey::EatenCardIds, selection));
}

void PhomRoomController::OnDiscardClick() {
  // A reference will do here: nothing on this path clears the selection, so the chosen card stays
  // raised after the move is sent.
  const Cards& selection = PlayerSlot.CurrentSelectedCards();
  if (selection.empty()) return Message.setText("Vui lòng chọn 1 lá bài.");
  if (selection.size() > 1) return Message.setText("Chỉ được chọn 1 lá bài.");
  if (PlayerSlot.hasEaten(selection.front())) return Message.setText("Không được đánh bài đã an được.");
  Message.setText({});
  PlayerSlot.HideButton(PhomButton::Discard);
  sendMove(GamePacket(CommandKey::Discard).Put(ParamKey::DiscardedCardId, selection.front()));
}

// Unchecked: an empty selection is how a player declines to lay down or to send.
void PhomRoomController::sendSelection(const char* command, PhomButton button) {
  PlayerSlot.HideButton(button);
  // Read before the selection is cleared; the other order would send an empty list, which means
  // declining.
  sendMove(GamePacket(command).Put(ParamKey::SelectedCardIds, PlayerSlot.CurrentSelectedCards()));
  PlayerSlot.clearSelection();
}

void PhomRoomController::OnChangeComboClick() {
  const Cards selection = PlayerSlot.CurrentSelectedCards();
  PlayerSlot.clearSelection();
  // Only a meld is worth a request. Anything else gets the refusal at once, shown just as the
  // server's would be.
  if (PhomUtil::IsMeld(selection)) {
    send(GamePacket(CommandKey::ChangeCombo).Put(ParamKey::SelectedCardIds, selection));
  } else {
    start(ChangeCombo(std::nullopt));
  }
}

// Plays both outcomes. An allowed hand is taken at once and the routine ends without waiting.
// Otherwise the refusal stays for a second, then the hand is laid out again, which also drops
// whatever was selected meanwhile.
Task PhomRoomController::ChangeCombo(std::optional<Combination> allowed) {
  if (allowed) co_return PlayerSlot.takeHand(*allowed);
  Message.setText("Không đổi phỏm được!");
  co_await seconds(kRefusalDisplay);
  Message.setText({});
  PlayerSlot.AnimateSortHandZone();
}

}  // namespace veska
