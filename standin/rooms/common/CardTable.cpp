#include "standin/rooms/common/CardTable.h"

#include "core/cards/BaseCardInfo.h"

namespace veska::standin {
namespace {

constexpr int kCountdownSeconds = 6;
constexpr Seconds kBotArrivalDelay = 3;
constexpr Seconds kInvitedBotDelay = 1.5;
constexpr int kInvitableCount = 8;
constexpr int kExperiencePerRound = 10;

std::vector<Player*> idlePlayers(Zone& zone) {
  std::vector<Player*> players = zone.players();
  std::erase_if(players, std::mem_fn(&Player::isInGame));
  return players;
}

QString joinFields(const auto&... fields) { return QStringList{QString("%1").arg(fields)...}.join('#'); }

}  // namespace

Player* pickIdleBot(StandIn& server) {
  std::vector<Player*> bots = idlePlayers(server.zone);
  std::erase_if(bots, std::not_fn(&Player::isBot));
  return bots.empty() ? nullptr : server.chance.pick(bots);
}

CardTable::CardTable(StandIn& server, TableSetup tableSetup)
    : Room(tableSetup.number, Kind::Game, QString("table %1").arg(tableSetup.number), "games"),
      setup(std::move(tableSetup)),
      server(server),
      seats(setup.seats) {
  on("10", {this, &CardTable::sendRoomInfo});
  on("8", {this, &CardTable::startEarly});
  on("44", {this, &CardTable::listInvitable});
  on("45", {this, &CardTable::invite});
  on("kubh", {this, &CardTable::kick});
}

// Seats.

int CardTable::seatOf(const Player& player) const {
  const auto found = std::ranges::find(seats, &player);
  return found == seats.end() ? -1 : static_cast<int>(found - seats.begin());
}

std::vector<Player*> CardTable::seated() const {
  std::vector<Player*> taken = seats;
  std::erase(taken, nullptr);
  return taken;
}

void CardTable::sit(Player& player) {
  join(player);
  seats.at(std::ranges::find(seats, nullptr) - seats.begin()) = &player;
  if (!player.isBot())
    loading.insert(player.id);
  else if (player.account.chip < 2 * setup.required)
    player.account.chip += setup.required * chance.range(2, 6);
  announceArrival(player);
  carryOn();
}

void CardTable::onLeft(Player& player) {
  loading.erase(player.id);
  // Someone who was put out for lack of chips has lost the seat already, and "46" has said so.
  if (const int seat = seatOf(player); seat >= 0) {
    seats[seat] = nullptr;
    if (!players().empty()) announceDeparture(player);
    if (phase == Phase::Playing) playerLeftRound(seat, player);
  }
  player.pushBalance();
  if (!hasHumans()) return alive() ? setup.onDeserted() : void();
  carryOn();
}

void CardTable::close() {
  expire();
  round.reset();
  forgetPlayers();
  std::ranges::fill(seats, nullptr);
}

// The shared messages.

QStringList CardTable::seatFields(const Player& player) const {
  const Account& account = player.account;
  return {QString::number(player.id),
          account.id,
          account.name,
          QString::number(account.chip),
          account.avatar,
          QString::number(account.vipCollect),
          QString::number(account.level()),
          QString::number(account.border),
          "0",
          account.clanLogo.isEmpty() ? "" : server.web.address(account.clanLogo)};
}

QString CardTable::seatRecord(const Player& player) const { return seatFields(player).join('#'); }

QString CardTable::seatList() const {
  QStringList records;
  for (const Player* player : seats) records << (player ? seatRecord(*player) : QString());
  return records.join('$');
}

ParamObject CardTable::roomInfo() const {
  ParamObject info;
  info.Put("rid", id).Put("bm", setup.bet).Put("ui", seatList());
  return info.Put("h", host().id).Put("hn", host().account.name);
}

void CardTable::announceArrival(const Player& player) {
  broadcast("6", ParamObject().Put("ui", seatFields(player).join('#')).Put("ps", seatOf(player)), &player);
}

void CardTable::announceDeparture(const Player& player) {
  broadcast("110", ParamObject().Put("uid", player.id).Put("h", host().id).Put("hn", host().account.name));
}

void CardTable::sendRoomInfo(Command& command) {
  command.reply(roomInfo());
  loading.erase(command.player.id);
  carryOn();
}

// Rounds.

bool CardTable::canStart() const {
  return phase == Phase::Waiting && hasHumans() && loading.empty() && players().size() >= 2;
}

// Whatever has changed, sets going what a waiting table needs next: another bot, the countdown.
void CardTable::carryOn() {
  const bool wantsBot = phase == Phase::Waiting && hasHumans() && loading.empty() &&
                        std::ssize(players()) < setup.fillTo && server.controls.botsJoinTables;
  if (!wantsBot)
    nextBot.cancel();
  else if (!nextBot.pending())
    nextBot = server.after(kBotArrivalDelay, {this, [this] { seatBot(pickIdleBot(server)); }});

  if (!canStart()) return countdown.cancel();
  if (countdown.pending()) return;
  broadcast("CountDownAtStartGame", ParamObject().Put("SecondsUntilStartGame", kCountdownSeconds));
  countdown = server.after(kCountdownSeconds, {this, &CardTable::begin});
}

void CardTable::begin() {
  phase = Phase::Playing;
  countdown.cancel();
  nextBot.cancel();
  round.emplace();
  startRound();
}

void CardTable::startEarly(Command& command) {
  const bool onlyHuman = std::ranges::count(players(), false, &Player::isBot) == 1;
  if (canStart() && (onlyHuman || &command.player == &host())) begin();
}

CardTable::Deal CardTable::deal(int cardsEach) {
  std::vector<Player*> order = seated();
  std::ranges::rotate(order, std::ranges::find(order, false, &Player::isBot));
  auto piles = server.controls.takeFixed("deal").value_or(Json::array()).get<std::vector<std::vector<int>>>();
  piles.resize(order.size() + 1);

  std::vector<int> deck(kDeckSize);
  std::iota(deck.begin(), deck.end(), 0);
  for (const std::vector<int>& pile : piles)
    for (const int card : pile) std::erase(deck, card);
  chance.shuffle(deck);

  Deal dealt{.hands = std::vector<std::vector<int>>(setup.seats), .stock = piles.back()};
  for (std::size_t turn = 0; turn < order.size(); ++turn) {
    std::vector<int>& hand = dealt.hands[seatOf(*order[turn])] = piles[turn];
    for (; std::ssize(hand) < cardsEach && !deck.empty(); deck.pop_back()) hand.push_back(deck.back());
  }
  dealt.stock.insert(dealt.stock.end(), deck.begin(), deck.end());
  return dealt;
}

Money CardTable::pay(Account& loser, Account& winner, Money amount) {
  const Money moved = std::max<Money>(0, std::min(amount, loser.chip));
  loser.chip -= moved;
  winner.chip += moved;
  return moved;
}

Timer CardTable::after(Seconds delay, std::function<void()> action) {
  return round ? server.after(delay, {&*round, std::move(action)}) : Timer();
}

void CardTable::endRound(Seconds resultDisplay) {
  phase = Phase::ShowingResult;
  round.reset();
  for (Player* player : players()) player->account.experience += kExperiencePerRound;
  server.after(resultDisplay, {this, [this] {
                                 phase = Phase::Waiting;
                                 carryOn();
                               }});
  removeThoseWhoCannotPay();
}

void CardTable::removeThoseWhoCannotPay() {
  std::vector<Player*> broke = seated();
  std::erase_if(broke, [this](const Player* player) { return player->account.chip >= setup.required; });
  if (broke.empty()) return;

  std::vector<int> ids;
  for (const Player* player : broke) {
    ids.push_back(player->id);
    seats[seatOf(*player)] = nullptr;
  }
  broadcast("46", ParamObject().Put("ul", ids));
  for (Player* player : broke) leave(*player);
}

// Invitations and kicks.

void CardTable::listInvitable(Command& command) {
  std::vector<Player*> idle = idlePlayers(server.zone);
  chance.shuffle(idle);
  std::ranges::partition(idle, std::not_fn(&Player::isBot));
  QStringList records;
  for (const Player* player : idle) {
    const Account& account = player->account;
    records << joinFields(player->id, account.name, account.chip, account.avatar, account.vipCollect);
    if (records.size() == kInvitableCount) break;
  }
  command.reply(ParamObject().Put("ul", records.join('$')));
}

void CardTable::invite(Command& command) {
  Player* guest = server.zone.find(command.params.GetInt("uid"));
  if (!guest || guest->isInGame()) return;
  if (guest->isBot()) {
    server.after(kInvitedBotDelay, {this, [this, guest] { seatBot(guest); }});
    return;
  }
  guest->send("45", ParamObject().Put("ivn", joinFields(command.account().name, id, setup.gameId, setup.level,
                                                        setup.bet, setup.required, setup.password)));
}

void CardTable::seatBot(Player* bot) {
  if (bot && !bot->isInGame() && !isFull() && !isPlaying()) sit(*bot);
}

void CardTable::kick(Command& command) {
  const auto refuse = [&](const char* reason) { command.reply("kerr", ParamObject().Put("Message", reason)); };
  Player* victim = server.zone.find(command.params.GetInt("uid"));
  if (!victim || !has(*victim)) return refuse("Người chơi này không còn ở trong bàn.");
  if (&command.player != &host()) return refuse("Chỉ chủ bàn mới có thể mời người chơi ra khỏi bàn.");
  if (isPlaying()) return refuse("Không thể mời người chơi ra khi ván đang diễn ra.");
  if (victim->account.vipLevel() >= command.account().vipLevel())
    return refuse("Bạn phải đạt VIP cao hơn người chơi này.");
  send(*victim, "kubh");
  leave(*victim);
}

}  // namespace veska::standin
