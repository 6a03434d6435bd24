// The estate library's entry points.
#pragma once

namespace veska {

void registerEstate();
void registerItemsAndMarriage();

}  // namespace veska
