// Opens the self-contained feature panels, each under the given parent. Opening one again makes
// another copy unless its opener says otherwise.
#pragma once

#include "core/ui/Scenes.h"

namespace veska {

// The names under which features register their modules.
namespace Modules {
inline constexpr auto ChangeGem = "Modules/PanelChangeGem";
inline constexpr auto SuKien = "Modules/PanelSuKien";                // events
inline constexpr auto DangTin = "Modules/PanelDangTin";              // the posts board
inline constexpr auto ListBangHoi = "Modules/PanelListBangHoi";      // the list of clans
inline constexpr auto Brinehold = "Modules/Brinehold";               // the estate attack
inline constexpr auto CuocThanBai = "Modules/PanelCuocThanBai";      // guessing the God of Gamblers
inline constexpr auto DanhSachGiaiDau = "Modules/PanelUserGiaiDau";  // tournament players
inline constexpr auto TienIch = "Modules/PanelTienIch";              // utilities
inline constexpr auto BangHoi = "Modules/PanelBangHoi";              // the player's own clan
inline constexpr auto NapTichLuy = "Modules/PanelNapTichLuy";        // accumulated top-up rewards
inline constexpr auto Mission = "Modules/PanelPupupMission";
inline constexpr auto Achievement = "Modules/Achivementv2";
inline constexpr auto DapHeo = "Modules/PanelDapHeo";  // smashing the piggy bank
inline constexpr auto Wedding = "Modules/PanelWedding";
inline constexpr auto UngTien = "Modules/PanelVayNo";                // loans
inline constexpr auto ShopPhongThuy = "Modules/PanelShopPhongThuy";  // the goods shop
inline constexpr auto TinTuc = "Modules/PanelTinTuc";                // the paged news, which home opens by itself
}  // namespace Modules

// The modules that need no more than their name are opened with openModule().
namespace BaseController {

// The name that the utilities module gives its root, by which an open one is found.
inline constexpr auto kTienIchRootName = "PanelTienIch";
// At most once per parent.
void OpenModuleTienIch(const Node& parent);
// A player without a clan is sent to the list of clans instead.
void OpenModuleInfoBangHoi(const Node& parent);

}  // namespace BaseController
}  // namespace veska
