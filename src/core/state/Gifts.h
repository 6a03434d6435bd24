// A gift that one player can give another.
#pragma once

#include <QString>

#include "engine/Text.h"

namespace veska {

// A catalogue entry leaves soluong at 0; an owned gift has only id and soluong.
struct Gift_Item_Info {
  QString ten;  // name
  QString id;
  QString imgName;
  Money chip = 0;
  Money gem = 0;    // below 1 when the price is in chips
  int soluong = 0;  // how many the player owns
  int point = 0;
};

}  // namespace veska
