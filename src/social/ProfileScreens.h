// The way in to the rankings and the missions, which open as modules.
#pragma once

namespace veska {

void registerProfileScreens();

}  // namespace veska
