// How the clan screens talk: requests about the player's own clan go to the clan room, and the
// server's texts are shown in the shared alert, as written.
#pragma once

#include "core/net/GamePacket.h"
#include "engine/Widgets.h"

namespace veska {

void sendToClan(const GamePacket& packet);
void sendToClan(const QString& command);
void sendToZone(const GamePacket& packet);

// An alert with OK alone. The text is shown literally: names and messages come from players.
void clanAlert(const QString& text, Callback<> ok = {});

// The buttons of `row` add the amount that each carries as text, since stakes pass 32 bits.
void bindPresets(const Node& row, const std::function<void(Money)>& add);

// Name, owner, vault and members of a row of clans, in the list and in the war's challenge list.
void showClanRow(const Node& row, const struct ClanListEntry& clan);

// The settings that were sent last, which a successful reply makes the clan's values.
void sendSetUpConfig(const struct ClanValues& values);
void confirmSetUpConfig();

}  // namespace veska
