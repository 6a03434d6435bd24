#include "estate/Estate.h"

namespace veska {

void registerEstate() {}

}  // namespace veska
