// What the Tiến lên referee announces. Players are named by seat.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "rooms/tlmn/TLMNResultInfo.h"

namespace veska::standin::tlmn {

inline constexpr int kNobody = -1;

struct Turn {
  int seat = kNobody;
  bool isNewRound = false;
  bool operator==(const Turn&) const = default;
};

struct Payment {
  int seat = kNobody;
  Money change = 0;
  bool operator==(const Payment&) const = default;
};

// The money of a chop, which sums to zero. Whoever is chopped in turn hands back what his own chop earned.
struct Chop {
  Payment chopper;
  Payment victim;
  std::optional<Payment> refund;
};

struct Played {
  int seat;
  Cards cards;
  Turn next;
  std::optional<Chop> chop;
};

struct Passed {
  int seat;
  Turn next;
};

// A player holds four pairs in sequence that beat the table, and may play them out of turn or after passing.
struct ChanceOpened {
  int seat;
};

struct ChanceClosed {
  int seat;
  Turn turn;
};

// Everyone has passed, but the round stays open a little longer for those with a chance.
struct WaitBegan {};

struct WaitEnded {
  Turn next;
};

struct Finished {
  int seat;
  int rank;
};

struct Frozen {
  int seat;
};

// A player who leaves pays at once; the winner receives it with the result.
struct Forfeited {
  Payment payment;
};

struct Result {
  int seat;
  int rank;
  Money change;  // without chops and forfeits, which were paid when they happened
  std::vector<TLMNSpecialCard> specialCards;
  Cards cardsLeft;
};

struct Ended {
  std::vector<Result> results;
  int winner;
  std::optional<TLMNInstantWin> instantWin;
};

using Event =
    std::variant<Played, Passed, ChanceOpened, ChanceClosed, WaitBegan, WaitEnded, Finished, Frozen, Forfeited, Ended>;
using Events = std::vector<Event>;

}  // namespace veska::standin::tlmn
