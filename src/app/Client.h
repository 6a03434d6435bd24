// Starts the client on the run's settings and platform.
#pragma once

#include <QString>

namespace veska {

// "1.30"
QString applicationVersion();
int majorVersion();

// Makes every scene, module and overlay known, and sets up what the first scenes rely on.
void registerFeatures();

// Sets up what listens from the start but shows nothing until later: the alert layer, which keeps
// the connection alive, the chat and the level-up notice. Each is also made on first use.
void startServices();

// Starts loading the splash scene's types on QML's own thread, before the platform is set up, which
// takes a few milliseconds of its own.
void prepareClient();

// Opens the splash scene. The services follow once the login is on screen, so that neither screen
// waits for them.
void startClient();

}  // namespace veska
