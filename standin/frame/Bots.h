// The players that a new world starts with.
#pragma once

namespace veska::standin {

class World;

// The same seed gives the same bots.
void addBots(World& world, unsigned seed);

}  // namespace veska::standin
