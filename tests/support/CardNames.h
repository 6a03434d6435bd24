// Cards written as players say them: "3s Th Ad" is the three of spades, the ten of hearts and the ace of diamonds.
#pragma once

#include <stdexcept>

#include "core/cards/Cards.h"

namespace veska {

inline constexpr QStringView kFaceLetters = u"A23456789TJQK";
inline constexpr QStringView kSuitLetters = u"scdh";

inline Cards cardsOf(const QString& names) {
  Cards cards;
  for (const QString& name : names.split(' ', Qt::SkipEmptyParts)) {
    const qsizetype face = kFaceLetters.indexOf(name.front());
    const qsizetype suit = kSuitLetters.indexOf(name.back());
    if (face < 0 || suit < 0) throw std::invalid_argument("No such card: " + name.toStdString());
    cards.push_back(static_cast<CardId>(suit * kFacesPerSuit + face));
  }
  return cards;
}

inline CardId cardOf(const QString& name) { return cardsOf(name).at(0); }

inline QString namesOf(const Cards& cards) {
  QStringList names;
  for (CardId card : cards) names << QString(kFaceLetters[card % kFacesPerSuit]) + kSuitLetters[card / kFacesPerSuit];
  return names.join(' ');
}

}  // namespace veska
