// The waiting room of one tournament game: the day and week leaderboards with their prizes, the
// player's own rank and score, and the way to a table.
#pragma once

#include <map>

#include "core/net/GamePacket.h"
#include "core/state/Tournament.h"
#include "events/tournament/TournamentAlert.h"

namespace veska {

class TournamentWaitRoom : public Component {
 public:
  enum class LeaderBoardType { Day = 1, Week = 2 };

  // Day leaderboards are asked for at most this often.
  static constexpr Seconds kLeaderBoardInterval = 300;
  // How long the room waits for the server to let the player out before it lets them out itself.
  static constexpr Seconds kExitWait = 5;

  TournamentWaitRoom(Node root, TournamentAlert& betCap);

  // The server's answer to a game button.
  void showWaitRoom(const GamePacket& packet);
  void onLeaderBoardResponse(const GamePacket& packet);
  // Once the exit has been done.
  void closeTournamentWaitRoom();

 private:
  struct LeaderBoard {
    ParamArray entries;
    Money mine = 0;
    int rank = 0;
  };

  void callGetLeaderBoard(LeaderBoardType kind);
  void showLeaderBoard(LeaderBoardType kind);
  void joinEvent();
  void callStartEvent(Money cap);
  void requestExitRoomEvent();
  void unbind();

  Popup panel{root};
  Toggle dayTab = part("dayTab");
  Toggle weekTab = part("weekTab");
  List rows = part("rows");
  TournamentAlert& betCap;

  TournamentStatus curWaitRoomType = TournamentStatus::None;
  std::optional<int> roomId;  // the waiting room's, which the leaderboards are asked of
  LeaderBoardType curLeaderBoardType = LeaderBoardType::Day;
  std::map<LeaderBoardType, LeaderBoard> leaderBoards;
  Seconds lastTimeGetLeaderBoard = -500;
  const bool isGetWeekRanking = root.get("holdsWeekRanking").toBool();
  // The buttons work from the opening of the room to its exit, and the join button once.
  bool tabsBound = false;
  bool exitBound = false;
  bool joinBound = false;
  bool exitAsked = false;
};

}  // namespace veska
