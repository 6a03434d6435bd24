// An amount as short as a chip can carry it.
#pragma once

#include <array>

#include "core/text/Utilities.h"

namespace veska {

struct MoneyUnit {
  Money size;
  QChar letter;
};
inline constexpr std::array kMoneyUnits{MoneyUnit{Utilities::BILLION, u'B'}, MoneyUnit{Utilities::MILLION, u'M'},
                                        MoneyUnit{Utilities::THOUNSAND, u'K'}};

// In whole units: 1,500,000 is "1M", and less than a thousand is "0".
inline QString shortMoneyText(Money money) {
  for (const MoneyUnit& unit : kMoneyUnits) {
    if (money >= unit.size) return QString::number(money / unit.size) + unit.letter;
  }
  return "0";
}

}  // namespace veska
