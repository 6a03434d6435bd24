/*
 * Keeps one table from name to creating function, in which scenes and modules share their names,
 * and opens either by looking it up there. A name without an entry ends in the not-open notice
 * instead. The ChangeScene overloads narrow down to the one by name: a game id becomes a scene,
 * and the scene a name.
 */
#include "core/ui/Scenes.h"

#include "core/net/SFS.h"
#include "core/state/GameHelper.h"
#include "core/ui/AlertController.h"
#include "core/ui/LoadingManager.h"
#include "engine/Log.h"
#include "engine/Stage.h"

namespace veska {
namespace {

struct Views {
  std::map<QString, std::function<void(const Node&)>> byName;
  std::optional<int> roomOfGameScene;
};

auto& views() { return perRun<Views>().byName; }

void announceNotOpen() {
  LoadingManager::ENABLE(false);
  AlertController::api().showNoneActiveFeature();
}

}  // namespace

void detail::registerView(const QString& name, std::function<void(const Node&)> create) {
  views()[name] = std::move(create);
}

bool isRegistered(const QString& name) { return views().contains(name); }

QStringList registeredNames() {
  QStringList names;
  for (const auto& [name, create] : views()) names << name;
  return names;
}

void ChangeScene(const QString& name) {
  // The check must come first: operator[] below would add an empty function for an unknown name,
  // and isRegistered would accept that name from then on.
  if (!isRegistered(name)) return announceNotOpen();
  stage().changeScene(name, views()[name]);
}

void ChangeScene(GameScene scene) { ChangeScene(sceneName(scene)); }

void ChangeScene(int gameId) {
  const auto scene = sceneOfGame(gameId);
  if (!scene) return;
  perRun<Views>().roomOfGameScene = SFS::Instance().currentRoom();
  ChangeScene(*scene);
}

std::optional<int> takeRoomOfGameScene() { return std::exchange(perRun<Views>().roomOfGameScene, std::nullopt); }

void LoadWatingRoom(int gameId) {
  // A game without tables has no waiting room: a reply that names one, or none, leaves the player where they are.
  if (!sceneOfGame(gameId)) return logLine("No waiting room for game " + QString::number(gameId));
  gameHelper().currentGid = gameId;
  // Changes by scene and not by game id, so the room noted for takeRoomOfGameScene stays as it
  // was.
  ChangeScene(gameId == GAMEID::TaiXiu ? GameScene::TaiXiuScene : GameScene::WaitingRoom);
}

bool isActiveScene(GameScene scene) { return stage().sceneName() == sceneName(scene); }

void openModule(const QString& path, const Node& parent) {
  if (!isRegistered(path)) return announceNotOpen();
  views()[path](parent);
}

}  // namespace veska
