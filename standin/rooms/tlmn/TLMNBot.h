// How a bot plays Tiến lên. It sees its own hand, the table and how many cards the others hold.
#pragma once

#include "standin/rooms/tlmn/TLMNGame.h"

namespace veska::standin {

// A legal play for the seat in turn, or no cards for a pass. A bot leads from its low end, keeps its combinations
// whole, always chops, and spends twos only on a queen or better, until someone is close to going out.
Cards chooseTLMNPlay(const TLMNGame& game);

}  // namespace veska::standin
