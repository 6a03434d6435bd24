// The stand-in's JSON: keys keep their order, and QString converts both ways.
#pragma once

#include <QString>
#include <nlohmann/json.hpp>

template <>
struct nlohmann::adl_serializer<QString> {
  static void to_json(ordered_json& json, const QString& text) { json = text.toStdString(); }
  static void from_json(const ordered_json& json, QString& text) {
    text = QString::fromStdString(json.get<std::string>());
  }
};

namespace veska::standin {

// Adding a key to an object moves its members, so keep no reference to one across that.
using Json = nlohmann::ordered_json;

// A JSON file of the stand-in, compiled in, by its path below standin/: "login/vip.json".
const Json& catalogue(const QString& path);

}  // namespace veska::standin
