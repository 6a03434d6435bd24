#include "standin/rooms/xito/XTTable.h"

#include "standin/rooms/xito/StudHands.h"

namespace veska::standin {
namespace {

using XTConst::FIRST_DEAL_CARDS_COUNT, XTConst::MAX_HANDCARDS;

constexpr Seconds kDealTime = 1.2;
constexpr int kHidden = 0, kOpen = 1;  // the places of the first two cards

}  // namespace

XTTable::XTTable(StandIn& server, TableSetup setup)
    : StudTable(server, std::move(setup), StudPot::Game::XiTo, MAX_HANDCARDS) {
  on(XTCommandKey::PICK_CARD, {this, &XTTable::requestPick});
}

void XTTable::startHand() {
  cardsDealt = FIRST_DEAL_CARDS_COUNT;
  const Seconds dealing = announceHand(cardsDealt);
  picking.clear();
  for (const int seat : pot->contenders()) {
    const Participant& player = participants.at(seat);
    const CardId lower = std::ranges::min({player.cards[kHidden], player.cards[kOpen]}, {},
                                          [](CardId card) { return BaseCardInfo::Get(card).Value; });
    const Seconds wait = player.account->bot ? botPause() : kTimeLimit;
    picking[seat] = after(dealing + wait, [this, seat, lower] { pick(seat, lower); });
  }
}

void XTTable::requestPick(Command& command) {
  const int seat = seatOf(command.player);
  if (!pot || !picking.contains(seat)) return;
  const Cards& cards = participants.at(seat).cards;
  const CardId card = command.params.GetInt("cid");
  if (card == cards[kHidden] || card == cards[kOpen]) pick(seat, card);
}

void XTTable::pick(int seat, CardId card) {
  picking.at(seat).cancel();
  picking.erase(seat);
  Cards& cards = participants.at(seat).cards;
  if (card == cards[kHidden]) std::swap(cards[kHidden], cards[kOpen]);
  if (playerAt(seat)) broadcast(XTCommandKey::PICK_CARD, ParamObject().Put("uid", sessionIdAt(seat)).Put("cid", card));
  if (picking.empty()) awaitMove();
}

void XTTable::afterBetting() { cardsDealt < MAX_HANDCARDS ? dealNextCard() : finishHand(); }

void XTTable::dealNextCard() {
  const int index = cardsDealt++;
  pot->beginRound(bestOpenCardSeat());
  ParamObject params;
  params.Put("ul", contenderIds()).Put("auid", sessionIdAt(pot->turn()));

  if (cardsDealt < MAX_HANDCARDS) {
    const auto card = [index](const Participant& player) { return QString::number(player.cards[index]); };
    broadcast(XTCommandKey::DEAL_A_CARD, params.Put("cl", listContenders(card)));
  } else {
    for (const Player* player : seated()) {
      ParamObject own = params;
      const int seat = seatOf(*player);
      if (std::ranges::count(pot->contenders(), seat) > 0) own.Put("cid", participants.at(seat).cards[index]);
      send(*player, XTCommandKey::DEAL_FINAL_CARD, own);
    }
  }
  awaitMove(kDealTime);
}

// By the latest card that came face up; the last one does not.
int XTTable::bestOpenCardSeat() const {
  const int index = std::min(cardsDealt, MAX_HANDCARDS - 1) - 1;
  return std::ranges::max(pot->contenders(), {},
                          [&](int seat) { return strengthOf({participants.at(seat).cards[index]}); });
}

HandStrength XTTable::strengthOf(const Cards& cards) const { return xiToStrength(cards); }

double XTTable::confidenceOf(int seat) const {
  // By hand type, from nothing to two pairs and better. Cards still to come are hope.
  constexpr std::array kConfidence{0.2, 0.62, 0.9};
  constexpr double kHopePerCard = 0.1;
  const Cards& cards = participants.at(seat).cards;
  const auto type = static_cast<std::size_t>(strengthOf({cards.begin(), cards.begin() + cardsDealt}).front());
  return kConfidence[std::min(type, kConfidence.size() - 1)] + kHopePerCard * (MAX_HANDCARDS - cardsDealt);
}

}  // namespace veska::standin
