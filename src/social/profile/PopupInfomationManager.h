// The player's own profile: who they are on the left, and tabs for their details and password, their
// VIP progress, their looks and the safe box.
#pragma once

#include "core/ui/AvatarView.h"
#include "shop/bank/KetSatConTroll.h"
#include "social/profile/DetailsPage.h"
#include "social/profile/LooksPage.h"
#include "social/profile/ReferralPanel.h"

namespace veska {

class PopupInfomationManager : public Component {
 public:
  static constexpr auto kScene = "social/profile/PopupInfomationManager.qml";

  // What the screen below does. The first three are expected to call Hide().
  struct Host {
    Callback<> saveClick;
    Callback<> closeClick;
    Callback<> shopClick;
    Callback<const Sprite&> ShowBorAvatar;
  };

  explicit PopupInfomationManager(Node root);

  void Init(const Host& host);
  void Show();
  void Hide();
  void MoPanelVip() { ToggleVip.setOn(); }
  // Opens the profile on its VIP tab.
  void MoPanelVipNgoaiTrangHome() { Show(), MoPanelVip(); }
  // Follows a change in the balances or in the borders owned.
  void refresh();

 private:
  // Each opens ("mở") one tab.
  void MoThongTin();  // details
  void MoVIP();
  void MoAvatar();
  void MoKET();  // safe box
  void showPage(const Node& page);
  void DuLieuTapVip();  // fills the VIP tab
  void OpenPanelRef();
  void LogOutOnClick();

  Popup panel = root;
  AvatarView avatar = part("avatar");
  Toggle ToggleThongTin = part("detailsTab");
  Toggle ToggleVip = part("vipTab");
  Toggle ToggleAvatar = part("looksTab");
  Toggle ToggleKetSat = part("safeBoxTab");
  DetailsPage& details = attach<DetailsPage>("detailsPage");
  Node PanelVip = part("vipPage");
  LooksPage& looks = attach<LooksPage>("looksPage", avatar);
  Node PanelKET = part("safeBoxPage");
  KetSatConTroll& KetSat = attach<KetSatConTroll>("safeBox");
  Lazy<ReferralPanel> PanelRef{root.parent()};
};

}  // namespace veska
