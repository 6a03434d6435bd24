// The player's stored choices: numbers and texts by key. Secrets belong in Secrets.
#pragma once

#include <QString>
#include <QVariantMap>

namespace veska {

class Preferences {
 public:
  // Preferences that last as long as this object.
  Preferences() = default;
  // Preferences that are written to the file at every change. A damaged file counts as none, and is set aside.
  explicit Preferences(QString path);
  // Writes what the disk refused so far, as the program ends.
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool has(const QString& key) const { return values.contains(key); }
  int integer(const QString& key, int fallback = 0) const;
  QString text(const QString& key, const QString& fallback = {}) const;

  void setInteger(const QString& key, int value) { set(key, value); }
  void setText(const QString& key, const QString& value) { set(key, value); }

  // Whether the file holds every change: false from a change that the disk refused until a save that it takes.
  bool saved() const { return !refused; }
  // Writes the changes again when the file lacks some; whether it now holds them all.
  bool save();

 private:
  void set(const QString& key, const QVariant& value);
  bool write();

  QString path;
  QVariantMap values;
  bool refused = false;  // the file lacks a change that the disk refused
};

}  // namespace veska
