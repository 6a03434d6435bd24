#include "standin/money/Ledger.h"

namespace veska::standin {
namespace {

QString today(const StandIn& server) { return server.clock.dateTime().date().toString(Qt::ISODate); }

}  // namespace

Json& listIn(Json& section, const char* key) { return section.emplace(key, Json::array()).first.value(); }

int countToday(const StandIn& server, const Json& section) {
  return section.value("countedOn", QString()) == today(server) ? section.value("count", 0) : 0;
}

void addToToday(const StandIn& server, Json& section) {
  section["count"] = countToday(server, section) + 1;
  section["countedOn"] = today(server);
}

int addWheelTurns(Account& account, int turns) {
  Json& wheel = account.section("specialWheel");
  return wheel["turns"] = wheel.value("turns", 0) + turns;
}

void postLetter(StandIn& server, Account& recipient, const Letter& letter) {
  Json message = {{"id", newSecret().left(24)},
                  {"title", letter.title},
                  {"desc", letter.text},
                  {"from_name", letter.from},
                  {"created_date", timestamp(server)}};
  if (letter.chips > 0 || letter.gems > 0) {
    message["items"] = {{"status", 0}, {"chip", letter.chips}, {"gem", letter.gems}};
  }
  listIn(recipient.section("inbox"), "messages").push_back(message);
}

QString timestamp(const StandIn& server) { return server.clock.dateTime().toString("dd/MM/yyyy HH:mm"); }

}  // namespace veska::standin
