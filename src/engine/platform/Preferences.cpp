/*
 * Keeps a map of values in memory and mirrors it to one JSON file. Construction loads the file, a
 * change goes through set() to write(), and write() replaces the whole file. The refused flag
 * records whether the last write failed; save() and the destructor use it to try again only when
 * something is missing on disk.
 */
#include "engine/platform/Preferences.h"

#include <QJsonDocument>

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/platform/Files.h"

namespace veska {

Preferences::Preferences(QString file) : path(std::move(file)) {
  const auto bytes = readFile(path);
  // An unreadable file just leaves the map empty, with nothing to set aside.
  if (!bytes) return;
  const QJsonDocument document = QJsonDocument::fromJson(*bytes);
  if (document.isObject()) {
    values = document.toVariant().toMap();
    return;
  }
  // Moved aside before anything is saved over it.
  const auto aside = setDamagedFileAside(path);
  logLine("The preferences are damaged and start from the defaults. " +
          (aside ? "The old file is now " + *aside : "The old file cannot be moved: " + path));
}

Preferences::~Preferences() { save(); }

int Preferences::integer(const QString& key, int fallback) const { return parseInt(text(key)).value_or(fallback); }

QString Preferences::text(const QString& key, const QString& fallback) const {
  return values.value(key, fallback).toString();
}

void Preferences::set(const QString& key, const QVariant& value) {
  // Asking has() first matters, since values[key] would insert an absent key.
  if (has(key) && values[key] == value) return;
  values[key] = value;
  write();
}

bool Preferences::save() { return !refused || write(); }

bool Preferences::write() {
  if (path.isEmpty()) return true;
  // The whole map is written each time, so one success also brings in the changes that earlier
  // writes were refused.
  const Written written = replaceFile(path, QJsonDocument::fromVariant(values).toJson());
  // Said once, not at every try.
  if (!written && !refused) {
    logLine("The preferences cannot be saved to " + path + ": " + written.problem +
            ". They are written again as soon as the disk takes them.");
  } else if (written && refused) {
    logLine("The preferences are saved again to " + path);
  }
  // Set after the messages, which compare this result with the previous one.
  refused = !written;
  return static_cast<bool>(written);
}

}  // namespace veska
