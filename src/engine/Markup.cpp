/*
 * Turns colour tags into the font tags that Qt's styled text reads, in one pass from left to
 * right. The text between accepted tags is escaped for HTML, and a refused tag stays part of that
 * text.
 */
#include "engine/Markup.h"

#include <QColor>
#include <QRegularExpression>

namespace veska {
namespace {

// An invisible character after "<" keeps it from opening a tag.
const QString kEscapedBracket = QStringLiteral("<\u2060");

// Qt reads eight digits as #AARRGGBB, so the alpha pair moves to the front: #11223344 becomes
// #44112233.
QColor colourOf(const QString& value) {
  const bool alphaLast = value.startsWith('#') && value.size() == 9;
  return QColor::fromString(alphaLast ? '#' + value.right(2) + value.mid(1, 6) : value);
}

// Line breaks come last, or their own tags would be escaped.
QString literal(QString text) { return text.replace(kEscapedBracket, "<").toHtmlEscaped().replace('\n', "<br>"); }

}  // namespace

QString escapeMarkup(const QString& text) { return QString(text).replace('<', kEscapedBracket); }

QString styledTextOf(const QString& markup) {
  static const QRegularExpression tag("<color=(#[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?|[A-Za-z]+)>|</color>");
  QString styled;
  qsizetype done = 0;
  int open = 0;
  for (const auto& match : tag.globalMatch(markup)) {
    const bool closes = !match.hasCaptured(1);
    const QColor colour = colourOf(match.captured(1));
    // Skipping leaves `done` where it was, so the refused tag is shown with the text that follows.
    if (closes ? open == 0 : !colour.isValid()) continue;

    styled += literal(markup.mid(done, match.capturedStart() - done));
    styled += closes ? "</font>" : "<font color=\"" + colour.name(QColor::HexArgb) + "\">";
    open += closes ? -1 : 1;
    done = match.capturedEnd();
  }
  return styled + literal(markup.mid(done));
}

}  // namespace veska
