#include "engine/platform/Preferences.h"

#include <QJsonDocument>

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/platform/Files.h"

namespace veska {

Preferences::Preferences(QString file) : path(std::move(file)) {
  const auto bytes = readFile(path);
  if (!bytes) return;
  const QJsonDocument document = QJsonDocument::fromJson(*bytes);
  if (!document.isObject()) logLine("The preferences are damaged; starting from the defaults: " + path);
  values = document.toVariant().toMap();
}

int Preferences::integer(const QString& key, int fallback) const { return parseInt(text(key)).value_or(fallback); }

QString Preferences::text(const QString& key, const QString& fallback) const {
  return values.value(key, fallback).toString();
}

void Preferences::set(const QString& key, const QVariant& value) {
  if (has(key) && values[key] == value) return;
  values[key] = value;
  if (!path.isEmpty() && !replaceFile(path, QJsonDocument::fromVariant(values).toJson())) {
    logLine("The preferences could not be saved: " + path);
  }
}

}  // namespace veska
