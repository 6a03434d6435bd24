/*
 * Supplies what the shared stud room leaves open: the three-card deal, the voice of a bet and the
 * names of the hands.
 */
#include "rooms/xito/LiengInGameController.h"

#include "core/ui/SoundManager.h"

namespace veska {

LiengInGameController::LiengInGameController(Node root)
    : StudRoomController(root, LiengConst::MAX_USER, LiengConst::MAX_HANDCARDS) {
  queue.queued(XTCommandKey::PICK_CARD, [this](const GamePacket& packet) { showPickedCard(packet); });
}

// Replies are played during this deal, so the first player may have moved before it ends.
Task LiengInGameController::firstDeal(std::vector<int> order, int firstPlayerId) {
  co_await CardView.DealCard(order, LiengConst::MAX_HANDCARDS);

  CardView.hideDealBacks();
  for (const int seat : order) {
    // A player who folded during the deal is no longer ready, and those cards stay as they are.
    if (!isReady(*seats[seat])) continue;
    // True shows the back, so only the player's own cards are turned up.
    for (XTCardItem* card : CardView.hand(seat)) card->show(seat != kOwnSeat);
  }
  // A move played during the deal has already passed the turn on; giving it to the first player
  // now would take it back.
  if (!isOpened) giveTurn(firstPlayerId, BetMoment::Opening);
}

void LiengInGameController::playBetVoice(XTAction action) {
  const bool multiplies = action == XTAction::RaisePart4 || action == XTAction::RaisePart2;
  multiplies ? SoundManager::PlaySound(SoundManager::TL_NGON_VO_DAY) : XTDataHelper::playVoice(action);
}

void LiengInGameController::nameHand(XTPlayerView& seat, const Cards&, const GamePacket& result) {
  const auto labels = parseLiengCardTypes(result.GetString("usercardtype"));
  // A seat that the server's list leaves out gets no name.
  if (const auto label = labels.find(seat.sfsId()); label != labels.end()) seat.ShowResultPointLieng(label->second);
}

}  // namespace veska
