// The estate library's entry point.
#pragma once

namespace veska {

void registerEstate();

}  // namespace veska
