// The clans: the player's own clan, the list of clans, and the clan wars.
#pragma once

namespace veska {

void registerClans();

}  // namespace veska
