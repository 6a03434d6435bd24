/*
 * Binds the two clan controllers to their module keys, which is all the work done here.
 */
#include "social/Clan.h"

#include "core/ui/BaseController.h"
#include "social/clan/BanghoiController.h"
#include "social/clan/DanhSachBangHoi.h"

namespace veska {

void registerClans() {
  registerModule<BanghoiController>(Modules::BangHoi);
  registerModule<DanhSachBangHoi>(Modules::ListBangHoi);
}

}  // namespace veska
