/*
 * Checks a name and password before they are used to sign in or sign up. Both public functions
 * share complaint() and differ in wording; signing up also compares the confirmation.
 */
#include "app/login/Credentials.h"

#include "core/text/ConstText.h"

namespace veska {
namespace {

// The two forms word their length limits differently.
struct Wording {
  QString tooShort;
  QString tooLong;
};

// The order decides which message appears: the name is judged before the password, and length
// before spaces, so "a b" is called too short. Names of 6 to 18 characters pass the length checks,
// both ends included.
QString complaint(const QString& name, const QString& password, const Wording& wording) {
  if (name.isEmpty()) return ConstText::UsernameEmpty;
  if (name.size() < MIN_CHAR_USERNAME) return "Tên đăng nhập " + wording.tooShort.arg(MIN_CHAR_USERNAME);
  if (name.size() > MAX_CHAR_USERNAME) return "Tên đăng nhập " + wording.tooLong.arg(MAX_CHAR_USERNAME);
  if (name.contains(' ')) return ConstText::UsernameSpecial;
  if (password.isEmpty()) return ConstText::PasswordEmpty;
  if (password.size() < MIN_CHAR_PASSWORD) return "Mật khẩu " + wording.tooShort.arg(MIN_CHAR_PASSWORD);
  if (password.size() > MAX_CHAR_PASSWORD) return "Mật khẩu " + wording.tooLong.arg(MAX_CHAR_PASSWORD);
  return {};
}

}  // namespace

QString signInComplaint(const QString& name, const QString& password) {
  return complaint(name, password, {"chứa ít nhất %1 ký tự.", "chứa nhiều nhất %1 ký tự."});
}

QString signUpComplaint(const QString& name, const QString& password, const QString& confirmation) {
  const QString first = complaint(name, password, {"tối thiểu %1 ký tự", "tối đa %1 ký tự"});
  // A mismatch is reported only when name and password are otherwise in order.
  return first.isEmpty() && confirmation != password ? ConstText::PasswordConfirmWrong : first;
}

}  // namespace veska
