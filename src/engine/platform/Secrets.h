// Texts that must never lie in a plain file. This base keeps them in memory only.
#pragma once

#include <QMap>
#include <QString>

namespace veska {

class Secrets {
 public:
  static constexpr auto kPassword = "pass";

  virtual ~Secrets() = default;

  QString text(const QString& key) const { return values.value(key); }
  virtual void setText(const QString& key, const QString& value) { values[key] = value; }

 protected:
  QMap<QString, QString> values;
};

}  // namespace veska
