// A small map that keeps its entries in the order they were added, as catalogues are shown.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace veska {

// Look-up is linear. Adding or erasing an entry invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;
  using const_iterator = std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> list) {
    for (const auto& [key, value] : list) (*this)[key] = value;
  }

  // The key's value, which is added at the end when the key is new.
  Value& operator[](const Key& key) {
    Value* known = find(key);
    return known ? *known : entries.emplace_back(key, Value()).second;
  }

  // Null when the key is missing.
  const Value* find(const Key& key) const {
    const auto entry = std::ranges::find(entries, key, &value_type::first);
    return entry == entries.end() ? nullptr : &entry->second;
  }
  Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

  Value value(const Key& key, const Value& fallback = {}) const {
    const Value* known = find(key);
    return known ? *known : fallback;
  }
  bool contains(const Key& key) const { return find(key) != nullptr; }

  // The key is taken by value because it may lie in the entry that goes.
  bool erase(Key key) {
    return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
  }
  void clear() { entries.clear(); }

  int size() const { return static_cast<int>(entries.size()); }
  bool empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries;
};

}  // namespace veska
