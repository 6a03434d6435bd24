/*
 * Writes a packet's parameters as JSON with the secret values replaced. masked walks down through
 * nested objects and arrays and builds a copy, so the packet to be sent keeps its real values.
 */
#include "core/net/LogMask.h"

#include <algorithm>
#include <array>

#include "core/net/DelimiterKey.h"
#include "core/net/ParamKey.h"

namespace veska {
namespace {

using protocol::Value;

constexpr auto kMask = "***";
constexpr std::array kSecretKeys{"secret", ParamKey::ROOM_PASSWORD, ParamKey::ADS_SECRET_KEY};

// An invitation is a record that ends with the table's password.
constexpr auto kInvitationKey = "ivn";
constexpr int kFieldsBeforePassword = 6;

QString maskedInvitation(const QString& record) {
  // With fewer than six separators there is no password field to hide. Otherwise the first six
  // fields stay and all after them is replaced: "a#1#2#x#5#9#pw" becomes "a#1#2#x#5#9#***".
  if (record.count(DelimiterKey::hash) < kFieldsBeforePassword) return record;
  return record.section(DelimiterKey::hash, 0, kFieldsBeforePassword - 1) + DelimiterKey::hash + kMask;
}

Value masked(const Value& value, const QString& key = {}) {
  // The key is tested before the type, so a number or a whole object under a secret key is masked
  // too.
  if (std::ranges::find(kSecretKeys, key) != kSecretKeys.end()) return kMask;
  if (const auto* text = value.getIf<QString>(); text && key == kInvitationKey) return maskedInvitation(*text);
  if (const auto* object = value.getIf<ParamObject>()) {
    ParamObject copy;
    for (const auto& entry : *object) copy.Put(entry.key, masked(entry.value, entry.key));
    return copy;
  }
  if (const auto* array = value.getIf<ParamArray>()) {
    ParamArray copy;
    for (const Value& element : *array) copy.Add(masked(element));
    return copy;
  }
  return value;
}

}  // namespace

QString maskedJson(const ParamObject& params) { return masked(params).ToJson(); }

}  // namespace veska
