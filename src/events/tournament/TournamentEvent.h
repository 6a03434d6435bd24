// The arena tournament ("đấu trường"): a timed competition on one game, counted by won matches or by
// money won. Before the opening the host's tournament button counts down; after it, the player picks
// a kind and a game and waits in that game's waiting room until the server seats them at a table.
// The popups are made when first opened.
#pragma once

#include "core/net/GamePacket.h"
#include "events/tournament/TournamentWaitRoom.h"

namespace veska {

class TournamentEvent : public Component {
 public:
  static constexpr auto kScene = "events/tournament/Tournament.qml";

  explicit TournamentEvent(Node root) : Component(root) {}

  // `button` is the host's tournament button, which calls onTournamentButton(); `clock` a badge on it
  // whose label "time" counts down to the opening. The host may make them later than this.
  void placeButton(Node button, Node clock);

  // While the tournaments are switched off, hides the button and does nothing else.
  void initTournament();
  void onTournamentButton();

  // The host passes these replies on.
  void responseEventStatus(const GamePacket& packet);
  void showEvent(const std::vector<int>& winCountGames, const std::vector<int>& moneyWonGames);
  void showEventWaitingRoom(const GamePacket& packet);
  void onLeaderBoardResponse(const GamePacket& packet);
  void closeEventWaitingRoom();

 private:
  enum class Opening { Unknown, CountingDown, Open };

  struct Popups {
    Popup panel;
    Toggle winCount;
    Toggle moneyWon;
    std::vector<Node> games;
    TournamentWaitRoom& waitRoom;
  };

  Popups makePopups();
  void bindPopups(const Popups& made);
  void showButton();
  void showClock(const QString& time);

  void startCountdownToActiveEvent();
  Task countDown(Seconds opensAt);
  void countDownActiveComplete();
  void selectListEvent(TournamentType kind);
  void onSelectGameEvent(int game);
  void askForWaitingRoom();
  void closeTournamentEvent();

  Node button;
  Node clock;
  LaterParts<Popups> popups{part("popups"), [this] { return makePopups(); },
                            [this](const Popups& made) { bindPopups(made); }};

  bool switchedOn = false;
  QString clockTime;  // empty while the clock is hidden
  Opening opening = Opening::Unknown;
  TaskHandle counting;
  QString alertTimeActiveEvent;
  bool kindsBound = false;
  bool roomAsked = false;  // a waiting room asked for and not yet answered
};

}  // namespace veska
