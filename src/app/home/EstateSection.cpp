// The estate, the item shop and marriage on the home screen.
#include "app/home/HomeSection.h"
#include "app/home/HomeSections.h"
#include "estate/EstateData.h"

namespace veska {
namespace {

class EstateSection : public HomeSection {
 public:
  EstateSection(Node root, HomeControllerV2& home) : HomeSection(root, home) {
    requestEstateCatalogues();
    bindNotOpenYet("estate");

    bindModule("menu/attack", Modules::Brinehold);
    bindModule("menu/wedding", Modules::Wedding);
    bind("menu/itemShop", [&home] { home.OpenPanelShopBorAvatar(); });
  }
};

}  // namespace

void attachEstateSection(HomeControllerV2& home) { attachTo<EstateSection>(home.root, home); }

}  // namespace veska
