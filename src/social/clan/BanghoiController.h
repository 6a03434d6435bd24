// The player's own clan ("bang hội"): a tab bar over the information, members, approvals, settings
// and war views. It hears the server for the first four and handles leaving and being kicked.
#pragma once

#include "social/clan/ChoDuyetController.h"
#include "social/clan/InfoBangChien.h"
#include "social/clan/InfoBangHoiController.h"
#include "social/clan/ThanhVienController.h"

namespace veska {

class BanghoiController : public Component {
 public:
  static constexpr auto kScene = "social/clan/PanelBangHoi.qml";

  explicit BanghoiController(Node root);

  // Shows the members who ask for aid, as the chat's utilities want.
  void ShowCuuTroFromChatModule();

 private:
  enum Tab { Info = 0, Members = 1, Approvals = 2, Settings = 3, AidRequests = 4, ClanWar = 5 };

  void onStart() override;
  void select(Tab tab);
  void VisibleView(const Node& shown);
  void askToLeave();
  void backToCurrentTab();
  void OnChatResponse(const GamePacket& packet);
  void CloseBangHoi() { root.destroy(); }

  Toggle InfoBang = part("clan/Menu/InfoBang");
  Toggle Thanhvien = part("clan/Menu/Thanhvien");
  Toggle Choduyet = part("clan/Menu/Choduyet");
  Toggle Cauhinh = part("clan/Menu/Cauhinh");
  Toggle CuuTro = part("clan/Menu/CuuTro");
  Toggle BangChien = part("clan/Menu/BangChien");
  Toggle LeaveBangHoi = part("clan/Menu/LeaveBangHoi");

  InfoBangHoiController& ViewInfo = attach<InfoBangHoiController>(
      "clan/ViewInfo", InfoBangHoiController::RoleTabs{LeaveBangHoi, Choduyet, Cauhinh, CuuTro});
  ThanhVienController& ViewThanhvien = attach<ThanhVienController>("clan/ViewThanhvien");
  ChoDuyetController& ViewChoDuyet = attach<ChoDuyetController>("clan/ViewChoDuyet");
  Lazy<CauHinhBang> ViewCauHinh{part("clan/views")};
  Lazy<InfoBangChien> ViewBangChien{part("clan/views")};

  Tab curToggle = Info;
  bool isLoadFromChat = false;
  bool returningToTab = false;
};

}  // namespace veska
