// The fields of one web request, in order:  Form{{"item_id", 3}, {"color", colour}}
#pragma once

#include <QByteArray>
#include <QString>
#include <concepts>
#include <initializer_list>
#include <vector>

namespace veska {

class Form {
 public:
  struct Field {
    Field(const char* name, QString value) : name(name), value(std::move(value)) {}
    Field(const char* name, std::signed_integral auto value) : Field(name, QString::number(value)) {}

    QString name;
    QString value;
  };

  Form() = default;
  Form(std::initializer_list<Field> fields) : fields(fields) {}

  Form& add(const char* name, const auto& value) {
    fields.emplace_back(name, value);
    return *this;
  }

  // The URL-encoded body. Without fields it is "=": the web service expects one empty field.
  QByteArray encode() const;

 private:
  std::vector<Field> fields;
};

}  // namespace veska
