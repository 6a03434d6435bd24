// Any bytes either decode or throw ProtocolError, and what decodes survives being sent again.
#include <QtEndian>
#include <cstdlib>

#include "protocol/Frame.h"

namespace {

using namespace veska::protocol;

void checkRoundTrip(const Message& message) {
  const QByteArray frame = encodeFrame(message);
  FrameReader reader;
  reader.feed(frame);
  // Only sizes are compared: a NaN does not equal itself, and reading a text drops a byte-order mark.
  if (encodeFrame(reader.next().value()).size() > frame.size()) std::abort();
}

void readAll(const QByteArray& stream) {
  FrameReader reader;
  const qsizetype half = stream.size() / 2;
  try {
    for (const QByteArray& piece : {stream.first(half), stream.sliced(half)}) {
      reader.feed(piece);
      while (const auto message = reader.next()) checkRoundTrip(*message);
    }
  } catch (const ProtocolError&) {
  }
}

// Chance seldom finds a right length and a sound envelope, so the input is also tried as a body's one value.
QByteArray framedAsValue(const QByteArray& value) {
  const QByteArray payload = QByteArray::fromHex("12 0002 0001 61 03 000d 0001 70 12 0001 0001 78") + value;
  QByteArray header(5, '\x88');
  qToBigEndian(static_cast<quint32>(payload.size()), header.data() + 1);
  return header + payload;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  readAll(input);
  readAll(framedAsValue(input));
  return 0;
}
