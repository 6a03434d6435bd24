// The figures that a player can appear as.
#pragma once

#include <QString>

#include "engine/Text.h"

namespace veska {

// An entry of the catalogue.
struct Skin_info {
  QString ten;       // name
  QString thongtin;  // description
  QString id;
  QString imgName_Shop;
  QString imgName_Skin;
  QString BundleName_Skin;  // its animation in the item bundle; empty for a still skin
  QString NgayBatDau;       // start date, as the server wrote it; may be empty
  QString NgayKetThuc;      // end date
  Money chip = 0;
  Money gem = 0;
  Money phitang = 0;  // gems it costs to give the skin away
  bool isEventSkin = false;
  bool isActive = false;  // on sale
};

struct OwnedSkin {
  QString Id;
};

}  // namespace veska
