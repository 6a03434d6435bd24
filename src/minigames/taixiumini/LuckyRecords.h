// The commands and wire texts of the quick big-or-small dice games. Tài is big (11 to 18), Xỉu is small.
#pragma once

#include "minigames/common/TXUtil.h"

namespace veska {

namespace LuckyMiniCommandKey {
constexpr auto JOIN_LUCKY_MINi_GAME = "241";
constexpr auto GetLuckyGameInfo = "20";
constexpr auto LuckyBetChip = "30";
constexpr auto LuckyBet = "31";
constexpr auto LuckyBetFail = "11";
constexpr auto UpdateBetInfo = "16";
constexpr auto LuckyStartEvent = "59";
constexpr auto LuckyResult = "9";
constexpr auto LuckyResultDetail = "29";
constexpr auto LuckyMaxBetting = "262";
constexpr auto USER_EXIT = "110";
constexpr auto GetSicboHistory = "gsbh";
constexpr auto GetSicboTop = "gsbt";
constexpr auto GetSicBoLog100 = "gsl1";
}  // namespace LuckyMiniCommandKey

namespace LuckyMiniParamKey {
constexpr auto timeType = "st1";
constexpr auto time = "tj";
constexpr auto LogTx = "logTX";
constexpr auto luckyTotalBet = "chipR";
constexpr auto luckyTotalUser = "lu";
constexpr auto luckyUserBet = "betTT";
constexpr auto NowMoney = "nm";
constexpr auto betMoney = "bet";
constexpr auto LuckyBetFailReason = "nb";
constexpr auto NumDice = "nd";
constexpr auto ResultChip = "enc";
constexpr auto TaiMoney = "mab";
constexpr auto XiuMoney = "mib";
constexpr auto TopSicbo = "tsb";
}  // namespace LuckyMiniParamKey

// The numbers travel in the bet text.
enum class LuckySide { Tai, Xiu };

// One figure for each side: stakes, or numbers of players.
struct LuckyBet {
  // The wire has the Xỉu value first: "150000#2300000".
  static std::optional<LuckyBet> parse(const QString& pair);

  double of(LuckySide side) const { return side == LuckySide::Tai ? taiChip : xiuChip; }

  double taiChip = 0;
  double xiuChip = 0;
};

// The player's settlement. Unlike a pair it has the Tài value first.
struct LuckyWinRecord {
  static std::optional<LuckyWinRecord> parse(const QString& text);

  LuckyBet won;
  Money balance = 0;
  std::optional<Money> points;  // only an event's game sends them
};

// "5#3#2". Nothing unless there are three faces from 1 to 6.
std::optional<Dice> parseLuckyFaces(const QString& text);

// Rounded and grouped. A number that is no possible amount reads "0".
QString luckyAmountText(double amount);

}  // namespace veska
