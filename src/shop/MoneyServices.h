// The rewards, exchanges, bank and goods shop, as the rest of the client finds them.
#pragma once

namespace veska {

// Registers their scenes, modules and overlay hooks.
void registerMoneyServices();

}  // namespace veska
