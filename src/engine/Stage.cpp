#include "engine/Stage.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include "engine/internal/Painting.h"
#include "engine/internal/PictureItem.h"
#include "engine/internal/Registry.h"
#include "engine/platform/Platform.h"

namespace veska {
namespace {

constexpr int kFrameMilliseconds = 16;
// After a stall the game goes on where it was instead of leaping ahead.
constexpr Seconds kLongestFrame = 1.0 / 3;
constexpr double kLargestShareOfScreen = 0.9;

QQuickItem* addLayer(QQuickItem* parent) {
  auto* layer = new QQuickItem(parent);
  layer->setSize(kCanvas);
  return layer;
}

void repaintPictures(QQuickItem& item) {
  if (qobject_cast<PictureItem*>(&item)) item.update();
  for (QQuickItem* child : item.childItems()) repaintPictures(*child);
}

}  // namespace

// Advances QML's own animations (a horse's stride, a scrolling text) in the stage's frame, on the game's clock, with
// its tweens, so that the changes of both are drawn together. On their own timer they came between the stage's
// frames, and the window was drawn twice as often as the frames.
class FrameAnimations : public QAnimationDriver {
 public:
  void step() {
    if (isRunning()) advance();
  }
  qint64 elapsed() const override { return qRound64(Clock::now() * 1000); }
};

class Stage::Window : public QQuickWindow {
 public:
  Window() {
    animations.install();
    [[maybe_unused]] static const int registered = qmlRegisterType<PictureItem>("Veska", 1, 0, "PictureItem");
    setColor(Qt::black);
    connect(this, &QQuickWindow::beforeSynchronizing, this, &PictureItem::startWaitingPaintings, Qt::DirectConnection);
    connect(this, &QQuickWindow::afterSynchronizing, this, &PictureItem::letGoOfUnshown, Qt::DirectConnection);
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    // Scenes read the size of the visible area from `viewport`, with the pixels a unit takes, and
    // drop-down lists open in its `menus`. Its `scene` is the layer that holds the scene.
    viewport.insert("menus", QVariant::fromValue(addLayer(canvas)));
    viewport.insert("scene", QVariant::fromValue(sceneLayer));
    qml.rootContext()->setContextProperty("viewport", &viewport);
    resize(kCanvas.toSize());
    fitCanvas();
  }
  ~Window() override { delete canvas; }  // while the QML engine is still there

  FrameAnimations animations;
  QQmlPropertyMap viewport;
  QQmlEngine qml;
  std::map<QString, QQmlComponent> types;
  // Loading in the background. A scene's component in `types` waits for what these have left.
  std::map<QString, QQmlComponent> preparing;
  QQuickItem* const canvas = addLayer(contentItem());
  QQuickItem* const sceneLayer = addLayer(canvas);
  QQuickItem* const persistentLayer = addLayer(canvas);

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QQuickWindow::resizeEvent(event);
    fitCanvas();
    repaintPictures(*canvas);
  }

  void keyReleaseEvent(QKeyEvent* event) override {
    const bool typing = activeFocusItem() && activeFocusItem()->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    QQuickWindow::keyReleaseEvent(event);
    if (event->isAutoRepeat()) return;
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) deliver(kKeyboard, KeyReleased::Back);
    if (event->key() == Qt::Key_Return && !typing) deliver(kKeyboard, KeyReleased::Return);
  }

 private:
  void fitCanvas() {
    if (size().isEmpty()) return;
    const double scale = std::min(width() / kCanvas.width(), height() / kCanvas.height());
    const QSizeF margins = (size() - kCanvas * scale) / 2;
    canvas->setScale(scale);
    canvas->setPosition(QPointF(margins.width(), margins.height()).toPoint());
    viewport.insert("width", width() / scale);
    viewport.insert("height", height() / scale);
    viewport.insert("pixelsPerUnit", scale * effectiveDevicePixelRatio());
  }
};

Stage::Stage() : view(std::make_unique<Window>()) {
  // The font database is filled on a pool thread while the first scene is built and painted, which
  // have no text: the first label would otherwise wait for it.
  fontList = std::async(std::launch::async, [] { QFontDatabase::families(); });
  QObject::connect(
      view.get(), &QQuickWindow::frameSwapped, view.get(), [this] { drawn = true; },
      static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

Stage::~Stage() { Painting::waitForAll(); }

int Stage::run(const QString& title) {
  QElapsedTimer sinceLastFrame;
  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  const auto nextFrame = [&] {
    const Seconds elapsed = sinceLastFrame.nsecsElapsed() / 1e9;
    sinceLastFrame.restart();
    frame(std::min(elapsed, kLongestFrame), elapsed);
    if (quitRequested) QCoreApplication::quit();
  };
  QObject::connect(&frames, &QTimer::timeout, nextFrame);
  // The frame after the first drawing comes as soon as it is on screen, not at the next tick: it is
  // where the first scene moves on, as the splash does to the login.
  QObject::connect(
      view.get(), &QQuickWindow::frameSwapped, &frames,
      [&] {
        frames.start(kFrameMilliseconds);
        nextFrame();
      },
      static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &frames, [this](Qt::ApplicationState state) {
    setPaused(state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden);
  });

  fitWindowToScreen();
  view->setTitle(title);
  frame(0, 0);  // so that the window's first drawing is the first scene, not an empty canvas
  view->show();
  sinceLastFrame.start();
  frames.start(kFrameMilliseconds);
  return QGuiApplication::exec();
}

void Stage::fitWindowToScreen() {
  const QSizeF room = view->screen()->availableSize().toSizeF() * kLargestShareOfScreen;
  view->resize(kCanvas.scaled(room.boundedTo(kCanvas), Qt::KeepAspectRatio).toSize());
}

void Stage::frame(Seconds gameTime, Seconds realTime) {
  Clock::advance(gameTime, realTime);
  registry().startNewComponents();
  platform().http->pump();
  registry().runFrame(gameTime);
  advanceTweens(gameTime);
  view->animations.step();
  registry().sweep();
  loadRequestedScene();
}

void Stage::setPaused(bool paused) {
  if (std::exchange(inBackground, paused) != paused) registry().announcePause(paused);
}

void Stage::quit() { quitRequested = true; }

void Stage::close() {
  registry().announceQuit();
  for (const Node& layer : {sceneLayer(), persistentLayer()}) {
    for (const Node& child : layer.children()) child.destroy();
    registry().sweep();
  }
}

void Stage::changeScene(const QString& name, std::function<void(const Node&)> build) {
  requestedScene = name;
  buildRequestedScene = std::move(build);
}

void Stage::loadRequestedScene() {
  if (!buildRequestedScene) return;
  const auto build = std::exchange(buildRequestedScene, {});
  const QString name = requestedScene;
  for (const Node& child : sceneLayer().children()) child.destroy();
  registry().sweep();
  currentScene = name;
  guarded([&] { build(sceneLayer()); });
}

Node Stage::canvas() const { return {view->canvas, {}}; }

Node Stage::sceneLayer() const { return {view->sceneLayer, {}}; }

Node Stage::persistentLayer() const { return {view->persistentLayer, {}}; }

Node Stage::addPersistentNode() const { return {addLayer(view->persistentLayer), {}}; }

QQuickWindow& Stage::window() const { return *view; }

double Stage::pixelsPerUnit() const { return view->canvas->scale() * view->effectiveDevicePixelRatio(); }

void Stage::prepare(const QString& scene) {
  if (view->types.contains(scene)) return;
  view->preparing.try_emplace(scene, &view->qml, QUrl("qrc:/" + scene), QQmlComponent::Asynchronous);
}

QQuickItem* Stage::instantiate(const QString& scene, QQuickItem& parent) {
  const auto [type, added] = view->types.try_emplace(scene, &view->qml, QUrl("qrc:/" + scene));
  if (added) view->preparing.erase(scene);
  return instantiate(type->second, parent);
}

QQuickItem* Stage::instantiate(QQmlComponent& type, QQuickItem& parent) {
  QQmlContext* context = type.creationContext() ? type.creationContext() : view->qml.rootContext();
  auto* item = type.isError() ? nullptr : qobject_cast<QQuickItem*>(type.beginCreate(context));
  if (!item) throw std::logic_error(type.errorString().toStdString());
  item->setParent(&parent);
  item->setParentItem(&parent);
  type.completeCreate();
  return item;
}

}  // namespace veska
