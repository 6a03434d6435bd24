// The commands, sizes and betting actions of the two stud games: Xì tố (five cards) and Liêng (three).
#pragma once

namespace veska {

namespace XTCommandKey {
constexpr auto START_GAME = "8";
constexpr auto PICK_CARD = "111";
constexpr auto RAISE = "112";
constexpr auto CHECK = "113";
constexpr auto FOLD = "114";
constexpr auto DEAL_A_CARD = "115";
constexpr auto DEAL_FINAL_CARD = "116";
constexpr auto FINISH_GAME = "15";
}  // namespace XTCommandKey

namespace XTConst {
constexpr int MAX_USER = 5;
constexpr int FIRST_DEAL_CARDS_COUNT = 2;
constexpr int MAX_HANDCARDS = 5;
constexpr int TIME_COUNT_DOWN = 10;  // seconds for a turn in both games, and for Xì tố's pick
constexpr int kNobody = -1;          // as the next player to act
}  // namespace XTConst

namespace LiengConst {
constexpr int MAX_USER = 6;
constexpr int MAX_HANDCARDS = 3;
}  // namespace LiengConst

// Raise to RaiseAll travel as the code of a bet. The server works out every amount.
enum class XTAction {
  Call,  // never sent: it is a Raise that follows a bet
  Raise,
  RaiseMulti2,
  RaisePart4,  // a quarter of the pot; in Liêng, four times the bet
  RaisePart2,  // half of the pot; in Liêng, eight times the bet
  RaiseAll,
  Fold,
  Check,
};

}  // namespace veska
