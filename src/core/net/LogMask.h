// Keeps secrets out of the log lines of packets.
#pragma once

#include <QString>

#include "core/net/GamePacket.h"

namespace veska {

// The parameters as JSON, with safe-box secrets, room passwords and reward keys masked at any depth.
// Whatever logs a packet uses this rather than ToJson().
QString maskedJson(const ParamObject& params);

}  // namespace veska
