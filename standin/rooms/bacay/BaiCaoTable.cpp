#include "standin/rooms/bacay/BaiCaoTable.h"

#include "rooms/bacay/BaiCaoPlayerResult.h"

namespace veska::standin {
namespace {

constexpr std::int64_t kRoundSeconds = 8;
constexpr Seconds kResultTime = 10.5;
constexpr int kTen = 10;

void book(Account& account, Money change) { account.chip = std::max<Money>(0, account.chip + change); }

}  // namespace

int baiCaoScore(const Cards& hand) {
  if (std::ranges::all_of(hand, [](CardId card) { return faceOf(card) > kTen; })) return BaiCaoPlayerResult::kBaCao;
  int sum = 0;
  for (const CardId card : hand) sum += std::min(faceOf(card), kTen);
  return sum % kTen;
}

void BaiCaoTable::startRound() {
  const Deal dealt = deal(BaiCaoPlayerResult::kHandSize);
  const std::vector<Player*> entrants = seated();
  std::vector<int> scores;
  scores.reserve(entrants.size());
  for (const Player* player : entrants) scores.push_back(baiCaoScore(dealt.hands[seatOf(*player)]));
  const int best = std::ranges::max(scores);
  const Money pot = setup.bet * std::ssize(entrants);

  protocol::ParamArray data;
  Money potLeft = pot;
  auto winnersLeft = std::ranges::count(scores, best);
  for (std::size_t index = 0; index < entrants.size(); ++index) {
    Player& player = *entrants[index];
    const Money share = scores[index] == best ? potLeft / winnersLeft-- : 0;
    potLeft -= share;
    const Money change = changes[&player.account] = share - setup.bet;
    ParamObject entry;
    entry.Put("sfsid", player.id).Put("card", joinInts(dealt.hands[seatOf(player)], '_')).Put("point", scores[index]);
    data.Add(entry.Put("changed_chip", change).Put("final_chip", player.account.chip + change));
  }

  ParamObject start;
  start.Put("time_waiting", kRoundSeconds * 1000).Put("bet_money", setup.bet).Put("total_bet_money", pot);
  broadcast("8", start.Put("data", data));
  after(kRoundSeconds, [this] {
    settle();
    broadcast("15", ParamObject());
    endRound(kResultTime);
  });
}

void BaiCaoTable::playerLeftRound(int, Player& player) {
  if (const auto own = changes.extract(&player.account)) book(player.account, own.mapped());
  if (!hasHumans()) settle();
}

void BaiCaoTable::settle() {
  for (const auto& [account, change] : std::exchange(changes, {})) book(*account, change);
}

}  // namespace veska::standin
