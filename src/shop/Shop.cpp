/*
 * Registers the shop by bringing up the in-app purchasing helper's instance.
 */
#include "shop/Shop.h"

#include "shop/purchase/OvalaPurchasingHelper.h"

namespace veska {

void registerShop() { OvalaPurchasingHelper::Instance(); }

}  // namespace veska
