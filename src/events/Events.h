#pragma once

namespace veska {

void registerEvents();

}  // namespace veska
