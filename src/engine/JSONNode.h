// A lenient, read-only view of one value in a JSON document.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace veska {

// The servers write numbers now as numbers and now as text, and leave out what they have no value
// for. So nothing here throws: whatever is missing is an empty node, which reads as "" or 0.
// A node is cheap to copy and keeps its document alive.
class JSONNode {
 public:
  class Iterator;

  JSONNode() = default;
  // An empty node when the text is not JSON or is nested unreasonably deep.
  static JSONNode Parse(const QString& text);

  bool exists() const { return value != nullptr; }
  bool isObject() const;
  bool isArray() const;
  bool isNull() const;

  JSONNode operator[](const QString& key) const;
  bool has(const QString& key) const { return (*this)[key].exists(); }
  // An object's keys and values, in document order.
  std::vector<std::pair<QString, JSONNode>> members() const;

  // The elements of an array, or the values of an object, in document order. A scalar has none.
  int size() const;
  JSONNode operator[](int index) const;
  Iterator begin() const;
  Iterator end() const;

  // Any scalar as text ("12", "true", "null"); empty for a missing value, an array or an object.
  QString text() const;
  // A record's id, which comes either as text or as {"$id": text}.
  QString id() const { return isObject() ? (*this)["$id"].text() : text(); }
  // The value written out as JSON again.
  QString toJson() const;

  // Lenient numbers: a fraction is cut off; whatever is no number, or does not fit, is 0.
  int asInt() const;
  std::int64_t asLong() const;
  float asFloat() const { return static_cast<float>(asDouble()); }
  double asDouble() const { return toDouble().value_or(0); }

  // Strict numbers: nothing unless the value, or its text, is exactly such a number.
  std::optional<int> toInt() const;
  std::optional<std::int64_t> toLong() const;
  std::optional<double> toDouble() const;

 private:
  explicit JSONNode(std::shared_ptr<const void> value) : value(std::move(value)) {}
  JSONNode child(const void* inner) const { return JSONNode({value, inner}); }

  std::shared_ptr<const void> value;  // untyped, to keep the parser's large header out of every file
};

class JSONNode::Iterator {
 public:
  using value_type = JSONNode;
  using difference_type = std::ptrdiff_t;

  Iterator() = default;
  Iterator(JSONNode parent, int index) : parent(std::move(parent)), index(index) {}

  JSONNode operator*() const { return parent[index]; }
  Iterator& operator++() { return ++index, *this; }
  Iterator operator++(int) { return {parent, index++}; }
  bool operator==(const Iterator& other) const { return index == other.index; }

 private:
  JSONNode parent;
  int index = 0;
};

inline JSONNode::Iterator JSONNode::begin() const { return {*this, 0}; }
inline JSONNode::Iterator JSONNode::end() const { return {*this, size()}; }

}  // namespace veska
