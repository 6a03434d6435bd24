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

 private:
  void AddChipQuyenGop(Money amount);
  void QuyenGop();
  // Back to nothing chosen, which reads "0" rather than a short money text.
  void resetAmount();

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

  // The rule, the notice and the aid and contribution logs, which take the same place.
  struct Panels {
    Node noiquy;
    Node thongbao;
    Node lichsucuutro;
    Input InputNoiQuy;
    Input InputThongBao;
    Node BtnCapNhatNoiQuy;
    Node BtnCapNhatThongBao;
    List ContainerLichsu;
  };

  void GetClanInfoRsp(const GamePacket& packet);
  void showDeputies(const ClanInfo& info);
  void showRights(ClanRole role);
  void showPicture(const Picture& picture, const QString& url);
  Panels findPanels() const;
  void bindPanels(const Panels& parts);
  // The rule and the notice, and whether the player may change them, in the panels once they are made.
  void showRuleAndNotice();
  // None for null.
  void showPanel(Node Panels::* panel);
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
  bool leader = false;  // may change the rule and the notice

  Label TxtThongBaoNgan = part("TxtThongBaoNgan");
  // Made the first time that one of them is opened.
  LaterParts<Panels> panels{part("panels"), [this] { return findPanels(); },
                            [this](const Panels& parts) { bindPanels(parts); }};
  Node BtnLichSuCuuTro = part("BtnLichSuCuuTro");
  Node BtnXinCuuTro = part("BtnXinCuuTro");
  Node BtnQuyenGop = part("BtnQuyenGop");
  Picture AvatarBang = part("AvatarBang");
  Picture AvatarTrophy = part("AvatarTrophy");
  Lazy<CuuTroController> cuuTro{part("contribution")};
};

// The number of days back that the logs reach.
inline constexpr int kOldestLogDay = -10;

}  // namespace veska
