// The lottery's room commands, and the bets that their replies list.
#pragma once

#include "core/net/SFS.h"
#include "lottery/LotteryRules.h"

namespace veska {

namespace LotteryCommand {
inline constexpr auto History = "1500";
inline constexpr auto AppearNumber = "AppearNumber";
inline constexpr auto NotAppearNumber = "NotAppearNumber";
inline constexpr auto HotNumber = "HotNumber";
}  // namespace LotteryCommand

inline void askLottery(const QString& command) { SFS::Instance().SendRoomRequest(GamePacket(command)); }

// "ResultIndex" of the reply that lists today's bets.
enum class BetState { NoBets, Waiting, Drawn };

// What a reply does not carry is empty or zero.
struct LotteryBet {
  QString Date;
  int Type = 0;
  QString SoDanh;      // the number played
  Money TienCuoc = 0;  // the stake
  bool iwin = false;
  Money TienThang = 0;    // the money won
  int SolanXuatHien = 0;  // how often the number came out

  static std::vector<LotteryBet> parseAll(const GamePacket& packet, const QString& key) {
    std::vector<LotteryBet> bets;
    for (const ParamObject& bet : packet.GetObjects(key)) {
      bets.push_back({bet.GetString("Date"), bet.GetInt("Type"), bet.GetString("BetNumber"), bet.GetLong("BetMoney"),
                      bet.GetBool("isWin"), bet.GetLong("BetMoneyResult"), bet.GetInt("Count")});
    }
    return bets;
  }
};

struct TodaysBets {
  std::optional<BetState> state;  // none for an unknown one
  std::vector<LotteryBet> bets;

  static TodaysBets parse(const GamePacket& packet) {
    const int index = packet.GetInt("ResultIndex");
    if (index < 0 || index > static_cast<int>(BetState::Drawn)) return {};
    const auto state = static_cast<BetState>(index);
    if (state == BetState::NoBets) return {state, {}};
    return {state, LotteryBet::parseAll(packet, "ResultBet")};
  }
};

}  // namespace veska
