/*
 * Translates parameter objects to and from their binary payload: a value is a type byte followed
 * by its content, with numbers big-endian and with texts and lists after a count. Writer picks an
 * overload by the C++ type of the content, and Reader walks the same layout, cutting what it has
 * read off the front of its view. Input that is cut short, too deep or too large ends in a
 * ProtocolError. A change to the layout has to be made in both classes.
 */
#include "protocol/Codec.h"

#include <QtEndian>
#include <limits>

namespace veska::protocol {
namespace {

// A text with a 4-byte length. In memory it is a text like any other.
constexpr auto kLongText = static_cast<WireType>(20);
// Servers may read a 2-byte length as signed.
constexpr qsizetype kMaxShortText = std::numeric_limits<std::int16_t>::max();

using ShortCount = std::uint16_t;
using LongCount = std::uint32_t;

// bool is arithmetic too, but Writer's plain overload for it wins over the template.
template <class T>
concept Number = std::is_arithmetic_v<T>;

class Writer {
 public:
  void write(const Value& value) {
    // Measured in UTF-8 bytes, not characters: 20,000 times "ạ" at 3 bytes each makes 60,000 bytes
    // and takes the long form, while 32,767 bytes still fit the short one.
    if (const auto* text = value.getIf<QString>(); text && text->toUtf8().size() > kMaxShortText) {
      write(kLongText);
      write(text->toUtf8());
      return;
    }
    write(value.type());
    // Null is held as a monostate, so nothing follows its type byte.
    std::visit([this](const auto& content) { this->write(content); }, value.content());
  }

  void write(WireType type) { write(static_cast<std::uint8_t>(type)); }
  void write(std::monostate) {}
  void write(bool flag) { write(static_cast<std::uint8_t>(flag)); }

  void write(Number auto number) {
    char buffer[sizeof number];
    // The width on the wire is that of the C++ type: the int 258 becomes the bytes 0, 0, 1, 2.
    qToBigEndian(number, buffer);
    bytes.append(buffer, sizeof buffer);
  }

  // Keys and the elements of text arrays come straight here and have no long form, so more than
  // 65,535 bytes throws.
  void write(const QString& text) { writeBytes<ShortCount>(text.toUtf8()); }
  void write(const QByteArray& content) { writeBytes<LongCount>(content); }

  void write(const ParamObject::Entry& entry) {
    write(entry.key);
    write(entry.value);
  }

  // Typed arrays, arrays and objects alike.
  void write(const std::ranges::range auto& list) {
    writeCount<ShortCount>(std::ranges::distance(list));
    for (const auto& element : list) write(element);
  }

  QByteArray bytes;

 private:
  template <class Count>
  void writeCount(qsizetype count) {
    // Checked before the cast narrows the number: 65,536 elements would otherwise be written with
    // a count of 0.
    if (!std::in_range<Count>(count)) throw ProtocolError("A value is too long to send");
    write(static_cast<Count>(count));
  }

  template <class Count>
  void writeBytes(const QByteArray& content) {
    writeCount<Count>(content.size());
    bytes += content;
  }
};

// Lists grow as their elements are read, so a false count runs out of bytes before it costs memory.
class Reader {
 public:
  // Only a view is kept, so the bytes must outlive the reader.
  explicit Reader(QByteArrayView bytes) : rest(bytes) {}

  bool atEnd() const { return rest.isEmpty(); }
  WireType readType() { return static_cast<WireType>(read<std::uint8_t>()); }

  ParamObject readObject(int depth) {
    ParamObject object;
    const int count = read<ShortCount>();
    if (count > kMaxKeys) throw ProtocolError("An object has too many keys");
    for (int i = 0; i < count; ++i) {
      const QString key = read<QString>();
      object.Put(key, readValue(depth + 1));
    }
    return object;
  }

 private:
  Value readValue(int depth) {
    // Arrays and objects lead back here for their elements, and each level uses stack. The
    // payload's own object has depth 0 and its values depth 1; a value at kMaxNesting still
    // passes.
    if (depth > kMaxNesting) throw ProtocolError("Values are nested too deeply");
    countValues(1);
    const WireType type = readType();
    if (type == kLongText) return QString::fromUtf8(take(read<LongCount>()));
    switch (type) {
      case WireType::Null: return {};
      case WireType::Bool: return read<bool>();
      case WireType::Byte: return read<std::uint8_t>();
      case WireType::Short: return read<std::int16_t>();
      case WireType::Int: return read<int>();
      case WireType::Long: return read<std::int64_t>();
      case WireType::Float: return read<float>();
      case WireType::Double: return read<double>();
      case WireType::Text: return read<QString>();
      case WireType::BoolArray: return readList<std::vector<bool>>();
      case WireType::ByteArray: return take(read<LongCount>()).toByteArray();
      case WireType::ShortArray: return readList<std::vector<std::int16_t>>();
      case WireType::IntArray: return readList<std::vector<int>>();
      case WireType::LongArray: return readList<std::vector<std::int64_t>>();
      case WireType::FloatArray: return readList<std::vector<float>>();
      case WireType::DoubleArray: return readList<std::vector<double>>();
      case WireType::TextArray: return readList<QStringList>();
      case WireType::Array: return readArray(depth);
      case WireType::Object: return readObject(depth);
    }
    // Reached by type bytes that the switch does not list. Their length is unknown, so nothing
    // after them could be read either.
    throw ProtocolError("A value has an unsupported type");
  }

  ParamArray readArray(int depth) {
    ParamArray array;
    for (int count = read<ShortCount>(); count > 0; --count) array.Add(readValue(depth + 1));
    return array;
  }

  template <class List>
  List readList() {
    List list;
    const int count = read<ShortCount>();
    countValues(count);
    // The count comes from the wire: reserving it would let a short frame claim memory.
    for (int i = 0; i < count; ++i)
      list.push_back(read<typename List::value_type>());  // NOLINT(performance-inefficient-vector-operation)
    return list;
  }

  template <class T>
  T read() {
    if constexpr (std::same_as<T, QString>) {
      return QString::fromUtf8(take(read<ShortCount>()));
    } else if constexpr (std::same_as<T, bool>) {
      return read<std::uint8_t>() != 0;
    } else {
      return qFromBigEndian<T>(take(sizeof(T)).data());
    }
  }

  QByteArrayView take(std::int64_t size) {
    // The size is 64 bits wide, so a 4-byte length of 4,294,967,295 stays positive and is refused
    // here.
    if (size > rest.size()) throw ProtocolError("A value is cut short");
    const QByteArrayView taken = rest.first(size);
    rest = rest.sliced(size);
    return taken;
  }

  void countValues(int count) {
    // The total runs over the whole payload, nested values included. A typed array of 100 numbers
    // adds 1 for itself and 100 for its elements, before these are read.
    valuesRead += count;
    if (valuesRead > kMaxValues) throw ProtocolError("A payload has too many values");
  }

  QByteArrayView rest;
  int valuesRead = 0;
};

}  // namespace

QByteArray encodeObject(const ParamObject& object) {
  Writer writer;
  writer.write(WireType::Object);
  // The object is passed bare and not as a Value, so its type byte had to be written by hand.
  writer.write(object);
  return writer.bytes;
}

ParamObject decodeObject(const QByteArray& bytes) {
  Reader reader(bytes);
  if (reader.readType() != WireType::Object) throw ProtocolError("The payload is not an object");
  ParamObject object = reader.readObject(0);
  // Leftover bytes mean that the payload was not what its counts claimed, so it is refused as a
  // whole.
  if (!reader.atEnd()) throw ProtocolError("Bytes follow the payload's object");
  return object;
}

}  // namespace veska::protocol
