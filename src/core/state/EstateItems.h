// Houses, shops and cars: on sale, owned, and standing on an estate's map.
#pragma once

#include <QString>
#include <cstdint>

#include "engine/Text.h"

namespace veska {

// The house that stands on a map whose owner has placed none. It is never on sale.
inline constexpr auto kDefaultHouseId = "5dc03420e52b8e2d238b6045";

// An entry of the catalogue.
struct My_Item {
  QString ten;       // name
  QString thongtin;  // description
  QString id;
  QString img;
  Money chip = 0;  // 0 when it is not sold for chips
  Money gem = 0;
  Money Revenue_chip = 0;  // at level 1
  int diemtaisan = 0;      // asset points
};

// An item that the player owns ("sở hữu").
struct My_Item_SoHuu {
  QString idTong;   // catalogue id
  QString idRieng;  // this copy's own id
  QString type;     // "house", "shop" or "car"; empty when the catalogue lacks it
  Money gem = 0;    // catalogue price
  std::int64_t Level = 0;
  std::int64_t MauHienTai = 0;  // current health
  std::int64_t MauTong = 0;     // full health
  bool InMad = false;           // stands on the map
};

// What stands on one slot of a map: 0 is the house, 1 to 5 are shops, 6 and 7 cars.
struct Item_InMad {
  QString id;      // the owned copy's id; empty for an empty slot
  QString idTong;  // catalogue id
  std::int64_t Level = 0;
  Money DoanhThu = 0;           // revenue
  std::int64_t MauHienTai = 0;  // current health
  std::int64_t MauTong = 0;     // full health
};

}  // namespace veska
