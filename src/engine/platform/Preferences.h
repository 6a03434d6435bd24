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

  bool has(const QString& key) const { return values.contains(key); }
  int integer(const QString& key, int fallback = 0) const;
  QString text(const QString& key, const QString& fallback = {}) const;

  void setInteger(const QString& key, int value) { set(key, value); }
  void setText(const QString& key, const QString& value) { set(key, value); }

 private:
  void set(const QString& key, const QVariant& value);

  QString path;
  QVariantMap values;
};

}  // namespace veska
