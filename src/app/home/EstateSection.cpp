// The estate, the item shop and marriage on the home screen.
#include "app/home/HomeSection.h"
#include "app/home/HomeSections.h"
#include "core/ui/AlertController.h"
#include "core/web/API.h"
#include "estate/EstateData.h"
#include "estate/home/EstateControll.h"

namespace veska {
namespace {

constexpr Seconds kMapWait = 2;

class EstateSection : public HomeSection {
 public:
  EstateSection(Node root, HomeControllerV2& home) : HomeSection(root, home) {
    requestEstateCatalogues();
    bind("estate", [this] { LayDuLieuTaiSan(); });

    bindModule("menu/attack", Modules::Brinehold);
    bindModule("menu/wedding", Modules::Wedding);
    bind("menu/itemShop", [&home] { home.OpenPanelShopBorAvatar(); });
  }

 private:
  // Fetches the estate anew each time, since it may have been attacked.
  void LayDuLieuTaiSan() { API::Instance().RequestVatPham_SoHuu({this, &EstateSection::OpenMap}); }

  void OpenMap(const QString& reply) {
    if (!readOwnEstate(reply)) return AlertController::api().showAlert(WebReply(reply).failureText());
    part("estateWait").show();
    after(kMapWait, [this] {
      Estate->open();
      part("estateWait").hide();
    });
  }

  Lazy<EstateControll> Estate{popups};
};

}  // namespace

void attachEstateSection(HomeControllerV2& home) { attachTo<EstateSection>(home.root, home); }

}  // namespace veska
