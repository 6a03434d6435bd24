// The one exception of the protocol library.
#pragma once

#include <stdexcept>

namespace veska::protocol {

// The peer sent something other than what was expected, or a value does not fit the wire.
class ProtocolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace veska::protocol
