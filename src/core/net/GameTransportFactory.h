// Where the session gets its connections. A test replaces or wraps perRun<GameTransportFactory>().make.
#pragma once

#include <functional>
#include <memory>

#include "protocol/Transport.h"

namespace veska {

struct GameTransportFactory {
  std::function<std::unique_ptr<protocol::Transport>()> make = protocol::makeTcpTransport;
};

}  // namespace veska
