// The typed values that travel to and from the game server: objects, arrays and what they hold.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <concepts>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "protocol/ProtocolError.h"

namespace veska::protocol {

// The numbers are the type bytes of the wire.
enum class WireType : std::uint8_t {
  Null,
  Bool,
  Byte,
  Short,
  Int,
  Long,
  Float,
  Double,
  Text,
  BoolArray,
  ByteArray,
  ShortArray,
  IntArray,
  LongArray,
  FloatArray,
  DoubleArray,
  TextArray,
  Array,
  Object,
};

class Value;
class ParamArray;
class ParamObject;

// The getters of anything that has `const Value* find(Key)`. A missing or null value reads as the
// zero of its type. A value of another wire type throws ProtocolError: an int is not a long.
template <class Container, class Key>
class TypedGetters {
 public:
  bool GetBool(Key key) const { return get<bool>(key); }
  std::uint8_t GetByte(Key key) const { return get<std::uint8_t>(key); }
  std::int16_t GetShort(Key key) const { return get<std::int16_t>(key); }
  int GetInt(Key key) const { return get<int>(key); }
  std::int64_t GetLong(Key key) const { return get<std::int64_t>(key); }
  float GetFloat(Key key) const { return get<float>(key); }
  double GetDouble(Key key) const { return get<double>(key); }
  QString GetString(Key key) const { return get<QString>(key); }
  auto GetBoolArray(Key key) const { return get<std::vector<bool>>(key); }
  auto GetShortArray(Key key) const { return get<std::vector<std::int16_t>>(key); }
  auto GetIntArray(Key key) const { return get<std::vector<int>>(key); }
  auto GetLongArray(Key key) const { return get<std::vector<std::int64_t>>(key); }
  auto GetFloatArray(Key key) const { return get<std::vector<float>>(key); }
  auto GetDoubleArray(Key key) const { return get<std::vector<double>>(key); }
  QStringList GetStringArray(Key key) const { return get<QStringList>(key); }
  auto GetSFSArray(Key key) const { return get<ParamArray>(key); }
  auto GetSFSObject(Key key) const { return get<ParamObject>(key); }
  // An array whose elements are all objects.
  template <class Array = ParamArray>
  auto GetObjects(Key key) const {
    const Array array = GetSFSArray(key);
    std::vector<decltype(array.GetSFSObject(0))> objects;
    for (int index = 0; index < array.Size(); ++index) objects.push_back(array.GetSFSObject(index));
    return objects;
  }

  // A long that the message gives, or nothing when it lacks the key or gives null there: a balance that is not
  // told is not zero. Another wire type throws, as with GetLong.
  std::optional<std::int64_t> FindLong(Key key) const {
    if (TypeOf(key) == WireType::Null) return std::nullopt;
    return GetLong(key);
  }

  // Null for a missing value.
  WireType TypeOf(Key key) const {
    const auto* value = container().find(key);
    return value ? value->type() : WireType::Null;
  }

 private:
  // Only the container itself derives from these getters.
  friend Container;
  TypedGetters() = default;

  const Container& container() const { return static_cast<const Container&>(*this); }

  template <class T>
  T get(Key key) const {
    const auto* value = container().find(key);
    if (!value || value->type() == WireType::Null) return T();
    if (const T* content = value->template getIf<T>()) return *content;
    throw ProtocolError(QString("The value at \"%1\" has another type").arg(key).toStdString());
  }
};

// An ordered list of values of any types.
class ParamArray : public TypedGetters<ParamArray, int> {
 public:
  ParamArray& Add(Value value);

  int Size() const;
  const Value* find(int index) const;
  const Value* begin() const;
  const Value* end() const;

  bool operator==(const ParamArray& other) const;

 private:
  std::vector<Value> values;
};

// A template only so that it can be named while Value, which holds objects, is still incomplete.
template <class T>
struct Keyed {
  QString key;
  T value;
};

// Values by key, in the order in which the keys were first put.
class ParamObject : public TypedGetters<ParamObject, const QString&> {
 public:
  using Entry = Keyed<Value>;

  // The value's C++ type chooses the wire type; see Value. It replaces what the key held.
  ParamObject& Put(const QString& key, Value value);
  // An absent value stores nothing and leaves an earlier one.
  template <class T>
  ParamObject& Put(const QString& key, const std::optional<T>& value) {
    return value ? Put(key, *value) : *this;
  }

  void Remove(const QString& key);

  bool ContainKey(const QString& key) const { return find(key) != nullptr; }
  QStringList GetKeys() const;
  int Size() const;
  const Value* find(const QString& key) const;
  const Entry* begin() const;
  const Entry* end() const;

  // One line of JSON, for logs.
  QString ToJson() const;

  // The order of the keys does not count.
  bool operator==(const ParamObject& other) const;

 private:
  std::vector<Entry> entries;
};

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

// One value with its wire type. Only the exact types below convert, so an enumeration or an
// unsigned number does not compile rather than travel as something the server cannot read.
class Value {
 public:
  // In the order of WireType.
  using Content = std::variant<std::monostate, bool, std::uint8_t, std::int16_t, int, std::int64_t, float, double,
                               QString, std::vector<bool>, QByteArray, std::vector<std::int16_t>, std::vector<int>,
                               std::vector<std::int64_t>, std::vector<float>, std::vector<double>, QStringList,
                               ParamArray, ParamObject>;

  Value() = default;
  template <OneOf<bool, std::uint8_t, std::int16_t, int, float, double, QString, std::vector<bool>, QByteArray,
                  std::vector<std::int16_t>, std::vector<int>, std::vector<std::int64_t>, std::vector<float>,
                  std::vector<double>, QStringList, ParamArray, ParamObject>
                T>
  Value(T value) : held(std::in_place_type<T>, std::move(value)) {}
  // Qt's 64-bit integer and the standard one are different types.
  template <OneOf<long, long long> T>
  Value(T number) : held(std::in_place_type<std::int64_t>, number) {}
  Value(const char* text) : Value(QString(text)) {}

  WireType type() const { return static_cast<WireType>(held.index()); }
  const Content& content() const { return held; }
  template <class T>
  const T* getIf() const {
    return std::get_if<T>(&held);
  }

  QString ToJson() const;
  bool operator==(const Value& other) const;

 private:
  Content held;
};

}  // namespace veska::protocol
