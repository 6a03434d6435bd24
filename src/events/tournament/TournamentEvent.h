// The arena tournament ("đấu trường"): a timed competition on one game, counted by won matches or by
// money won. Before the opening the host's tournament button counts down; after it, the player picks
// a kind and a game and waits in that game's waiting room until the server seats them at a table.
#pragma once

#include "core/net/GamePacket.h"
#include "events/tournament/TournamentWaitRoom.h"

namespace veska {

class TournamentEvent : public Component {
 public:
  static constexpr auto kScene = "events/tournament/Tournament.qml";

  // `button` is the host's tournament button, which calls onTournamentButton(); `clock` a badge on it
  // whose label "time" counts down to the opening.
  TournamentEvent(Node root, Node button, Node clock);

  // While the tournaments are switched off, hides the button and does nothing else.
  void initTournament();
  void onTournamentButton();

  // The host passes these replies on.
  void responseEventStatus(const GamePacket& packet);
  void showEvent(const std::vector<int>& winCountGames, const std::vector<int>& moneyWonGames);
  void showEventWaitingRoom(const GamePacket& packet);
  void onLeaderBoardResponse(const GamePacket& packet) { waitRoom.onLeaderBoardResponse(packet); }
  void closeEventWaitingRoom() { waitRoom.closeTournamentWaitRoom(); }

 private:
  enum class Opening { Unknown, CountingDown, Open };

  void startCountdownToActiveEvent();
  Task countDown(int secondsLeft);
  void countDownActiveComplete();
  void selectListEvent(TournamentType kind);
  void onSelectGameEvent(int game);
  void askForWaitingRoom();
  void closeTournamentEvent();

  Node button;
  Node clock;
  Label clockText = clock.part("time");
  Popup panel = part("tournament");
  Toggle winCountToggle = panel.part("winCount");
  Toggle moneyWonToggle = panel.part("moneyWon");
  std::vector<Node> lstbtnEvent = panel.part("games").children();
  TournamentAlert& betCap = attach<TournamentAlert>("betCap");
  TournamentWaitRoom& waitRoom = attach<TournamentWaitRoom>("tournamentRoom", betCap);

  Opening opening = Opening::Unknown;
  TaskHandle counting;
  QString alertTimeActiveEvent;
  bool kindsBound = false;
  bool roomAsked = false;  // a waiting room asked for and not yet answered
};

}  // namespace veska
