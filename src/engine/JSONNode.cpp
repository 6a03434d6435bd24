/*
 * Wraps a parsed document so that lookups and conversions give empty or default results instead of
 * failing. Parse() puts the whole document in one shared pointer, and each child node points into
 * it while sharing its ownership. The number readers build on text(), which is why 12 and "12"
 * read alike.
 */
#include "engine/JSONNode.h"

#include <QLocale>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Text.h"

namespace veska {
namespace {

using Json = nlohmann::ordered_json;

// Brackets nested 64 deep pass; the 65th open one rejects the text.
constexpr int kMaxDepth = 64;

// The value must not be null, so callers check exists() first, directly or through isObject() and
// the like.
const Json& json(const std::shared_ptr<const void>& value) { return *static_cast<const Json*>(value.get()); }

// Copying and writing out a value recurse, so depth is checked before any value is built.
bool nestedTooDeep(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that \" does not end the string and brackets after it are
      // not counted.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

JSONNode JSONNode::Parse(const QString& text) {
  const std::string bytes = text.toStdString();
  if (nestedTooDeep(bytes)) return {};
  Json document = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  return document.is_discarded() ? JSONNode() : JSONNode(std::make_shared<const Json>(std::move(document)));
}

bool JSONNode::isObject() const { return exists() && json(value).is_object(); }
bool JSONNode::isArray() const { return exists() && json(value).is_array(); }
// True only for a null written in the document; a missing value is not null but fails exists().
bool JSONNode::isNull() const { return exists() && json(value).is_null(); }

JSONNode JSONNode::operator[](const QString& key) const {
  if (!isObject()) return {};
  const auto member = json(value).find(key.toStdString());
  return member == json(value).end() ? JSONNode() : child(&*member);
}

std::vector<std::pair<QString, JSONNode>> JSONNode::members() const {
  std::vector<std::pair<QString, JSONNode>> list;
  if (!isObject()) return list;
  for (const auto& [key, inner] : json(value).get_ref<const Json::object_t&>()) {
    list.emplace_back(QString::fromStdString(key), child(&inner));
  }
  return list;
}

int JSONNode::size() const { return isArray() || isObject() ? static_cast<int>(json(value).size()) : 0; }

JSONNode JSONNode::operator[](int index) const {
  if (index < 0 || index >= size()) return {};
  if (isArray()) return child(&json(value)[index]);
  // An ordered_json object stores its pairs in a vector, so the index follows document order and
  // needs no search.
  return child(&json(value).get_ref<const Json::object_t&>().begin()[index].second);
}

QString JSONNode::text() const {
  if (!exists() || json(value).is_structured()) return {};
  const Json& scalar = json(value);
  if (scalar.is_string()) return QString::fromStdString(scalar.get_ref<const std::string&>());
  // Without an exponent or a trailing ".0", so that 5e3 and 5000.0 read as whole numbers.
  if (scalar.is_number_float()) return QString::number(scalar.get<double>(), 'f', QLocale::FloatingPointShortest);
  // Integers, booleans and null are left here, and their JSON form is their text.
  return toJson();
}

QString JSONNode::toJson() const { return exists() ? QString::fromStdString(json(value).dump()) : QString(); }

int JSONNode::asInt() const {
  const std::int64_t number = asLong();
  // A number beyond int gives 0 instead of wrapping: 3000000000 reads as 0.
  return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

std::int64_t JSONNode::asLong() const {
  // Whole numbers are tried first because a double cannot hold every integer above 2^53. Only the
  // rest, such as 3.7, goes through a double and is cut to 3.
  if (const auto whole = toLong()) return *whole;
  const double number = asDouble();
  // Casting a double outside the 64-bit range is undefined, hence the check before it.
  return std::abs(number) < 0x1p63 ? static_cast<std::int64_t>(number) : 0;
}

std::optional<int> JSONNode::toInt() const { return parseInt(text()); }
std::optional<std::int64_t> JSONNode::toLong() const { return parseLong(text()); }

std::optional<double> JSONNode::toDouble() const {
  bool ok = false;
  const double number = text().toDouble(&ok);
  return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace veska
