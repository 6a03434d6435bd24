// The first view of the clan panel: the clan's details, rule and notice, the aid and contribution
// logs, asking for aid and contributing chips. It sets which tabs the player's role may see.
#pragma once

#include "core/net/GamePacket.h"
#include "engine/Component.h"
#include "social/clan/ClanRecords.h"

namespace veska {

// The contribution ("quyên góp") form, and the request for aid ("xin cứu trợ").
// The form is made when first opened; the replies are heard without it.
class CuuTroController : public Component {
 public:
  static constexpr auto kScene = "social/clan/ContributionForm.qml";

  explicit CuuTroController(Node root);

  void ShowViewQuyenGop();
  static void XinCuuTro();
  static void XinCuuTroRsp(const GamePacket& packet);
  // Gives the new vault to `showVault`.
  static void ContributeClanRsp(const GamePacket& packet, const std::function<void(Money)>& showVault);

  // The layout may change them; the alerts name 1M and 10M.
  Money ChipToiThieuQuyenGop = ClanChecks::kLeastContribution;
  Money ChipToiThieuGiuLai = ClanChecks::kLeastBalanceKept;

 private:
  void AddChipQuyenGop(Money amount);
  void QuyenGop();
  void showAmount();

  Popup ViewQuyenGop = root;
  Label TxtChipQuyenGop = part("TxtChipQuyenGop");
  Money chipCuuTro = 0;
};

class InfoBangHoiController : public Component {
 public:
  // The panel's tabs that depend on the player's role.
  struct RoleTabs {
    Toggle leave, approvals, settings, aid;
  };

  InfoBangHoiController(Node root, RoleTabs tabs);

  void Show();
  void OnChatResponse(const GamePacket& packet);

 private:
  enum LogTab { Aid = 0, Contributions = 1 };

  void GetClanInfoRsp(const GamePacket& packet);
  void showDeputies(const ClanInfo& info);
  void showRights(ClanRole role);
  void showPicture(const Picture& picture, const QString& url);
  void showPanel(const Node& panel);
  void CapNhatNoiQuyVaThongBao();
  void ShowLichSuCuuTro();
  void selectLog(LogTab tab);
  void moveDay(int step);
  void requestClanHepRsp(const GamePacket& packet);
  void addLogRow(const ClanLogEntry& entry);

  RoleTabs tabs;
  ClanInfo clan;
  LogTab curTab = Aid;
  QString curCommand;
  int CurIndex = 0;

  Label TxtThongBaoNgan = part("TxtThongBaoNgan");
  Input InputNoiQuy = part("noiquy/InputNoiQuy");
  Input InputThongBao = part("thongbao/InputThongBao");
  Node noiquy = part("noiquy");
  Node thongbao = part("thongbao");
  Node lichsucuutro = part("lichsucuutro");
  List ContainerLichsu = part("lichsucuutro/ContainerLichsu");
  Node BtnLichSuCuuTro = part("BtnLichSuCuuTro");
  Node BtnXinCuuTro = part("BtnXinCuuTro");
  Node BtnQuyenGop = part("BtnQuyenGop");
  Node BtnCapNhatNoiQuy = part("noiquy/BtnCapNhatNoiQuy");
  Node BtnCapNhatThongBao = part("thongbao/BtnCapNhatThongBao");
  Picture AvatarBang = part("AvatarBang");
  Picture AvatarTrophy = part("AvatarTrophy");
  Lazy<CuuTroController> cuuTro{part("contribution")};
};

// The number of days back that the logs reach.
inline constexpr int kOldestLogDay = -10;

}  // namespace veska
