/*
 * Parses the server's room lists and holds the fixed rules for seats, titles and bets.
 */
#include "app/lobby/RoomInfo.h"

#include "core/state/Games.h"

namespace veska {

std::vector<RoomInfo> RoomInfo::parseList(const QString& text) {
  std::vector<RoomInfo> rooms;
  // Records are separated by '$' and fields by '#': "12#1000#5000#3#1#host#0" is table 12 with bet
  // 1000, 5000 chips required, three players, a password and no running game.
  for (const QString& record : split(text, '$')) {
    Fields fields(record, '#');
    const RoomInfo room{.roomId = fields.integer(0),
                        .bettingMoney = fields.money(1),
                        .require = fields.money(2),
                        .playerNumber = fields.integer(3),
                        .isPass = fields.text(4) == "1",
                        .host = fields.text(5),
                        .isPlaying = fields.text(6) == "1"};
    // Checked after all the fields have been read, so a malformed record is skipped and the rest
    // of the list survives.
    if (fields.valid()) rooms.push_back(room);
  }
  std::ranges::stable_sort(rooms, std::greater(), &RoomInfo::playerNumber);
  return rooms;
}

// The junior level seats two whatever the game; an unknown game gives 0, which callers must not
// divide by.
int PlayerMax(int gameId, int level) {
  if (level == kJunior) return 2;
  switch (gameId) {
    case GAMEID::MauBinh:
    case GAMEID::Phom:
    case GAMEID::TLMN:
    case GAMEID::TLDL: return 4;
    case GAMEID::XiTo: return 5;
    case GAMEID::BaiCao:
    case GAMEID::Lieng: return 6;
    default: return 0;
  }
}

QString GetSpriteNameGame(int gameId) {
  switch (gameId) {
    case GAMEID::XiTo: return "Xì Tố";
    case GAMEID::MauBinh: return "Mậu Binh";
    case GAMEID::Phom: return "Phỏm";
    case GAMEID::TLMN: return "Tiến Lên Miền Nam";
    case GAMEID::TLDL: return "Tiến Lên Đếm Lá";
    case GAMEID::BaiCao: return "Bài Cào";
    default: return {};
  }
}

Money betAtPosition(int position) {
  constexpr std::array<Money, 5> kFirstBets{100'000, 500'000, 1'000'000, 5'000'000, 10'000'000};
  if (position < std::ssize(kFirstBets)) return kFirstBets[std::max(position, 0)];
  // Position 5 gives 15,450,000 and 97 gives 97,330,000. From 98 on the bet is a flat 100,000,000,
  // not the formula's 98,220,000.
  return position < kLastBetPosition ? 11'000'000 + Money{890'000} * position : 100'000'000;
}

}  // namespace veska
