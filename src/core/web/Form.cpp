/*
 * Writes a form as one URL-encoded body, escaping names and values alike before joining them with
 * "=" and "&".
 */
#include "core/web/Form.h"

#include <QByteArrayList>
#include <string_view>

namespace veska {
namespace {

// Not Qt's percent-encoding, which writes upper-case digits and escapes other characters.
QByteArray escaped(const QString& text) {
  constexpr std::string_view kReserved = R"(@&;:<>=?'/\!#%+$,{}|^[]"`)";
  QByteArray bytes;
  for (const char byte : text.toUtf8()) {
    // UTF-8 bytes above 0x7F fail this whether char is signed or not: "é" becomes "%c3%a9", and a
    // space "%20".
    const bool plain = byte > ' ' && byte <= '~' && kReserved.find(byte) == kReserved.npos;
    bytes += plain ? QByteArray(1, byte) : '%' + QByteArray(1, byte).toHex();
  }
  return bytes;
}

}  // namespace

QByteArray Form::encode() const {
  QByteArrayList pairs;
  for (const Field& field : fields) pairs << escaped(field.name) + '=' + escaped(field.value);
  return pairs.isEmpty() ? "=" : pairs.join('&');
}

}  // namespace veska
