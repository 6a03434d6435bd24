/*
 * Splits, parses and joins delimited texts, with parse failures returned as nullopt or recorded in
 * Fields.
 */
#include "engine/Text.h"

namespace veska {

QStringList split(const QString& text, QChar separator) {
  // QString::split() would give one empty field for an empty text.
  return text.isEmpty() ? QStringList() : text.split(separator);
}

std::optional<int> parseInt(const QString& text) {
  bool ok = false;
  const int number = text.toInt(&ok);
  return ok ? std::optional(number) : std::nullopt;
}

std::optional<std::int64_t> parseLong(const QString& text) {
  bool ok = false;
  const std::int64_t number = text.toLongLong(&ok);
  return ok ? std::optional(number) : std::nullopt;
}

std::vector<int> parseInts(const QString& text, QChar separator) {
  std::vector<int> numbers;
  for (const QString& field : split(text, separator)) {
    // Skipping shifts the later numbers: "3_x_40" gives {3, 40}.
    if (const auto number = parseInt(field)) numbers.push_back(*number);
  }
  return numbers;
}

QString joinInts(const std::vector<int>& numbers, QChar separator) {
  QStringList fields;
  for (const int number : numbers) fields << QString::number(number);
  return fields.join(separator);
}

QString Fields::text(int index) {
  allRead &= index < size();
  // Past the end, value() gives an empty string, so a short record can be read through to its last
  // field.
  return fields.value(index);
}

}  // namespace veska
