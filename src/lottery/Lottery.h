// The way into the lottery library.
#pragma once

namespace veska {

inline constexpr auto kFortuneScene = "BoiToanScene";

// The lottery itself needs no entry: it is a panel that the home screen creates.
void registerLottery();

}  // namespace veska
