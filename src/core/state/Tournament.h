// Which tournament the player is in. The numbers travel to and from the game server.
#pragma once

namespace veska {

enum class TournamentStatus {
  None = -1,
  XT_Tournament = 1,
  MB_Tournament,
  TaiXiu_Tournament,
  Phom_Tournament,
  TLMN_Tournament,
  TLDL_Tournament,
};

// What the ranking counts.
enum class TournamentType { WinCount = 1, MoneyWin };

}  // namespace veska
