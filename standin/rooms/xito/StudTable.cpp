#include "standin/rooms/xito/StudTable.h"

#include "standin/rooms/xito/StudBot.h"

namespace veska::standin {
namespace {

using XTConst::kNobody;

constexpr int kReadyField = 5;
constexpr Seconds kDealPerCard = 0.1;
constexpr Seconds kDealPause = 1.5;
constexpr Seconds kPauseAfterBetting = 1.2;
constexpr Seconds kShowdownTime = 10;
constexpr Seconds kWalkoverTime = 5;
constexpr Seconds kQuickestBot = 1;
constexpr Seconds kSlowestBot = 2.5;

}  // namespace

StudTable::StudTable(StandIn& server, TableSetup setup, StudPot::Game game, int handSize)
    : CardTable(server, std::move(setup)), game(game), handSize(handSize) {
  on(XTCommandKey::CHECK, {this, [this](Command& command) { request(command, XTAction::Check); }});
  on(XTCommandKey::FOLD, {this, [this](Command& command) { request(command, XTAction::Fold); }});
  on(XTCommandKey::RAISE, {this, [this](Command& command) {
                             const auto code = static_cast<XTAction>(command.params.GetInt("i"));
                             if (code >= XTAction::Raise && code <= XTAction::RaiseAll) request(command, code);
                           }});
}

QString StudTable::seatRecord(const Player& player) const {
  const bool holdsCards = pot && std::ranges::count(pot->contenders(), seatOf(player)) > 0;
  QStringList fields = seatFields(player);
  fields.insert(kReadyField, holdsCards ? "1" : "0");
  return fields.join('#');
}

// The start of a hand.

void StudTable::startRound() {
  const Deal dealt = deal(handSize);
  std::map<int, Money> chips;
  participants.clear();
  for (Player* player : seated()) {
    const int seat = seatOf(*player);
    participants[seat] = {player->id, &player->account, dealt.hands[seat]};
    chips[seat] = player->account.chip;
  }
  pot.emplace(game, setup.bet, chips);
  for (const auto& [seat, participant] : participants) participant.account->chip -= pot->paidBy(seat);
  startHand();
}

Seconds StudTable::announceHand(int cardsEach, ParamObject params) {
  params.Put("ul", contenderIds());
  for (const auto& [seat, participant] : participants) {
    const Cards first(participant.cards.begin(), participant.cards.begin() + cardsEach);
    send(*playerAt(seat), XTCommandKey::START_GAME, params.Put("cl", joinInts(first, ',')));
  }
  return kDealPerCard * cardsEach * static_cast<int>(participants.size()) + kDealPause;
}

// Turns.

Seconds StudTable::botPause() { return chance.between(kQuickestBot, kSlowestBot); }

void StudTable::awaitMove(Seconds animation) {
  nextStep.cancel();
  const int seat = pot->turn();
  if (seat == kNobody) {
    nextStep =
        after(animation + kPauseAfterBetting, [this] { pot->contenders().size() < 2 ? finishHand() : afterBetting(); });
  } else if (participants.at(seat).account->bot) {
    nextStep = after(animation + botPause(),
                     [this, seat] { move(chooseStudMove(*pot, setup.bet, confidenceOf(seat), chance)); });
  } else {
    nextStep = after(animation + kTimeLimit, [this] { move(pot->mayCheck() ? XTAction::Check : XTAction::Fold); });
  }
}

// A Liêng client sends a second tap too; by then the turn has moved on.
void StudTable::request(Command& command, XTAction action) {
  if (!pot || pot->turn() == kNobody || pot->turn() != seatOf(command.player)) return;
  if (action != XTAction::Check || pot->mayCheck()) move(action);
}

void StudTable::move(XTAction action) {
  const Participant& mover = participants.at(pot->turn());
  ParamObject params;
  const char* command = XTCommandKey::RAISE;
  if (action == XTAction::Fold) {
    command = XTCommandKey::FOLD;
    pot->fold(pot->turn());
  } else if (action == XTAction::Check) {
    command = XTCommandKey::CHECK;
    pot->check();
  } else {
    const StudPot::Bet bet = pot->bet(action, mover.account->chip);
    mover.account->chip -= bet.amount;
    params.Put("i", static_cast<int>(bet.code)).Put("bm", bet.amount).Put("ttb", pot->total());
  }
  broadcast(command, params.Put("uid", mover.sessionId).Put("auid", sessionIdAt(pot->turn())));
  awaitMove();
}

// Leaving is folding, unless the hand is won already and only waits to be paid.
void StudTable::playerLeftRound(int seat, Player&) {
  if (!pot) return;
  if (pot->contenders().size() > 1) seat == pot->turn() ? move(XTAction::Fold) : pot->fold(seat);
  if (pot->contenders().size() < 2 || !hasHumans()) finishHand();
}

// The end of a hand.

void StudTable::finishHand() {
  const bool isShowdown = pot->contenders().size() > 1;
  ParamObject result;
  result.Put("ul", contenderIds()).Put("grs", payOut()).Put("cl", QString());
  if (isShowdown) {
    result.Put("cl", listContenders([](const Participant& shown) { return joinInts(shown.cards, '$'); }));
    describeShowdown(result);
  }
  broadcast(XTCommandKey::FINISH_GAME, result);
  pot.reset();
  if (hasHumans()) endRound(isShowdown ? kShowdownTime : kWalkoverTime);
}

// Returns the result as the clients read it.
QString StudTable::payOut() {
  std::map<int, HandStrength> hands;
  for (const int seat : pot->contenders()) hands[seat] = strengthOf(participants.at(seat).cards);
  lastWinnerId = sessionIdAt(std::ranges::max_element(hands, {}, [](const auto& hand) { return hand.second; })->first);

  QStringList ids, changes, finalChips;
  for (const auto& [seat, taken] : pot->share(hands)) {
    Account& account = *participants.at(seat).account;
    account.chip += taken;
    if (playerAt(seat)) {
      ids << QString::number(sessionIdAt(seat));
      changes << QString::number(taken - pot->paidBy(seat));
      finalChips << QString::number(account.chip);
    } else if (const Player* elsewhere = server.zone.find(account); elsewhere && taken > 0) {
      elsewhere->pushBalance();
    }
  }
  return QStringList{ids.join('$'), changes.join('$'), finalChips.join('$')}.join('#');
}

int StudTable::sessionIdAt(int seat) const { return seat == kNobody ? kNobody : participants.at(seat).sessionId; }

QString StudTable::listContenders(const std::function<QString(const Participant&)>& entry, QChar separator) const {
  QStringList entries;
  for (const int seat : pot->contenders()) entries << entry(participants.at(seat));
  return entries.join(separator);
}

QString StudTable::contenderIds() const {
  return listContenders([](const Participant& participant) { return QString::number(participant.sessionId); });
}

}  // namespace veska::standin
