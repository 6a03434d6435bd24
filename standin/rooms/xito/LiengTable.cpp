/*
 * Supplies what is particular to Liêng on top of the shared stud table: who opens, how hands
 * compare, how much a bot thinks of its cards and how they are labelled at the showdown.
 */
#include "standin/rooms/xito/LiengTable.h"

#include "standin/rooms/xito/StudHands.h"

namespace veska::standin {

void LiengTable::startHand() {
  const std::vector<Player*> players = seated();
  const auto winner = std::ranges::find(players, lastWinnerId, &Player::id);
  // The host opens when the last winner is not seated. The pot must begin first, because the
  // announcement reads its turn.
  pot->beginRound(seatOf(winner != players.end() ? **winner : host()));
  awaitMove(announceHand(LiengConst::MAX_HANDCARDS, ParamObject().Put("auid", sessionIdAt(pot->turn()))));
}

HandStrength LiengTable::strengthOf(const Cards& cards) const { return liengStrength(cards); }

double LiengTable::confidenceOf(int seat) const {
  // Only the rank counts here, not the tie-breakers; a Liêng gives exactly 1.
  return static_cast<double>(strengthOf(participants.at(seat).cards).front()) / static_cast<double>(kLieng);
}

void LiengTable::describeShowdown(ParamObject& result) const {
  const auto label = [](const Participant& shown) {
    return QString("%1#%2").arg(shown.sessionId).arg(liengLabel(shown.cards));
  };
  result.Put("usercardtype", listContenders(label, '$'));
}

}  // namespace veska::standin
