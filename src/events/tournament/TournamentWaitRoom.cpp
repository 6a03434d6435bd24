#include "events/tournament/TournamentWaitRoom.h"

#include "core/net/CommandKey.h"
#include "core/net/SFS.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/ui/PopupTweens.h"
#include "events/tournament/TournamentRules.h"

namespace veska {

TournamentWaitRoom::TournamentWaitRoom(Node root, TournamentAlert& betCap) : Component(root), betCap(betCap) {
  dayTab.onSelect([this] {
    if (tabsBound) callGetLeaderBoard(LeaderBoardType::Day);
  });
  weekTab.onSelect([this] {
    if (tabsBound) callGetLeaderBoard(LeaderBoardType::Week);
  });
  onClick("join", [this] {
    if (joinBound) joinEvent();
  });
  // The player can always leave: a second tap, or a server that does not answer the first, closes the room here.
  panel.onClose([this] {
    if (exitBound) return requestExitRoomEvent();
    if (exitAsked) closeTournamentWaitRoom();
  });
}

void TournamentWaitRoom::showWaitRoom(const GamePacket& packet) {
  MyInfo& me = myInfo();
  if (curWaitRoomType != me.tournamentStatus) {
    leaderBoards.clear();
    lastTimeGetLeaderBoard = -500;
  }
  const int game = static_cast<int>(me.tournamentStatus);
  Label(part("game")).setText(tournament::gameName(game));
  curWaitRoomType = me.tournamentStatus;
  roomId = SFS::Instance().currentRoom();

  // The room confirms the kind; what is neither kind leaves the one chosen, which the next request sends again.
  const int type = packet.GetInt("type");
  if (type == static_cast<int>(TournamentType::WinCount) || type == static_cast<int>(TournamentType::MoneyWin))
    me.tournamentType = static_cast<TournamentType>(type);
  const bool moneyWon = me.tournamentType == TournamentType::MoneyWin;
  if (moneyWon) me.tournamentBettingArr = packet.GetLongArray("betting_money");
  Label(part("valueHead")).setText(moneyWon ? "Tiền thắng" : "Trận Thắng");

  joinBound = exitBound = true;
  exitAsked = false;
  stopTasks();
  tabsBound = false;
  dayTab.setOn();
  weekTab.setOn(false);
  curLeaderBoardType = LeaderBoardType::Day;
  tabsBound = true;

  callGetLeaderBoard(LeaderBoardType::Day);
  if (!panel.active()) DoOpen(*this, panel);
}

// A held request shows what came last of that kind. A week request restarts the day's wait too.
void TournamentWaitRoom::callGetLeaderBoard(LeaderBoardType kind) {
  curLeaderBoardType = kind;
  showLeaderBoard(kind);
  const bool goesOut = kind == LeaderBoardType::Day ? Clock::realNow() - lastTimeGetLeaderBoard >= kLeaderBoardInterval
                                                    : !isGetWeekRanking;
  // Once the server has seated the player at a table, the waiting room is no longer theirs to ask.
  if (!goesOut || SFS::Instance().currentRoom() != roomId) return;
  lastTimeGetLeaderBoard = Clock::realNow();
  SFS::Instance().SendRoomRequest(GamePacket(CommandKey::LEADERBOARD).Put("top_type", static_cast<int>(kind)));
}

// A reply for the other tab is kept for when that tab is chosen.
void TournamentWaitRoom::onLeaderBoardResponse(const GamePacket& packet) {
  const auto kind = static_cast<LeaderBoardType>(packet.GetInt("type"));
  if (kind != LeaderBoardType::Day && kind != LeaderBoardType::Week) return;
  leaderBoards[kind] = {
      .entries = packet.GetSFSArray("leaderboard"), .mine = packet.GetLong("mine"), .rank = packet.GetInt("mine_rank")};
  if (kind == curLeaderBoardType) showLeaderBoard(kind);
}

void TournamentWaitRoom::showLeaderBoard(LeaderBoardType kind) {
  rows.clear();
  const auto found = leaderBoards.find(kind);
  const LeaderBoard board = found == leaderBoards.end() ? LeaderBoard{} : found->second;
  const TournamentType scoring = myInfo().tournamentType;
  for (int index = 0; index < board.entries.Size(); ++index) {
    const ParamObject entry = board.entries.GetSFSObject(index);
    const int rank = index + 1;
    rows.add([=](const Node& row) {
      Label(row.part("rank")).setNumber(rank);
      Label(row.part("name")).setText(entry.GetString("username"));
      Label(row.part("value")).setText(tournament::valueText(scoring, entry));
      Label(row.part("gift")).setText(tournament::giftText(entry.GetSFSObject("gift")));
      row.set("strong", rank % 2 == 0);
    });
  }
  Label(part("ownRank")).setText(found == leaderBoards.end() ? QString() : tournament::rankText(board.rank));
  Label(part("ownScore")).setText(found == leaderBoards.end() ? QString() : tournament::scoreText(scoring, board.mine));
}

// Tài xỉu has no cap to choose. The button works again if the player backs out of the chooser.
void TournamentWaitRoom::joinEvent() {
  const MyInfo& me = myInfo();
  if (me.tournamentType != TournamentType::MoneyWin || me.tournamentStatus == TournamentStatus::TaiXiu_Tournament) {
    return callStartEvent(0);
  }
  betCap.showAlert({this, &TournamentWaitRoom::callStartEvent});
}

// The table that the server seats the player at is the tournament's game, whatever game the player was in last: a
// horse race left behind would otherwise open its own scene there.
void TournamentWaitRoom::callStartEvent(Money cap) {
  joinBound = false;
  gameHelper().currentGid = static_cast<int>(myInfo().tournamentStatus);
  GamePacket request(CommandKey::START_GAME_EVENT);
  if (myInfo().tournamentType == TournamentType::MoneyWin) request.Put("max_bet_money", cap);
  SFS::Instance().SendRoomRequest(request);
}

void TournamentWaitRoom::requestExitRoomEvent() {
  SFS::Instance().SendRoomRequest(GamePacket(CommandKey::EXIT_GAME_EVENT));
  unbind();
  exitAsked = true;
  after(kExitWait, [this] {
    if (exitAsked) closeTournamentWaitRoom();
  });
}

void TournamentWaitRoom::closeTournamentWaitRoom() {
  unbind();
  exitAsked = false;
  stopTasks();
  curWaitRoomType = TournamentStatus::None;
  panel.hide();
}

void TournamentWaitRoom::unbind() { joinBound = exitBound = tabsBound = false; }

}  // namespace veska
