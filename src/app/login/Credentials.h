// What an account's name and password must look like. Each check gives the first complaint, or
// an empty text when there is none.
#pragma once

#include <QString>

namespace veska {

inline constexpr int MIN_CHAR_USERNAME = 6;
inline constexpr int MAX_CHAR_USERNAME = 18;
inline constexpr int MIN_CHAR_PASSWORD = 6;
inline constexpr int MAX_CHAR_PASSWORD = 20;

QString signInComplaint(const QString& name, const QString& password);
QString signUpComplaint(const QString& name, const QString& password, const QString& confirmation);

}  // namespace veska
