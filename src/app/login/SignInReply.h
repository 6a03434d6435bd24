// Takes the player from the web service's answer to a sign-in.
#pragma once

#include "engine/JSONNode.h"

namespace veska {

// Fills the player's state. A reply that lacks the id, the token or one of the balances changes
// nothing and gives false.
bool takeSignInReply(const JSONNode& reply);

// Asks for the player's borders, skins and gifts. The replies are stored whichever screen is open by then.
void requestBelongings();

}  // namespace veska
