// The numbers that the dice games share: the times of a round, the bet types and the chip amounts.
#pragma once

#include <array>

#include "engine/Text.h"

namespace veska::TaiXiuConst {

// In seconds.
inline constexpr int ROUND_TIME = 15;
inline constexpr int ROUND_TIME_BAUCUA = 15;
inline constexpr int BREAK_TIME = 8;

// Bet types as the client numbers them.
inline constexpr int XIU = -1;  // xỉu, "under": a sum of 4 to 10
inline constexpr int TAI = 0;   // tài, "over": a sum of 11 to 17
// A face shows on at least one die: the type is the face.
inline constexpr int CONTAIN_1 = 1;
inline constexpr int CONTAIN_6 = 6;
// The three dice add up to a sum: the type is the sum + 3.
inline constexpr int TOTAL_4 = 7;
inline constexpr int TOTAL_17 = 20;

inline constexpr Money BET_MONEY_1 = 1'000;
inline constexpr Money BET_MONEY_2 = 5'000;
inline constexpr Money BET_MONEY_3 = 10'000;
inline constexpr Money BET_MONEY_4 = 100'000;
inline constexpr Money BET_MONEY_5 = 500'000;
inline constexpr Money BET_MONEY_6 = 1'000'000;
inline constexpr Money BET_MONEY_7 = 2'000'000;
inline constexpr Money BET_MONEY_8 = 5'000'000;
inline constexpr Money BET_MONEY_9 = 10'000'000;
inline constexpr Money BET_MONEY_10 = 100'000'000;
inline constexpr Money BET_MONEY_11 = 500'000'000;

// The chips into which an amount is split, and the chips that a player can stake.
inline constexpr std::array kDenominations{BET_MONEY_1, BET_MONEY_2, BET_MONEY_3, BET_MONEY_4,
                                           BET_MONEY_5, BET_MONEY_6, BET_MONEY_7, BET_MONEY_8};
inline constexpr std::array kStakes{BET_MONEY_3, BET_MONEY_4,  BET_MONEY_5, BET_MONEY_6,
                                    BET_MONEY_9, BET_MONEY_10, BET_MONEY_11};

}  // namespace veska::TaiXiuConst
