// Ranks the hands of Xì tố and Liêng. Suits break ties, so two hands from one deck are never equal.
#pragma once

#include "core/cards/Cards.h"
#include "standin/rooms/xito/StudPot.h"

namespace veska::standin {

// Also for a hand that is not complete yet. It begins with the XTType.
HandStrength xiToStrength(const Cards& cards);

// Below these lie the points, 0 to 9.
enum LiengRank { kAnh = 10, kLieng, kSap };  // three courts, a run, three of a kind

// It begins with the points or the LiengRank.
HandStrength liengStrength(const Cards& cards);
// As a client expects it: "sap", "lieng", "anh" or the points.
QString liengLabel(const Cards& cards);

}  // namespace veska::standin
