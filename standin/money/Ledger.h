// What the money services keep for an account beside its balances.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

// The list under this key of a section, empty at first.
Json& listIn(Json& section, const char* key);

// A count that starts again from 0 each day, kept in the section.
int countToday(const StandIn& server, const Json& section);
void addToToday(const StandIn& server, Json& section);

// Gives the turns of the special wheel that the account now has: account.section("specialWheel")["turns"].
int addWheelTurns(Account& account, int turns);

struct Letter {
  QString from;
  QString title;
  QString text;
  Money chips = 0;
  Money gems = 0;
};

// Adds to account.section("inbox")["messages"], in the form in which the inbox is listed.
void postLetter(StandIn& server, Account& recipient, const Letter& letter);

QString timestamp(const StandIn& server);

}  // namespace veska::standin
