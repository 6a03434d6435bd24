// Messages as frames on a byte stream: a flag byte, a length and a payload that may be compressed.
#pragma once

#include <QByteArray>
#include <limits>
#include <optional>

#include "protocol/Message.h"

namespace veska::protocol {

// The largest payload that is read, as sent and also once inflated.
constexpr qsizetype kMaxPayloadSize = 4 << 20;
constexpr qsizetype kNeverCompress = std::numeric_limits<qsizetype>::max();

// Compresses a payload of more than compressAbove bytes. Throws ProtocolError as encodeObject does.
QByteArray encodeFrame(const Message& message, qsizetype compressAbove = kNeverCompress);

// Collects the bytes of one connection, split or joined anywhere, and hands out whole messages.
class FrameReader {
 public:
  void feed(const QByteArray& bytes) { buffer += bytes; }

  // The next message, or none until more bytes are fed. Throws ProtocolError for a broken frame,
  // after which the stream cannot be trusted and the connection must be dropped.
  std::optional<Message> next();

 private:
  QByteArray buffer;
};

}  // namespace veska::protocol
