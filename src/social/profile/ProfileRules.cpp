/*
 * Checks and tidies profile input without touching any state, so results depend only on the
 * arguments. Each check returns at its first failure, so the order of the tests decides what the
 * player reads.
 */
#include "social/profile/ProfileRules.h"

namespace veska {
namespace {

constexpr int kShortestPassword = 6;
constexpr int kLongestPassword = 20;
constexpr int kShortestName = 6;
constexpr int kLongestName = 19;

}  // namespace

// An empty address passes, so the player may leave it out.
QString emailComplaint(const QString& email) {
  return email.isEmpty() || (email.contains('@') && email.contains('.')) ? "" : "Email không hợp lệ.";
}

QString passwordChangeComplaint(const QString& oldPassword, const QString& newPassword, const QString& confirmation) {
  QString tooShort = QString("Mật khẩu chứa ít nhất %1 ký tự.").arg(kShortestPassword);
  if (oldPassword.isEmpty()) return "Mật khẩu sai";
  if (newPassword.isEmpty() || confirmation.isEmpty()) return tooShort;
  // Compared before the lengths, so from here on one length check covers both entries.
  if (newPassword != confirmation) return "Xác nhận mật khẩu không trùng khớp.";
  if (newPassword.size() < kShortestPassword) return tooShort;
  if (newPassword.size() > kLongestPassword) return QString("Mật khẩu chứa nhiều nhất %1 ký tự.").arg(kLongestPassword);
  return {};
}

QString renameComplaint(const QString& newName, Money chips, Money fee) {
  if (newName.isEmpty()) return "Bạn chưa nhập tên cần đổi!";
  // Lengths 6 to 19 pass, which is what the message calls more than 5 and less than 20.
  if (newName.size() < kShortestName || newName.size() > kLongestName)
    return "Tên Mới Phải Nhiều Hơn 5 Ký Tự Và Ít Hơn 20 Ký Tự!";
  if (chips < fee) return "Bạn Không Đủ Chip Để Đổi Tên!";
  return {};
}

// Judges each character against what was kept so far: "  aN  bINH" becomes "An Binh", and
// "o'brien" becomes "O'brien", as an apostrophe starts no new word. Digits are dropped.
QString asPersonName(const QString& typed) {
  QString name;
  for (const QChar letter : typed) {
    const bool startsWord = name.isEmpty() || name.back() == ' ';
    // Some keyboards send a Vietnamese accent as a mark after its letter.
    const bool mayFollowLetter = letter.isMark() || letter == ' ' || (letter == '\'' && !name.contains('\''));
    if (letter.isLetter()) {
      name += startsWord ? letter.toUpper() : letter.toLower();
    } else if (mayFollowLetter && !startsWord) {
      name += letter;
    }
  }
  return name;
}

}  // namespace veska
