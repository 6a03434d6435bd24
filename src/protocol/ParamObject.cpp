#include "protocol/ParamObject.h"

#include <QLocale>
#include <algorithm>

namespace veska::protocol {
namespace {

QString json(std::monostate) { return "null"; }
QString json(bool flag) { return flag ? "true" : "false"; }
QString json(std::integral auto number) { return QString::number(number); }
QString json(std::floating_point auto number) { return QString::number(number, 'g', QLocale::FloatingPointShortest); }
QString json(const Value& value) { return value.ToJson(); }
QString json(const ParamObject& object) { return object.ToJson(); }

QString json(const QString& text) {
  QString quoted = "\"";
  for (const QChar letter : text) {
    if (letter == '"' || letter == '\\') quoted += '\\';
    if (letter < ' ') {
      quoted += QString::asprintf("\\u%04x", letter.unicode());
    } else {
      quoted += letter;
    }
  }
  return quoted + '"';
}

template <std::ranges::range List>
QString json(const List& list) {
  QStringList elements;
  for (const auto& element : list) elements << json(element);
  return '[' + elements.join(',') + ']';
}

}  // namespace

ParamArray& ParamArray::Add(Value value) {
  values.push_back(std::move(value));
  return *this;
}

int ParamArray::Size() const { return static_cast<int>(values.size()); }
const Value* ParamArray::find(int index) const { return index >= 0 && index < Size() ? &values[index] : nullptr; }
const Value* ParamArray::begin() const { return values.data(); }
const Value* ParamArray::end() const { return values.data() + values.size(); }
bool ParamArray::operator==(const ParamArray& other) const { return values == other.values; }

ParamObject& ParamObject::Put(const QString& key, Value value) {
  if (const auto entry = std::ranges::find(entries, key, &Entry::key); entry != entries.end()) {
    entry->value = std::move(value);
  } else {
    entries.push_back({key, std::move(value)});
  }
  return *this;
}

void ParamObject::Remove(const QString& key) {
  std::erase_if(entries, [&](const Entry& entry) { return entry.key == key; });
}

QStringList ParamObject::GetKeys() const {
  QStringList keys;
  for (const Entry& entry : entries) keys << entry.key;
  return keys;
}

const Value* ParamObject::find(const QString& key) const {
  const auto entry = std::ranges::find(entries, key, &Entry::key);
  return entry == entries.end() ? nullptr : &entry->value;
}

int ParamObject::Size() const { return static_cast<int>(entries.size()); }
const ParamObject::Entry* ParamObject::begin() const { return entries.data(); }
const ParamObject::Entry* ParamObject::end() const { return entries.data() + entries.size(); }

QString ParamObject::ToJson() const {
  QStringList members;
  for (const auto& [key, value] : entries) members << json(key) + ':' + value.ToJson();
  return '{' + members.join(',') + '}';
}

bool ParamObject::operator==(const ParamObject& other) const {
  return Size() == other.Size() && std::ranges::all_of(entries, [&](const Entry& entry) {
           const Value* theirs = other.find(entry.key);
           return theirs && *theirs == entry.value;
         });
}

QString Value::ToJson() const {
  return std::visit([](const auto& content) { return json(content); }, held);
}

bool Value::operator==(const Value& other) const { return held == other.held; }

}  // namespace veska::protocol
