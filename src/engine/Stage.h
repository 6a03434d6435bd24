// The window with its scaled canvas, the current scene, the persistent layer above it, and the frame.
#pragma once

#include <atomic>
#include <future>
#include <memory>

#include "engine/Component.h"

class QQmlComponent;
class QQuickWindow;

namespace veska {

// Delivered under kKeyboard. Return is not reported while the player is typing.
enum class KeyReleased { Back, Return };
inline constexpr MessageTag kKeyboard = "Keyboard";

class Stage {
 public:
  Stage();
  ~Stage();

  // Shows the window and runs frames until quit() or until the window is closed.
  int run(const QString& title);
  // The size that run() gives the window: the canvas, made smaller to fit the screen.
  void fitWindowToScreen();
  // One frame: web replies, components and their tasks, tweens, destruction, then a scene change.
  void frame(Seconds gameTime, Seconds realTime);
  void setPaused(bool paused);
  void quit();
  bool quitting() const { return quitRequested; }
  // Ends every component. Call it before endRun(), while the state they use is still there.
  void close();

  // After this frame, destroys the scene and has `build` fill a new one. The last request wins.
  void changeScene(const QString& name, std::function<void(const Node& layer)> build);
  const QString& sceneName() const { return currentScene; }

  Node canvas() const;
  Node sceneLayer() const;
  Node persistentLayer() const;
  // A new empty item in the persistent layer, for a component that shows nothing.
  Node addPersistentNode() const;

  QQuickWindow& window() const;
  // Whether the window has shown anything yet.
  bool hasDrawn() const { return drawn; }
  double pixelsPerUnit() const;
  QQuickItem* instantiate(const QString& scene, QQuickItem& parent);
  // Loads a scene's types on the QML engine's own thread, so that instantiating it later takes
  // only what is left.
  void prepare(const QString& scene);
  QQuickItem* instantiate(QQmlComponent& type, QQuickItem& parent);

 private:
  class Window;

  void loadRequestedScene();

  std::unique_ptr<Window> view;
  QString currentScene;
  QString requestedScene;
  std::function<void(const Node&)> buildRequestedScene;
  bool inBackground = false;
  std::atomic<bool> drawn = false;
  bool quitRequested = false;
  // Filling the font database; the stage waits for it, as the database ends with the application.
  std::future<void> fontList;
};

inline Stage& stage() { return perRun<Stage>(); }

// The run's one T, which lives in the persistent layer and is made on first use: from T::kScene
// when it has one, otherwise on an empty item.
template <class T>
T& persistent() {
  Ref<T>& instance = perRun<Ref<T>>();
  if (!instance) {
    if constexpr (requires { T::kScene; }) {
      instance = spawn<T>(stage().persistentLayer());
    } else {
      instance = attachTo<T>(stage().addPersistentNode());
    }
  }
  return *instance;
}

}  // namespace veska
