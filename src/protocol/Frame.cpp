#include "protocol/Frame.h"

#define ZLIB_CONST
#include <zlib.h>

#include <QScopeGuard>
#include <QtEndian>
#include <array>

#include "protocol/Codec.h"

namespace veska::protocol {
namespace {

constexpr std::uint8_t kBinaryFlag = 0x80;
constexpr std::uint8_t kEncryptedFlag = 0x40;
constexpr std::uint8_t kCompressedFlag = 0x20;
constexpr std::uint8_t kLongLengthFlag = 0x08;

QByteArray deflated(const QByteArray& payload) {
  constexpr int kSizePrefix = 4;  // Qt puts it before the zlib stream
  return qCompress(payload).sliced(kSizePrefix);
}

// In steps, because a few bytes can inflate to any size.
QByteArray inflated(const QByteArray& payload) {
  z_stream stream{};
  stream.next_in = reinterpret_cast<const Bytef*>(payload.constData());
  stream.avail_in = static_cast<uInt>(payload.size());
  if (inflateInit(&stream) != Z_OK) throw ProtocolError("A payload cannot be inflated");
  const auto cleanUp = qScopeGuard([&] { inflateEnd(&stream); });

  QByteArray result;
  std::array<char, 16 << 10> step;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(step.data());
    stream.avail_out = step.size();
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) throw ProtocolError("A payload is badly compressed");
    result.append(step.data(), static_cast<qsizetype>(step.size() - stream.avail_out));
    if (result.size() > kMaxPayloadSize) throw ProtocolError("A payload inflates beyond the limit");
  }
  return result;
}

template <class Length>
QByteArray header(std::uint8_t flags, qsizetype length) {
  QByteArray bytes(1 + sizeof(Length), static_cast<char>(flags));
  qToBigEndian(static_cast<Length>(length), bytes.data() + 1);
  return bytes;
}

ParamObject envelope(const Message& message) {
  const Controller controller = message.id == MessageId::Extension ? Controller::Extension : Controller::System;
  return ParamObject()
      .Put(key::kController, static_cast<std::uint8_t>(controller))
      .Put(key::kMessageId, static_cast<std::int16_t>(message.id))
      .Put(key::kBody, message.body);
}

Message openEnvelope(const ParamObject& envelope) {
  if (envelope.TypeOf(key::kMessageId) != WireType::Short) throw ProtocolError("A message has no id");
  return {static_cast<MessageId>(envelope.GetShort(key::kMessageId)), envelope.GetSFSObject(key::kBody)};
}

}  // namespace

QByteArray encodeFrame(const Message& message, qsizetype compressAbove) {
  QByteArray payload = encodeObject(envelope(message));
  std::uint8_t flags = kBinaryFlag;
  if (payload.size() > compressAbove) {
    payload = deflated(payload);
    flags |= kCompressedFlag;
  }
  if (std::in_range<std::uint16_t>(payload.size())) return header<std::uint16_t>(flags, payload.size()) + payload;
  return header<std::uint32_t>(flags | kLongLengthFlag, payload.size()) + payload;
}

std::optional<Message> FrameReader::next() {
  if (buffer.isEmpty()) return {};
  const auto flags = static_cast<std::uint8_t>(buffer.front());
  if (!(flags & kBinaryFlag)) throw ProtocolError("A frame is not binary");
  if (flags & kEncryptedFlag) throw ProtocolError("A frame is encrypted");

  const bool longLength = flags & kLongLengthFlag;
  const qsizetype lengthSize = longLength ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
  const qsizetype headerSize = 1 + lengthSize;
  if (buffer.size() < headerSize) return {};
  const char* lengthBytes = buffer.constData() + 1;
  const std::int64_t length =
      longLength ? qFromBigEndian<std::uint32_t>(lengthBytes) : qFromBigEndian<std::uint16_t>(lengthBytes);
  if (length > kMaxPayloadSize) throw ProtocolError("A frame is too large");
  if (buffer.size() < headerSize + length) return {};

  const QByteArray payload = buffer.sliced(headerSize, length);
  buffer.remove(0, headerSize + length);
  return openEnvelope(decodeObject(flags & kCompressedFlag ? inflated(payload) : payload));
}

}  // namespace veska::protocol
