// The home screen's inbox, missions, rankings, posts and clans.
#include "app/home/HomeSection.h"
#include "app/home/HomeSections.h"
#include "social/vip/VIP_Controll.h"

namespace veska {
namespace {

class SocialSection : public HomeSection {
 public:
  SocialSection(Node root, HomeControllerV2& home) : HomeSection(root, home) {
    bindNotOpenYet("inbox");
    bindNotOpenYet("menu/rename");
    bindModule("missions", Modules::Mission);
    bindModule("rankings", Modules::Achievement);

    bindModule("menu/posts", Modules::DangTin);
    bind("clan", [this] { BaseController::OpenModuleInfoBangHoi(popups); });
    bindModule("menu/clanList", Modules::ListBangHoi);
    bind("menu/vipLevels", [this] { vipTable->MoDanhSachVip(); });
  }

 private:
  Lazy<VIP_Controll> vipTable{popups};
};

}  // namespace

void attachSocialSection(HomeControllerV2& home) { attachTo<SocialSection>(home.root, home); }

}  // namespace veska
