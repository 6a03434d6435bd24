/*
 * Runs a round of Mậu binh around one map of entrants, keyed by seat. The deal fills it, swaps and
 * the finished marks change it, and finishRound scores it, sends the result and empties it. The
 * round ends shortly after everyone is marked finished, or when the arranging time is up. Between
 * rounds the map is empty, so a late "106", "107" or "108" finds no entrant and changes nothing.
 */
#include "standin/rooms/maubinh/MBTable.h"

namespace veska::standin {
namespace {

using Status = MBVerdict::Status;

constexpr Seconds kDealTime = 3;
constexpr Seconds kArrangingTime = 60;
constexpr Seconds kQuickestBot = 6;
constexpr Seconds kSlowestBot = 18;
// The last to hand in can still take it back.
constexpr Seconds kLastThought = 2;
constexpr Seconds kPhaseTime = 5;
constexpr Seconds kResultSlack = 0.5;
// Paid to each player who stays, so leaving three opponents costs 3 * 6 = 18 bets.
constexpr int kLeavingChi = 6;
// An index into seatFields: the flag goes in after the avatar and pushes the VIP points and the
// rest one place back.
constexpr int kReadyField = 5;

}  // namespace

MBTable::MBTable(StandIn& server, TableSetup setup) : CardTable(server, std::move(setup)) {
  on("106", {this, &MBTable::swapCards});
  on("107", {this, [this](Command& command) { setFinished(seatOf(command.player), true); }});
  on("108", {this, [this](Command& command) { setFinished(seatOf(command.player), false); }});
}

QString MBTable::seatRecord(const Player& player) const {
  QStringList fields = seatFields(player);
  fields.insert(kReadyField, entrants.contains(seatOf(player)) ? "1" : "0");
  return fields.join('#');
}

void MBTable::startRound() {
  const Deal dealt = deal(kMBCards);
  for (Player* player : seated()) {
    const int seat = seatOf(*player);
    // A bot's hand is in its final order from the start; a human's stays as dealt until "106"
    // changes it.
    entrants[seat] = {.player = player, .hand = player->isBot() ? arrangeForBot(dealt.hands[seat]) : dealt.hands[seat]};
    send(*player, "8", ParamObject().Put("cl", dealt.hands[seat]));
    if (!player->isBot()) continue;
    // Falls 9 to 21 seconds after the deal. The timer keeps the seat rather than the entrant, so
    // it does nothing if that entrant has gone by then.
    after(kDealTime + chance.between(kQuickestBot, kSlowestBot), [this, seat] { setFinished(seat, true); });
  }
  after(kDealTime + kArrangingTime, [this] { finishRound(); });
}

void MBTable::playerLeftRound(int seat, Player&) {
  auto leaver = entrants.extract(seat);
  if (!leaver) return;
  // The leaver is out of the map already and so does not pay itself. Payment is in seat order, and
  // a leaver short of chips may have nothing left for the later seats.
  for (auto& [_, other] : entrants) transfer(leaver.mapped(), other, kLeavingChi);
  // The leaver may have been the only one still arranging, hence the new check. A single remaining
  // entrant has nobody to wait for. Without humans nothing is scheduled, as the table closes next.
  if (hasHumans()) entrants.size() > 1 ? watchForEnd() : finishRound();
}

// Arranging.

void MBTable::swapCards(Command& command) {
  const auto entrant = entrants.find(seatOf(command.player));
  if (entrant == entrants.end()) return;
  Cards& hand = entrant->second.hand;
  const int first = command.params.GetInt("c1"), second = command.params.GetInt("c2");
  const bool inHand = std::min(first, second) >= 0 && std::max(first, second) < kMBCards;
  if (inHand && !entrant->second.finished) std::swap(hand[first], hand[second]);
  // The reply goes out even when the swap was refused, so the client gets the order that the table
  // holds.
  command.reply(ParamObject().Put("cl", joinInts(hand, ',')));
}

void MBTable::setFinished(int seat, bool finished) {
  const auto entrant = entrants.find(seat);
  if (entrant == entrants.end()) return;
  entrant->second.finished = finished;
  broadcast(finished ? "107" : "108", ParamObject().Put("uid", entrant->second.player->id));
  watchForEnd();
}

void MBTable::watchForEnd() {
  // Any change of a mark drops the pending end first: a "108" within the two seconds keeps the
  // round open, and a repeated "107" starts them again.
  earlyEnd.cancel();
  if (std::ranges::all_of(entrants, [](const auto& entry) { return entry.second.finished; }))
    earlyEnd = after(kLastThought, [this] { finishRound(); });
}

// The result.

void MBTable::finishRound() {
  // The order matters: the text reads the totals and new balances that score() leaves, and the
  // display time reads the entrants, so both come before clear().
  score();
  broadcast("15", ParamObject().Put("grs", resultText()));
  const Seconds display = resultTime();
  entrants.clear();
  endRound(display);
}

void MBTable::score() {
  for (auto& [seat, entrant] : entrants) {
    for (auto& [otherSeat, other] : entrants) {
      if (seat == otherSeat) continue;
      const MBDuel duel = MBDuel::between(entrant.hand, other.hand);
      for (int row = 0; row < kMBRows; ++row) entrant.rowChi[row] += duel.rows[row];
      entrant.aceChi += duel.aces;
      entrant.totalChi += duel.total();
      entrant.swept |= duel.sweep < 0;
      // Each pair comes up twice, once from either side, and only the winning side moves chips, so
      // a duel is paid once. The chi are added on both sides, and in full even if the loser cannot
      // cover them.
      if (duel.total() > 0) transfer(other, entrant, duel.total());
    }
  }
}

void MBTable::transfer(Entrant& loser, Entrant& winner, int chi) {
  // The changes record what really moved: 9 chi at a bet of 100 are 900 chips, but a loser with
  // 500 gives 500.
  const Money moved = pay(loser.player->account, winner.player->account, chi * setup.bet);
  loser.change -= moved;
  winner.change += moved;
}

// An invalid hand is listed among the compared ones too, since it pays row by row.
QString MBTable::resultText() const {
  QStringList ids, hands, failed, winners, compared, aces, swept, totals, changes, balances;
  std::array<QStringList, kMBRows> rows;
  for (const auto& [_, entrant] : entrants) {
    const QString id = QString::number(entrant.player->id);
    const Status status = MBVerdict::of(entrant.hand).status;
    ids << id;
    hands << joinInts(entrant.hand, ',');
    aces << QString::number(entrant.aceChi);
    totals << QString::number(entrant.totalChi);
    changes << QString::number(entrant.change);
    balances << QString::number(entrant.player->account.chip);
    if (status == Status::Invalid) failed << id;
    if (entrant.swept) swept << id;
    (status == Status::InstantWin ? winners : compared) << id;
    // The row lists then have one value for each id in compared, in the same order.
    if (status == Status::InstantWin) continue;
    for (int row = 0; row < kMBRows; ++row) rows[row] << QString::number(entrant.rowChi[row]);
  }
  QStringList fields;
  for (const QStringList& list :
       {ids, hands, failed, winners, compared, rows[0], rows[1], rows[2], aces, swept, totals, changes, balances})
    fields << list.join('$');
  return fields.join('#');
}

// A client skips the phases that have nothing to show.
Seconds MBTable::resultTime() const {
  std::map<Status, int> hands;
  for (const auto& [_, entrant] : entrants) ++hands[MBVerdict::of(entrant.hand).status];
  // Four ordinary hands take 2 + 3 phases, 25.5 seconds; with one instant win among them it is 2 +
  // 1 + 3, 30.5 seconds. A lone entrant with an ordinary hand needs 5.5.
  int phases = entrants.size() > 1 ? 2 : 1;
  if (hands[Status::InstantWin] + hands[Status::Invalid] > 0) ++phases;
  if (hands[Status::Rows] + hands[Status::Invalid] > 1) phases += kMBRows;
  return phases * kPhaseTime + kResultSlack;
}

}  // namespace veska::standin
