// The scenes and modules by name. Features register theirs at start-up, so that any layer can open
// one without knowing its class.
#pragma once

#include <optional>

#include "core/state/Games.h"
#include "engine/Component.h"

namespace veska {

namespace detail {
void registerView(const QString& name, std::function<void(const Node& parent)> create);
}

template <class T>
void registerScene(const QString& name) {
  detail::registerView(name, [](const Node& parent) { spawn<T>(parent); });
}

template <class T>
void registerScene(GameScene scene) {
  registerScene<T>(sceneName(scene));
}

// A module is a panel that opens over the current screen, by a path such as "Modules/PanelVayNo".
// It shows itself, and destroys its root to close.
template <class T>
void registerModule(const QString& path) {
  registerScene<T>(path);
}

bool isRegistered(const QString& name);
// Every registered scene and module, by name.
QStringList registeredNames();

// The scene changes after this frame. One that is not registered is announced as not open yet.
void ChangeScene(const QString& name);
void ChangeScene(GameScene scene);
// Does nothing for a game without a scene of its own. Notes the room that is current, for `takeRoomOfGameScene`.
void ChangeScene(int gameId);
// Once, the room that was current when a game's scene was last asked for. A server's reply that seats the player asks
// for the table's scene, so this is the table even when a later reply has moved the player on before the scene opens.
std::optional<int> takeRoomOfGameScene();
// The server has put the player in a game's waiting room: the room list, or the one Tài xỉu table.
// Does nothing for a game without a scene of its own.
void LoadWatingRoom(int gameId);
bool isActiveScene(GameScene scene);

void openModule(const QString& path, const Node& parent);

}  // namespace veska
