// The home screen's inbox, missions, rankings and clan, and the menu's posts, rename, clan list and VIP levels.
#include "app/home/HomeSection.h"
#include "app/home/HomeSections.h"
#include "core/net/SFS.h"
#include "social/inbox/PopupInboxManager.h"
#include "social/profile/ChangeNameController.h"
#include "social/vip/VIP_Controll.h"

namespace veska {
namespace {

class SocialSection : public HomeSection {
 public:
  SocialSection(Node root, HomeControllerV2& home) : HomeSection(root, home) {
    bind("inbox", [this] { InboxOnClick(); });
    // The callback goes in with each Show(), and the controller reports the outcome through
    // OnCloseChangeName.
    bind("menu/rename", [this] { PanelChangeName->Show({this, &SocialSection::OnCloseChangeName}); });
    bindModule("missions", Modules::Mission);
    bindModule("rankings", Modules::Achievement);

    bindModule("menu/posts", Modules::DangTin);
    bind("clan", [this] { BaseController::OpenModuleInfoBangHoi(popups); });
    bindModule("menu/clanList", Modules::ListBangHoi);
    bind("menu/vipLevels", [this] { vipTable->MoDanhSachVip(); });
  }

 private:
  void InboxOnClick() {
    // The exit callback is set before the inbox opens, on every opening, because InboxExitOnClick
    // is what hides it again.
    inbox->Init({this, &SocialSection::InboxExitOnClick});
    inbox->Show();
  }

  // Hides the inbox first, then refreshes the player's details on the home screen, so that changes
  // made while it was open show up.
  void InboxExitOnClick() {
    inbox->Hide();
    home.UpdateInfoUser();
  }

  void OnCloseChangeName(const QString& nameKey) {
    // An empty key means that there is no new name to use, so neither the screen nor the
    // connection is touched.
    if (nameKey.isEmpty()) return;
    home.UpdateInfoUser();
    SFS::Instance().UpdateUserName(nameKey);
  }

  Lazy<PopupInboxManager> inbox{popups};
  Lazy<ChangeNameController> PanelChangeName{popups};
  Lazy<VIP_Controll> vipTable{popups};
};

}  // namespace

void attachSocialSection(HomeControllerV2& home) { attachTo<SocialSection>(home.root, home); }

}  // namespace veska
