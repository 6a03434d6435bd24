/*
 * Takes a stake, deals a hand, and pays a multiple of the stake set by the hand's type. The
 * jackpot is not stored as a sum: it grows with the time since it was last won, so only that
 * moment is saved, shared by all accounts. Both requests read it through the same method, which
 * creates it on first use.
 */
#include "standin/minigames/slot/PokerSlot.h"

#include "rooms/xito/XTUtils.h"

namespace veska::standin {
namespace {

struct Prize {
  const char* name;
  int stakes;
};

// By XTType.
constexpr std::array<Prize, 9> kPrizes{{{"", 0},
                                        {"Đôi", 1},
                                        {"Thú", 4},
                                        {"Sám cô", 8},
                                        {"Sảnh", 20},
                                        {"Thùng", 30},
                                        {"Cù lũ", 50},
                                        {"Tứ quý", 150},
                                        {"Thùng phá sảnh", 500}}};
constexpr std::array<Money, 5> kStakes{10'000, 100'000, 500'000, 1'000'000, 10'000'000};
constexpr int kJackpotPerSecond = 100;
constexpr qint64 kFirstJackpotAgeMilliseconds = qint64{2} * 24 * 3600 * 1000;

}  // namespace

PokerSlot::PokerSlot(StandIn& server) : Feature(server) {
  web.api("/event/pokerinit", {this, [this](WebCall& call) { call.reply(jackpotTimes()); }});
  web.api("/event/poker", {this, &PokerSlot::spin});
}

Json PokerSlot::jackpotTimes() {
  const qint64 now = server.clock.dateTime().toMSecsSinceEpoch();
  // emplace() writes only if the key is absent, so later calls keep the saved time. The first
  // jackpot starts two days old: 172800 seconds at 100 chips make 17280000.
  const auto lastWon = world.section("slot").emplace("lastJackpot", now - kFirstJackpotAgeMilliseconds).first;
  return {{"status", 1}, {"chip_per_second", kJackpotPerSecond}, {"last_vorlix", *lastWon}, {"now", now}};
}

void PokerSlot::spin(WebCall& call) {
  Account& account = call.account();
  const Money stake = call.number("bet_money");
  // The stake is checked against the list first, so an amount that isn't offered is never spent.
  if (std::ranges::count(kStakes, stake) == 0 || !account.spend(stake)) return call.refuse("Mức cược không hợp lệ.");

  const Cards hand = drawHand();
  const XTType type = XTUtils::getCardsType(cardInfos(hand));
  const Prize& prize = kPrizes.at(static_cast<int>(type));
  Json reply = jackpotTimes();
  Money paid = prize.stakes * stake;
  if (type == XTType::STRAIGHT_FLUSH) {
    // Counts whole seconds, so 2999 ms add 200 chips. The max() keeps a clock that was set back
    // from making the jackpot negative.
    paid +=
        std::max<Money>(0, reply["now"].get<Money>() - reply["last_vorlix"].get<Money>()) / 1000 * kJackpotPerSecond;
    // Stores the same "now" that was paid up to, so no time is lost or paid twice. The reply still
    // shows the previous win's time.
    world.section("slot")["lastJackpot"] = reply["now"];
  }
  account.chip += paid;
  // The stake is already spent, so a pair, paid once the stake, only gets it back. "chip_receive"
  // is the amount paid, or the stake as a negative number when nothing is.
  reply.update({{"chip", account.chip},
                {"chip_receive", paid > 0 ? paid : -stake},
                {"cards", hand},
                {"card_type", prize.name},
                {"card_index", static_cast<int>(type) - 1},
                {"isvorlix", type == XTType::STRAIGHT_FLUSH ? 1 : 0}});
  call.reply(reply);
}

std::vector<int> PokerSlot::drawHand() {
  if (const auto fixed = server.controls.takeFixed("slot")) return fixed->get<Cards>();
  Cards deck(kDeckSize);
  std::iota(deck.begin(), deck.end(), 0);
  // Shuffling the whole deck and keeping its first cards means that no card can come twice in a
  // hand.
  chance.shuffle(deck);
  deck.resize(XTUtils::kHandSize);
  return deck;
}

}  // namespace veska::standin
