// Turns objects into the bytes of a frame's payload and back.
#pragma once

#include <QByteArray>

#include "protocol/ParamObject.h"

namespace veska::protocol {

// Limits on what is read. They bound the stack, the memory and the time that one payload can cost.
constexpr int kMaxNesting = 32;
constexpr int kMaxValues = 250'000;
constexpr int kMaxKeys = 4096;  // of one object

// Throws ProtocolError for a list or a key that is too long for its count.
QByteArray encodeObject(const ParamObject& object);

// Throws ProtocolError unless the bytes are exactly one object within the limits.
ParamObject decodeObject(const QByteArray& bytes);

}  // namespace veska::protocol
