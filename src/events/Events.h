// The events' scenes and modules.
#pragma once

namespace veska {

void registerEvents();

}  // namespace veska
