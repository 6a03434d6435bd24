// The entry point of the shop and the money services.
#pragma once

namespace veska {

void registerShop();

}  // namespace veska
