// Coloured text. It knows <color=name>, <color=#RRGGBB>, <color=#RRGGBBAA>, </color> and line
// breaks; everything else is shown as it stands.
#pragma once

#include <QString>

namespace veska {

// Makes a text safe to join a coloured one: its tags are shown instead of obeyed.
QString escapeMarkup(const QString& text);

// The same text in the form that Qt's Text item styles.
QString styledTextOf(const QString& markup);

}  // namespace veska
