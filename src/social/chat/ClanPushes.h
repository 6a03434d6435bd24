// What the server says of the player's clan and its wars, which must be heard on any screen.
#pragma once

#include "core/net/GamePacket.h"
#include "social/chat/ChatLog.h"

namespace veska {

// Promotions, departures, aid and contributions: a line in the clan chat, and an alert for the member concerned.
void reportClanEvent(const GamePacket& packet, ChatLog& clanChat);

// Drives the war's countdown and notices.
void reportClanWar(const GamePacket& packet);

}  // namespace veska
