// What the labels of Mậu binh call a row and an instant win.
#pragma once

#include <QString>

#include "rooms/maubinh/MBUtils.h"

namespace veska::MBDataHelper {

// The type's numeric value is the index into the table, so the names must stay in the order of
// MBType's values. A value past the last name makes at() throw.
inline QString GetSprRow(MBType type) {
  constexpr std::array kNames{"Mậu thầu",
                              "Đôi",
                              "Thú",
                              "Sám cô",
                              "Sảnh",
                              "Thùng",
                              "Cù lũ",
                              "Tứ quý",
                              "Thùng phá sảnh",
                              "Thùng phá sảnh hạ",
                              "Thùng phá sảnh thượng"};
  return kNames.at(static_cast<std::size_t>(type));
}

// Indexed like GetSprRow. PhaseWinLose passes on whatever the evaluation returns, which can be
// NONE, so NONE needs an entry here too.
inline QString GetSprWin(MBTypeImmediate type) {
  constexpr std::array kNames{"TỚI TRẮNG",   "12 ĐEN 1 ĐỎ", "12 ĐỎ 1 ĐEN", "BA THÙNG",   "BA SẢNH",  "LỤC PHÉ BÔN",
                              "5 ĐÔI 1 SÁM", "SẢNH RỒNG",   "ĐỒNG MÀU",    "BỐN SÁM CÔ", "RỒNG CUỐN"};
  return kNames.at(static_cast<std::size_t>(type));
}

}  // namespace veska::MBDataHelper
