// The two lists of tables, with the tabs that choose one and the column heads that sort both.
#pragma once

#include "app/lobby/RoomInfo.h"
#include "engine/Component.h"

namespace veska {

class LobbyView : public Component {
 public:
  // A tapped row reports its table's number and whether a game is running there.
  LobbyView(Node root, int gameId, Callback<int, bool> onRoomTapped);

  // That of the tab which is showing.
  int currentLevel() const { return level; }
  void showRooms(int level, std::vector<RoomInfo> rooms);
  void showWaiting(bool waiting) { indicator.show(waiting); }

 private:
  struct Page {
    List list;
    std::vector<RoomInfo> rooms = {};
  };

  void setLevel(int level);
  template <class Key>
  void sortBy(const QString& column, Key RoomInfo::* key);
  void fill(int level);
  void showRoom(const Node& row, const RoomInfo& room, int level);

  const int gameId;
  const Callback<int, bool> onRoomTapped;
  std::map<int, Page> pages{{kFresher, {part("fresherRooms")}}, {kJunior, {part("juniorRooms")}}};
  Node indicator = part("listWaiting");
  int level = kFresher;
};

}  // namespace veska
