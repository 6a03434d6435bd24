// The player's own seat, with the hand and the buttons of a turn.
#pragma once

#include "core/state/MyInfo.h"
#include "rooms/tlmn/TLMNBasePlayer.h"

namespace veska {

class TLMNPlayer : public TLMNBasePlayer {
 public:
  // `controls` holds the hand and the buttons.
  TLMNPlayer(Node root, int position, Deck& deck, TLMNTurn& turn, const Node& controls);

  // The player's own border and VIP level, not the record's.
  void ShowPlayer(const BaseUserInfo& user, const UserVariableRecord& variables) override;
  int vipLevel() const override { return myInfo().MY_ID_VIP; }
  void CountDownTime() override;
  void StopCountDownTime() override;
  void SendCard(const Cards& cards) override;
  void showRemainingCards(const Cards&, const Cards& charged) override { HighLightCards(hand.cards(), charged); }
  void Reset() override;
  Point dealTarget(int index) const override;
  void receiveCard(int index) override;

  // Lays the hand out unseen; each card shows when the deal brings it.
  void takeHand(const Cards& cards);
  // The front card of the hand at a world position.
  std::optional<CardId> cardAt(Point worldPosition) const;
  void PickCard(CardId card);
  void UnselectAllCards();

  void showButtons(bool withPass);
  void showButtons() { buttonsGroup.show(); }
  void hideButtons() { buttonsGroup.hide(); }
  // The hand can no longer be played: its controls go, whatever is still selected.
  void endHand() {
    hideButtons();
    quickUnselectBtn.hide();
  }

  HandSelection hand;

 private:
  Point placeOf(int index) const;
  void SortCards(bool dontTween);
  Task tick();

  Node cardGroup;
  Node buttonsGroup;
  Node passBtn;
  Node quickUnselectBtn;
  TaskHandle counting;
};

}  // namespace veska
