// Reading the delimited texts that servers send. Nothing here depends on the machine's locale.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace veska {

// An amount of chips, gems or gold.
using Money = std::int64_t;

// A sum that stops at the limits, since either amount may be anything a server sent.
inline Money addMoney(Money a, Money b) {
  Money sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? std::numeric_limits<Money>::min() : std::numeric_limits<Money>::max();
}

// Splits at every separator, keeping empty fields. An empty text has no fields.
QStringList split(const QString& text, QChar separator);

std::optional<int> parseInt(const QString& text);
std::optional<std::int64_t> parseLong(const QString& text);

// The numbers of a list such as "3_17_40"; whatever is not a number is skipped.
std::vector<int> parseInts(const QString& text, QChar separator);
QString joinInts(const std::vector<int>& numbers, QChar separator);

// One record such as "12#Lan#5000". A missing or malformed field reads as empty or zero and makes
// the record invalid, so a parser reads every field and asks once at the end.
class Fields {
 public:
  Fields(const QString& record, QChar separator) : fields(split(record, separator)) {}

  int size() const { return static_cast<int>(fields.size()); }
  bool valid() const { return allRead; }

  QString text(int index);
  int integer(int index) { return required(parseInt(text(index))); }
  Money money(int index) { return required(parseLong(text(index))); }
  // A field that the record may lack.
  QString optionalText(int index) const { return fields.value(index); }

 private:
  template <class Number>
  Number required(std::optional<Number> number) {
    allRead &= number.has_value();
    return number.value_or(0);
  }

  QStringList fields;
  bool allRead = true;
};

}  // namespace veska
