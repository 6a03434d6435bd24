#include "events/tournament/TournamentEvent.h"

#include "core/net/CommandKey.h"
#include "core/net/SFS.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Ulti.h"
#include "core/ui/AlertController.h"
#include "core/ui/PopupTweens.h"
#include "engine/Markup.h"
#include "events/tournament/TournamentRules.h"

namespace veska {
namespace {

constexpr int kBannerLoops = 3;
constexpr int kMillisecondsPerSecond = 1'000;

// The games of each kind, as the server last listed them; they outlast the host screen.
struct TournamentGames {
  std::vector<int> lstEventType1;  // counted by won matches
  std::vector<int> lstEventType2;  // counted by money won
};

TournamentGames& games() { return perRun<TournamentGames>(); }

}  // namespace

void TournamentEvent::placeButton(Node placed, Node placedClock) {
  button = std::move(placed);
  clock = std::move(placedClock);
  showButton();
  showClock(clockTime);
}

TournamentEvent::Popups TournamentEvent::makePopups() {
  const Popup panel = part("tournament");
  return {.panel = panel,
          .winCount = panel.part("winCount"),
          .moneyWon = panel.part("moneyWon"),
          .games = panel.part("games").children(),
          .waitRoom = attach<TournamentWaitRoom>("tournamentRoom", attach<TournamentAlert>("betCap"))};
}

void TournamentEvent::bindPopups(const Popups& made) {
  made.winCount.onSelect([this] {
    if (kindsBound) selectListEvent(TournamentType::WinCount);
  });
  made.moneyWon.onSelect([this] {
    if (kindsBound) selectListEvent(TournamentType::MoneyWin);
  });
  made.panel.onClose([this] {
    if (kindsBound) closeTournamentEvent();
  });
  for (const Node& game : made.games) {
    Button(game).onClick([this, number = game.get("game").toInt()] { onSelectGameEvent(number); });
  }
}

void TournamentEvent::showButton() { button.show(switchedOn); }

void TournamentEvent::showClock(const QString& time) {
  clockTime = time;
  clock.show(!time.isEmpty());
  if (clock) Label(clock.part("time")).setText(time);
}

void TournamentEvent::initTournament() {
  switchedOn = gameHelper().isEnalbeTournament;
  showButton();
  if (!switchedOn) return;
  if (!myInfo().isInitTournament) {
    return SFS::Instance().SendRoomRequest(GamePacket(CommandKey::GET_EVENT_STATUS));
  }
  startCountdownToActiveEvent();
  if (myInfo().tournamentStatus != TournamentStatus::None) showEvent(games().lstEventType1, games().lstEventType2);
}

void TournamentEvent::onTournamentButton() {
  if (opening == Opening::CountingDown) {
    AlertController::api().showAlert("Sự kiện chưa diễn ra, " + escapeMarkup(alertTimeActiveEvent));
  } else if (opening == Opening::Open) {
    SFS::Instance().SendRoomRequest(GamePacket(CommandKey::JOIN_EVENT_REQUEST));
  }
}

// The times are kept from the first reply of the run.
void TournamentEvent::responseEventStatus(const GamePacket& packet) {
  MyInfo& me = myInfo();
  // In whole seconds.
  const auto secondsIn = [&packet](const char* key) { return packet.GetLong(key) / kMillisecondsPerSecond; };
  me.setTournamentCountDownToActive(static_cast<Seconds>(secondsIn("time")));
  me.setTournamenToClose(static_cast<Seconds>(secondsIn("endtime")));
  alertTimeActiveEvent = packet.GetString("alert");
  startCountdownToActiveEvent();
}

void TournamentEvent::startCountdownToActiveEvent() {
  opening = Opening::CountingDown;
  counting.stop();
  // A time beyond what the clock can count is counted as the longest it can, not as already open.
  const Seconds left =
      std::clamp(myInfo().tournamentCountDownToActive(), Seconds{0}, Seconds{std::numeric_limits<int>::max()});
  counting = start(countDown(Clock::realNow() + left));
  // Back from a tournament table: the waiting room opens again.
  if (myInfo().tournamentStatus != TournamentStatus::None) askForWaitingRoom();
}

// Counted on the real clock, so that a pause of the application does not put the opening off. Each wait lasts
// until the second on the clock is over, so that late frames do not add up.
Task TournamentEvent::countDown(Seconds opensAt) {
  for (int left = Clock::secondsUntil(opensAt); left > 0; left = Clock::secondsUntil(opensAt)) {
    showClock(Ulti::convertCountDownTimeToText(left));
    co_await untilRealTime(opensAt - (left - 1));
  }
  showClock({});
  countDownActiveComplete();
}

void TournamentEvent::countDownActiveComplete() {
  SFS::Instance().ClientOnAdminMessage(
      kBannerLoops, "Đã đến giờ diễn ra sự kiện Đấu trường - mọi người hãy cùng nhau vào tranh tài nhé");
  opening = Opening::Open;
}

void TournamentEvent::showEvent(const std::vector<int>& winCountGames, const std::vector<int>& moneyWonGames) {
  games() = {winCountGames, moneyWonGames};
  if (!popups->panel.active()) DoOpen(*this, popups->panel);
  kindsBound = false;
  selectListEvent(TournamentType::WinCount);
  popups->winCount.setOn();
  popups->moneyWon.setOn(false);
  kindsBound = true;
}

void TournamentEvent::selectListEvent(TournamentType kind) {
  myInfo().tournamentType = kind;
  const std::optional<std::set<int>> offered = tournament::offeredPositions(gameHelper().gameKind);
  if (!offered) return;
  const std::vector<int>& list = kind == TournamentType::WinCount ? games().lstEventType1 : games().lstEventType2;
  const std::vector<Node>& buttons = popups->games;
  for (int position = 0; position < std::ssize(buttons); ++position) {
    buttons[position].show(offered->contains(position) && std::ranges::find(list, position + 1) != list.end());
  }
}

void TournamentEvent::onSelectGameEvent(int game) {
  if (roomAsked) return;
  myInfo().tournamentStatus = static_cast<TournamentStatus>(game);
  askForWaitingRoom();
}

// One at a time: the answer to the first of two could come after the server had moved the player on to the second
// room, and would open a room that the player is no longer in.
void TournamentEvent::askForWaitingRoom() {
  if (std::exchange(roomAsked, true)) return;
  const MyInfo& me = myInfo();
  SFS::Instance().SendZoneRequest(GamePacket(CommandKey::JOIN_GAME_EVENT)
                                      .Put("type", static_cast<int>(me.tournamentType))
                                      .Put("game_id", static_cast<int>(me.tournamentStatus)));
}

// A waiting room that comes once the player has closed the tournament is for no game of his.
void TournamentEvent::showEventWaitingRoom(const GamePacket& packet) {
  roomAsked = false;
  if (myInfo().tournamentStatus != TournamentStatus::None) popups->waitRoom.showWaitRoom(packet);
}

// Only a room that has been shown asks for leaderboards, or has a way out to close.
void TournamentEvent::onLeaderBoardResponse(const GamePacket& packet) {
  if (const Popups* made = popups.ifMade()) made->waitRoom.onLeaderBoardResponse(packet);
}

void TournamentEvent::closeEventWaitingRoom() {
  if (const Popups* made = popups.ifMade()) made->waitRoom.closeTournamentWaitRoom();
}

void TournamentEvent::closeTournamentEvent() {
  roomAsked = false;
  myInfo().tournamentStatus = TournamentStatus::None;
  popups->panel.hide();
  kindsBound = false;
}

}  // namespace veska
