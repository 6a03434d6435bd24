/*
 * Converts text to and from base64 and replaces within lists, each function working on its own
 * copy.
 */
#include "core/text/Extensions.h"

namespace veska::Extensions {

QString TOBase64(const QString& text) { return text.toUtf8().toBase64(); }

QString FromBase64(const QString& text) {
  const auto bytes = QByteArray::fromBase64Encoding(text.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
  // The length test turns away unpadded text: "hello" has 5 letters, so it comes back unchanged.
  return bytes && text.size() % 4 == 0 ? QString::fromUtf8(*bytes) : text;
}

QStringList Repace(QStringList texts, const QString& before, const QString& after) {
  texts.replaceInStrings(before, after).removeDuplicates();
  return texts;
}

}  // namespace veska::Extensions
