// How a bot bets at a stud table.
#pragma once

#include "standin/frame/Chance.h"
#include "standin/rooms/xito/StudPot.h"

namespace veska::standin {

// A legal move for the seat in turn. `confidence` is the bot's opinion of its own cards, from 0 to 1.
XTAction chooseStudMove(const StudPot& pot, Money tableBet, double confidence, Chance& chance);

}  // namespace veska::standin
