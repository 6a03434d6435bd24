// What one VIP level ("gói VIP", package) asks and gives. An amount may be empty, so all are text.
#pragma once

#include <QString>

#include "engine/JSONNode.h"

namespace veska {

struct GoiVip {
  QString TenVIP;  // name
  QString MinPoint;
  QString MaxPoint;
  QString ThuongDatMoc;    // chips given on reaching the level
  QString ThuongNgay;      // chips given daily
  QString ThuongPhanTram;  // percent added to a top-up
  QString HanMucTangChip;  // largest gift of chips; empty or 0 for none
  QString HanMucTangGem;   // largest gift of gems
  QString ColorChat;       // "red,green,blue", each 0 to 255

  static GoiVip parse(const JSONNode& level) {
    const JSONNode benefit = level["benefit"];
    return {.TenVIP = level["name"].text(),
            .MinPoint = level["min"].text(),
            .MaxPoint = level["max"].text(),
            .ThuongDatMoc = benefit["bonus"]["chip"].text(),
            .ThuongNgay = benefit["bonus_daily"]["chip"].text(),
            .ThuongPhanTram = benefit["chip_commission"].text(),
            .HanMucTangChip = benefit["max_transfer_perday"].text(),
            .HanMucTangGem = benefit["max_transfer_gem_perday"].text(),
            .ColorChat = benefit["color"].text()};
  }
};

}  // namespace veska
