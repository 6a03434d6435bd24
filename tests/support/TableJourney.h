// A journey at a card table.
#pragma once

#include "core/ui/SettingHelper.h"
#include "standin/rooms/common/Lobby.h"
#include "support/Journey.h"

namespace veska {

class TableJourney : public Journey {
 protected:
  static constexpr Money kBet = 100'000;

  // The stand-in's table at which the player sits.
  standin::CardTable& table() { return *lobby.findTable(textOf("tableNumber").section(' ', -1).toInt()); }

  // From home: opens a table of the player's own, at the lowest bet, which no bot joins uninvited.
  void createTable(const QString& tile, const QString& scene) {
    controls.botsJoinTables = false;
    tap(tile);
    waitForScene("WaitingRoom");
    tap("create");
    tap("createRoom/ok");
    waitForScene(scene);
  }

  // A card of the room's deck, on the strip that its neighbour in the hand leaves free.
  void tapCard(int cardId) {
    const Node card = look("card" + QString::number(cardId));
    tapAt(card.worldPosition() - Point(card.size().width() * card.scale() * 0.35, 0));
  }

  // The room's settings menu silences the sounds and closes.
  void muteFromTheRoomSettings() {
    tap("settings/open");
    waitFor("settings/menu");
    tap("settings/menu/sound");
    EXPECT_FALSE(SettingHelper::SOUND::ENABLE());
    tap("settings/menu/close");
    EXPECT_FALSE(sees("settings/menu"));
  }

  standin::Lobby& lobby = server.feature<standin::Lobby>();
};

}  // namespace veska
