// The way into the Xì tố and Liêng rooms.
#pragma once

namespace veska {

void registerStudRooms();

}  // namespace veska
