// Starts the client on the run's settings and platform.
#pragma once

#include <QString>

namespace veska {

// "1.30"
QString applicationVersion();
int majorVersion();

// Makes every scene, module and overlay known, and sets up what outlives the scenes.
void registerFeatures();

// Opens the splash scene.
void startClient();

}  // namespace veska
