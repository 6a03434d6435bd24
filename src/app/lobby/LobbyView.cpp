/*
 * Keeps the rooms of each level in a Page and builds the visible rows from that copy. A new list
 * from showRooms and a click on a column head both end in fill, which rebuilds the whole page. The
 * tabs only choose which page is visible, and a tapped row goes back to the owner through
 * onRoomTapped.
 */
#include "app/lobby/LobbyView.h"

#include "core/text/Utilities.h"

namespace veska {
namespace {

constexpr QColor kFresherColour(82, 165, 82);
constexpr QColor kJuniorColour(222, 239, 16);

}  // namespace

LobbyView::LobbyView(Node root, int gameId, Callback<int, bool> onRoomTapped)
    : Component(root), gameId(gameId), onRoomTapped(std::move(onRoomTapped)) {
  Label(part("title")).setText(GetSpriteNameGame(gameId));
  for (const auto& [tab, tabLevel] : {std::pair{"fresher", kFresher}, {"junior", kJunior}, {"senior", kSenior}}) {
    // A tab that turns off selects kNoLevel, which hides both lists until a tab turns on.
    Toggle(part(tab)).onChange([this, tabLevel](bool on) { setLevel(on ? tabLevel : kNoLevel); });
  }
  sortBy("byNumber", &RoomInfo::roomId);
  sortBy("byHost", &RoomInfo::host);
  sortBy("byBet", &RoomInfo::bettingMoney);
  sortBy("byPlayers", &RoomInfo::playerNumber);
  setLevel(kFresher);
}

void LobbyView::setLevel(int newLevel) {
  level = newLevel;
  for (const auto& [pageLevel, page] : pages) page.list.show(pageLevel == level);
  // kSenior and kNoLevel have no page, so for them this notice replaces the lists and the board
  // keeps its last accent.
  part("noList").show(!pages.contains(level));
  if (pages.contains(level)) part("board").set("accent", level == kFresher ? kFresherColour : kJuniorColour);
}

template <class Key>
void LobbyView::sortBy(const QString& column, Key RoomInfo::* key) {
  Toggle(part(column)).onSelect([this, key] {
    for (auto& [pageLevel, page] : pages) {
      // Ascending, and stable: sorting by players and then by bet leaves tables of equal bet
      // ordered by players. The hidden page is sorted too.
      std::ranges::stable_sort(page.rooms, {}, key);
      fill(pageLevel);
    }
  });
}

void LobbyView::showRooms(int listLevel, std::vector<RoomInfo> rooms) {
  // A list for a level without a page is dropped here, because pages.at would throw.
  if (!pages.contains(listLevel)) return;
  pages.at(listLevel).rooms = std::move(rooms);
  fill(listLevel);
}

void LobbyView::fill(int listLevel) {
  const Page& page = pages.at(listLevel);
  page.list.clear();
  for (const RoomInfo& room : page.rooms) {
    // Captures a copy of the room, so the row does not depend on page.rooms, which a later sort or
    // reply rearranges.
    page.list.add([=, this](const Node& row) { showRoom(row, room, listLevel); });
  }
}

void LobbyView::showRoom(const Node& row, const RoomInfo& room, int listLevel) {
  const int seats = PlayerMax(gameId, listLevel);
  // Tables for two show their player count even during a game.
  const bool saysPlaying = room.isPlaying && listLevel != kJunior;
  Label(row.part("number")).setNumber(room.roomId);
  Label(row.part("host")).setText(room.host);
  Label(row.part("bet")).setText(Utilities::GetStringMoneyByLong(room.bettingMoney));
  Label(row.part("required")).setText(Utilities::GetStringMoneyByLong(room.require));
  Label(row.part("players")).setText(saysPlaying ? "(Đang Chơi)" : QString("%1/%2").arg(room.playerNumber).arg(seats));
  // Three players at four seats fill 0.75. PlayerMax gives 0 for an unknown game, and the lower
  // bound of 1 prevents a division by zero.
  Gauge(row.part("seats")).setFill(static_cast<double>(room.playerNumber) / std::max(seats, 1));
  row.part("lock").show(room.isPass);
  Button(row).onClick([this, room] { onRoomTapped(room.roomId, room.isPlaying); });
}

}  // namespace veska
