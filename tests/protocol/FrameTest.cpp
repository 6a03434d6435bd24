/*
 * Pins the wire format down byte by byte, in both directions, and checks that damaged input is
 * refused. Expected bytes are written out as hex and not taken from the encoder, so a mistake made
 * alike in writing and reading would still be caught. The helpers build frames by hand, which
 * allows headers and values that the encoder would not produce, and a fresh reader takes each of
 * them in.
 */
#include "protocol/Frame.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "protocol/Codec.h"
#include "support/ProtocolPrinters.h"

namespace veska::protocol {
namespace {

// fromHex skips the spaces, which are there only to set fields apart.
QByteArray hex(const QByteArray& digits) { return QByteArray::fromHex(digits); }

QByteArray frameOf(const QByteArray& payload, char flags = '\x88') {
  // Fills all five bytes with the flags, then overwrites the last four with the big-endian length,
  // leaving the flags in front.
  QByteArray header(5, flags);
  qToBigEndian(static_cast<quint32>(payload.size()), header.data() + 1);
  return header + payload;
}

QByteArray compressedFrameOf(const QByteArray& payload, int bytesLost = 0) {
  // qCompress puts a four-byte length before the zlib stream, which the frame does not carry.
  // Bytes are cut before framing, so the header's length is right and only the stream is
  // incomplete.
  return frameOf(qCompress(payload).sliced(4).chopped(bytesLost), '\xa8');
}

// A sound message but for the value that it holds under "x".
QByteArray payloadWith(const QByteArray& value) { return hex("12 0002 0001 61 03 000d 0001 78") + value; }

std::optional<Message> readOne(const QByteArray& bytes) {
  FrameReader reader;
  reader.feed(bytes);
  return reader.next();
}

TEST(Frame, TheKeepAliveIsWrittenAndReadByteForByte) {
  const Message keepAlive = extensionRequest("9999", ParamObject().Put("a", ""));
  const QByteArray bytes =
      hex("80 00 32 12 00 03 00 01 63 02 01 00 01 61 03 00 0d 00 01 70 12 00 03 00 01 63 08 00"
          "04 39 39 39 39 00 01 72 04 ff ff ff ff 00 01 70 12 00 01 00 01 61 08 00 00");
  EXPECT_EQ(encodeFrame(keepAlive), bytes);

  const QByteArray stream = bytes.repeated(3);
  // A frame is 3 bytes of header and 0x32 = 50 of payload, 53 in all. Steps of 1 and 2 split the
  // header, 52 and 54 drift across the frame borders, and 159 delivers all three frames at once.
  for (const qsizetype step : {1, 2, 52, 54, 159}) {
    FrameReader reader;
    std::vector<Message> messages;
    for (qsizetype at = 0; at < stream.size(); at += step) {
      reader.feed(stream.mid(at, step));
      while (const auto message = reader.next()) messages.push_back(*message);
    }
    EXPECT_EQ(messages, std::vector(3, keepAlive)) << step;
  }
}

TEST(Frame, EveryTypeHasItsBytes) {
  // Text lengths count UTF-8 bytes, so the single character "ỏ" has length 3. Text of 0x8000 bytes
  // moves to type 14 with a four-byte length.
  const std::pair<Value, QByteArray> cases[] = {
      {Value(), "00"},
      {true, "01 01"},
      {std::uint8_t{200}, "02 c8"},
      {std::int16_t{-2}, "03 fffe"},
      {-2, "04 fffffffe"},
      {std::int64_t{5'000'000'000}, "05 000000012a05f200"},
      {1.5F, "06 3fc00000"},
      {-1.5, "07 bff8000000000000"},
      {"ỏ", "08 0003 e1bb8f"},
      {std::vector{true, false}, "09 0002 01 00"},
      {QByteArray("ab"), "0a 00000002 6162"},
      {std::vector<std::int16_t>{1, -1}, "0b 0002 0001 ffff"},
      {std::vector{51}, "0c 0001 00000033"},
      {std::vector<std::int64_t>{1}, "0d 0001 0000000000000001"},
      {std::vector{1.5F}, "0e 0001 3fc00000"},
      {std::vector{1.5}, "0f 0001 3ff8000000000000"},
      {QStringList{"a", ""}, "10 0002 0001 61 0000"},
      {ParamArray().Add(1).Add("a"), "11 0002 04 00000001 08 0001 61"},
      {ParamObject().Put("a", false), "12 0001 0001 61 01 00"},
      {QString(0x8000, 'a'), "14 00008000" + QByteArray("61").repeated(0x8000)},
  };
  for (const auto& [value, digits] : cases) {
    SCOPED_TRACE(digits.left(20).toStdString());
    const ParamObject object = ParamObject().Put("k", value);
    const QByteArray bytes = hex("12 0001 0001 6b" + digits);
    EXPECT_EQ(encodeObject(object), bytes);
    EXPECT_EQ(decodeObject(bytes), object);
  }
}

TEST(Frame, LargePayloadsAreCompressedOrGetALongLength) {
  const Message message = extensionResponse("big", ParamObject().Put("text", QString(70'000, 'a')));
  // 70,000 bytes do not fit a two-byte length, hence the long form when uncompressed. Compressed,
  // the run of one letter is short enough for the two-byte length again.
  const std::pair<qsizetype, char> cases[] = {{kNeverCompress, '\x88'}, {1024, '\xa0'}};
  for (const auto& [compressAbove, flags] : cases) {
    const QByteArray frame = encodeFrame(message, compressAbove);
    EXPECT_EQ(frame.front(), flags);
    EXPECT_EQ(readOne(frame), message);
  }
  // A count has two bytes, so 0x10000 elements are one too many, and encoding must throw.
  EXPECT_THROW(encodeObject(ParamObject().Put("list", std::vector<bool>(0x10000))), ProtocolError);
}

TEST(Frame, BrokenFramesAreRefused) {
  const QByteArray sound = payloadWith(hex("00"));
  // The same payload passes in both framings first, so each refusal below is due to the one thing
  // changed.
  ASSERT_TRUE(readOne(frameOf(sound)));
  ASSERT_TRUE(readOne(compressedFrameOf(sound)));

  // 65,535 nulls of one byte each: eight such arrays make over half a million values out of about
  // 512 kB.
  const QByteArray manyNulls = hex("11 ffff") + QByteArray(0xffff, 0);
  const std::pair<const char*, QByteArray> cases[] = {
      {"not binary", "GET / HTTP/1.1"},
      {"encrypted", frameOf(sound, '\xc8')},
      {"oversized, before its bytes arrive", hex("88 ffffffff")},
      {"empty", frameOf("")},
      {"not an object", frameOf(hex("04 00000001"))},
      {"no message id", frameOf(hex("12 0000"))},
      {"trailing bytes", frameOf(sound + 'x')},
      {"truncated number", frameOf(payloadWith(hex("05 0000")))},
      {"false count", frameOf(payloadWith(hex("0d ffff 00")))},
      {"false length", frameOf(payloadWith(hex("0a ffffffff 00")))},
      {"class value", frameOf(payloadWith(hex("13 0000")))},
      {"over-nested", frameOf(payloadWith(hex("11 0001").repeated(100'000) + hex("00")))},
      {"too many values", frameOf(payloadWith(hex("11 0008") + manyNulls.repeated(8)))},
      {"too many keys", frameOf(payloadWith(hex("12 ffff") + hex("0000 00").repeated(0xffff)))},
      {"not compressed after all", frameOf(sound, '\xa8')},
      {"compressed and cut short", compressedFrameOf(sound, 3)},
      {"inflates too far", compressedFrameOf(payloadWith(hex("0a 00400000") + QByteArray(0x400000, 0)))},
  };
  // A throw is required, since an empty result would only mean that more bytes are awaited. The
  // oversized frame must therefore fail on its header alone.
  for (const auto& [name, bytes] : cases) EXPECT_THROW(readOne(bytes), ProtocolError) << name;
}

}  // namespace
}  // namespace veska::protocol
