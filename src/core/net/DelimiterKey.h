// The separators of the text records that travel inside packets.
#pragma once

#include <QChar>

namespace veska::DelimiterKey {

constexpr QChar comma = u',';
constexpr QChar semicolon = u';';
constexpr QChar hash = u'#';  // between fields
constexpr QChar underscore = u'_';
constexpr QChar colon = u':';
constexpr QChar dollarPack = u'$';       // between records
constexpr QChar verticalBarPack = u'|';  // between fields, in Phỏm

}  // namespace veska::DelimiterKey
