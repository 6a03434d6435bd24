// Takes the player from the web service's answer to a sign-in.
#pragma once

#include "engine/JSONNode.h"

namespace veska {

// Fills the player's state. A reply that lacks the id or the token, a balance (chips, gems, gold, VIP collection,
// VIP points, fortune sticks, bar points), the VIP level, the border or the unread count as a number changes
// nothing and gives false.
bool takeSignInReply(const JSONNode& reply);

// Asks for the player's borders, skins and gifts. The replies are stored whichever screen is open by then.
void requestBelongings();

}  // namespace veska
