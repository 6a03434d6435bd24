// Makes failed expectations show protocol values as JSON.
#pragma once

#include <ostream>

#include "protocol/Message.h"

namespace veska::protocol {

inline void PrintTo(const ParamObject& object, std::ostream* out) { *out << object.ToJson().toStdString(); }
inline void PrintTo(const Message& message, std::ostream* out) {
  *out << "message " << static_cast<int>(message.id) << ' ' << message.body.ToJson().toStdString();
}

}  // namespace veska::protocol
