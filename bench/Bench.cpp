// Measures the client at 1600 × 900 with the software renderer, against a stand-in of its own, and
// an empty Qt Quick window in the same run as the yardstick. Prints each figure as a median.
//
//   veska-bench [--rounds N] [--start-only | --tables | --lists | --views [NAME...]]
//   veska-bench --window
//
// --window needs a display: it opens a real window, drawn by the renderer that the client would choose there, and
// prints the share of a core that the whole process takes at a table of bots, at home while an announcement
// scrolls, and while a Tài xỉu roll, a horse race and a wheel's spin play, and the process's peak memory.
//
// The start-up and the views are measured twice: with no painted picture stored yet, as a player
// meets them the first time, and with the store filled by an earlier start or opening.
//
// VESKA_BENCH_VIEWS=1 prints every view's figure; VESKA_BENCH_FRAMES=1 prints each frame slower
// than 8 ms, split into the client's work, polishing, synchronising, rendering and swapping.
//
// Start-up is measured in fresh processes of this program, which run the client as `veska` does.
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdio>
#include <memory>
#include <set>

#include <unistd.h>

#include "app/Client.h"
#include "bench/Driver.h"
#include "core/state/DataHelper.h"
#include "core/ui/HostScreen.h"
#include "core/ui/Scenes.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "engine/Widgets.h"
#include "engine/internal/Painting.h"
#include "engine/platform/Audio.h"
#include "engine/platform/CurlHttp.h"
#include "engine/platform/Links.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SpeakerAudio.h"
#include "standin/money/Ledger.h"

namespace veska::bench {
namespace {

constexpr auto kPassword = "matkhau1";
constexpr auto kDrawn = "drawn";
constexpr double kLongestWait = 60;
constexpr double kTableSeconds = 15;
constexpr double kIdleSeconds = 10;
constexpr double kWindowTableSeconds = 20;

// Silent, but remembers what it was asked to play, which tells the bench where a game has got to.
class ListeningAudio : public Audio {
 public:
  void play(const QString& path, bool) override { played << path; }
  void stop(const QString&) override {}
  bool isPlaying(const QString&) const override { return false; }
  void setVolume(float) override {}

  QStringList played;
};

void report(const char* figure, const QString& value, const QString& target) {
  constexpr int kFigureWidth = 48;
  constexpr int kValueWidth = 22;
  std::printf("%s %s %s\n", qPrintable(QString(figure).leftJustified(kFigureWidth)),
              qPrintable(value.leftJustified(kValueWidth)), qPrintable(target));
  std::fflush(stdout);
}

QString milliseconds(double value) { return QString::number(value, 'f', 1) + " ms"; }

QString megabytes(double value) { return QString::number(value, 'f', 0) + " MB"; }

// What the process holds in memory now.
double residentMegabytes() {
  QFile status("/proc/self/statm");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> pages = status.readAll().split(' ');
  return pages.size() > 1 ? pages[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0;
}

// An empty window, shown and drawn once.
int emptyWindow() {
  QQuickWindow window;
  window.setColor(Qt::black);
  window.resize(kCanvas.toSize());
  QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
    std::printf("%s %f\n", kDrawn, peakMegabytes());
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
  window.show();
  return QGuiApplication::exec();
}

// The client as the program starts it, up to the first drawing of the login screen.
int clientToLogin(const QString& configuration, const QString& dataFolder, const QString& cacheFolder) {
  prepareClient();
  settings() = Settings::load(configuration);
  settings().dataFolder = dataFolder;
  platform() = desktopPlatform(settings());
  platform().cacheFolder = cacheFolder;
  setAudio(std::make_unique<SpeakerAudio>());
  startClient();
  QObject::connect(&stage().window(), &QQuickWindow::frameSwapped, [] {
    if (stage().sceneName() != "LoginScene") return;
    std::printf("%s %f\n", kDrawn, peakMegabytes());
    std::fflush(stdout);
    stage().quit();
  });
  const int status = stage().run("Veska");
  stage().close();
  endRun();
  return status;
}

class Bench {
 public:
  explicit Bench(int rounds, bool startOnly) : rounds(rounds), startOnly(startOnly) {
    if (!configuration.open()) throw std::runtime_error("cannot write the configuration");
    configuration.write(server.clientConfiguration().toUtf8());
    configuration.flush();
  }

  ~Bench() {
    stage().close();
    endRun();
  }

  void run() {
    measureStart();
    if (startOnly) return;
    startClient();
    signIn();
    measureIdleHome();
    measureTables();
    measureViews();
    measureLists();
  }

  // The scenes and popups alone, or those named, against the empty window's start.
  void runViews(const QStringList& only) {
    std::vector<double> empty;
    empty.reserve(rounds);
    for (int round = 0; round < rounds; ++round) empty.push_back(timeProcess({"--empty"}).first);
    emptyStart = median(empty);
    report("Empty window: start to drawn", milliseconds(emptyStart), "the yardstick");
    startClient();
    signIn();
    measureViews(only);
  }

  // What a user's window costs: a table of bots, then the home while the tournament's opening announcement
  // scrolls, each paced as the client's own frames are.
  void runWindow() {
    startClient();
    stage().fitWindowToScreen();
    signIn();
    enter("tlmn", "TLMNScene");
    const int drawnBeforeTable = driver->framesDrawn;
    const double table = coreShare(kWindowTableSeconds);
    const double tableDrawings = (driver->framesDrawn - drawnBeforeTable) / kWindowTableSeconds;
    goHome();
    constexpr double kSlice = 0.5;
    constexpr double kLongestWaitForAnnouncement = 120;
    // The text stands still, and nothing is drawn, until it reaches the plaque.
    const auto scrolling = [this] {
      const QQuickItem* plaque = driver->find("banner/plaque");
      return plaque && plaque->opacity() > 0;
    };
    for (double waited = 0; !scrolling() && waited < kLongestWaitForAnnouncement; waited += kSlice) {
      driver->idle(kSlice);
    }
    need(scrolling(), "an announcement scrolling at home");
    const int drawnBeforeHome = driver->framesDrawn;
    const double announcement = coreShare(kIdleSeconds);
    const double homeDrawings = (driver->framesDrawn - drawnBeforeHome) / kIdleSeconds;
    need(driver->sees("banner"), "an announcement that lasts the measurement");
    const Animation dice = measureDiceRoll();
    const Animation horses = measureHorseRace();
    const Animation wheel = measureWheelSpin();
    std::printf("drawings a second: table %.1f, announcement %.1f, dice %.1f, horses %.1f, wheel %.1f\n", tableDrawings,
                homeDrawings, dice.drawings, horses.drawings, wheel.drawings);
    std::printf("seconds measured: dice %.1f, horses %.1f, wheel %.1f\n", dice.seconds, horses.seconds, wheel.seconds);
    std::printf(
        "window: table %.1f%% announcement %.1f%% dice %.1f%% horses %.1f%% wheel %.1f%% of a core, peak %.0f MB\n",
        table * 100, announcement * 100, dice.share * 100, horses.share * 100, wheel.share * 100, peakMegabytes());
  }

  // What an animation cost while it played: the share of a core, the drawings a second and how long it lasted.
  struct Animation {
    double share = 0;
    double drawings = 0;
    double seconds = 0;
  };

  // Runs the client as the program does until `playing` no longer holds, or for `limit` seconds at most.
  Animation measureWhile(const std::function<bool()>& playing, double limit) {
    constexpr double kSlice = 0.1;
    const double cpuBefore = cpuSeconds();
    const int drawnBefore = driver->framesDrawn;
    QElapsedTimer wall;
    wall.start();
    while (playing() && static_cast<double>(wall.elapsed()) / 1000 < limit) driver->idle(kSlice);
    const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    return {(cpuSeconds() - cpuBefore) / seconds, (driver->framesDrawn - drawnBefore) / seconds, seconds};
  }

  // Waits as the program does until `condition` holds.
  void idleUntil(const std::function<bool()>& condition, const QString& what) {
    constexpr double kSlice = 0.05;
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < kLongestWait * 1000) driver->idle(kSlice);
    need(condition(), what);
  }

  // A Tài xỉu round's dice, from the throw until they are put away beside the plate.
  Animation measureDiceRoll() {
    enter("taixiu", "TaiXiuScene");
    const auto rolling = [this] {
      const QQuickItem* die = driver->find("dice/die0");
      return die && die->scale() > 0.5;
    };
    idleUntil(rolling, "a dice roll");
    return measureWhile(rolling, kLongestWait);
  }

  // The horse race room, as a race starts.
  void enterRace() {
    enter("horse", "DuaNguaScence");
    audio->played.clear();
    // The stand-in hurries through the betting; the race itself runs at its own pace.
    need(driver->until(
             [this] {
               server.advance(0.25);
               return audio->played.contains("Sounds/DuaNgua/start_race");
             },
             kLongestWait),
         "the race");
  }

  // A horse race, from the start until the results.
  Animation measureHorseRace() {
    enterRace();
    return measureWhile([this] { return !driver->sees("betBoard"); }, kLongestWait);
  }

  // The special wheel, from the tap until it stops.
  Animation measureWheelSpin() {
    goHome();
    standin::addWheelTurns(*player, 1);
    driver->tap("specialWheel");
    idleUntil([this] { return driver->sees("specialWheelPopup/spinWithTurn"); }, "the special wheel");
    driver->idle(1);  // as the popup opens
    const QQuickItem* disc = driver->find("specialWheelPopup/disc");
    need(disc, "the wheel's disc");
    const double resting = disc->rotation();
    driver->tap("specialWheelPopup/spinWithTurn");
    idleUntil([&] { return disc->rotation() != resting; }, "a spin");
    // It has stopped once it keeps still for a few slices.
    constexpr int kStillSlices = 3;
    double lastAngle = disc->rotation();
    int still = 0;
    return measureWhile(
        [&] {
          still = disc->rotation() == std::exchange(lastAngle, disc->rotation()) ? still + 1 : 0;
          return still < kStillSlices;
        },
        kLongestWait);
  }

  // Long lists alone: opening a list of 100, 1,000 and 10,000 rows and drawing it, interleaved, and what the
  // rows add to the resident memory and leave behind once their list has closed.
  void runLists() {
    startClient();
    signIn();
    measureLists();
  }

  // The tables alone, met as in the whole run: after the home's announcement has gone.
  void runTables() {
    startClient();
    signIn();
    waitForQuietHome();
    measureTables();
  }

 private:
  // Milliseconds from starting a process to its drawing, and its peak memory.
  std::pair<double, double> timeProcess(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer stopwatch;
    stopwatch.start();
    process.start(QCoreApplication::applicationFilePath(), arguments);
    QByteArray line;
    while (!line.contains('\n')) {
      // The stand-in answers the child's requests meanwhile.
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      server.advance(0.005);
      line += process.readAllStandardOutput();
      if (process.state() == QProcess::NotRunning && !process.bytesAvailable()) break;
      if (stopwatch.elapsed() > kLongestWait * 1000) throw std::runtime_error("a child never drew");
    }
    const double elapsed = static_cast<double>(stopwatch.nsecsElapsed()) / 1e6;
    if (!line.startsWith(kDrawn)) throw std::runtime_error("a child failed: " + arguments.join(' ').toStdString());
    process.waitForFinished();
    return {elapsed, line.split(' ').value(1).trimmed().toDouble()};
  }

  void measureStart() {
    const auto toLogin = [this](const QString& cacheFolder) {
      const QTemporaryDir fresh;
      return timeProcess({"--login", configuration.fileName(), fresh.path(), cacheFolder}).first;
    };
    const QTemporaryDir stored;
    toLogin(stored.path());  // fills the store
    std::vector<double> empty, first, later, emptyMemory;
    for (int round = 0; round < rounds; ++round) {
      const auto [emptyTime, memory] = timeProcess({"--empty"});
      empty.push_back(emptyTime);
      emptyMemory.push_back(memory);
      const QTemporaryDir nothingStored;
      first.push_back(toLogin(nothingStored.path()));
      later.push_back(toLogin(stored.path()));
    }
    emptyStart = median(empty);
    report("Empty window: start to drawn", milliseconds(emptyStart), "the yardstick");
    report("Empty window: peak memory", megabytes(median(emptyMemory)), "");
    const auto reportLogin = [this](const char* figure, double value) {
      report(figure, milliseconds(value),
             QString("≤ %1 (2.5 × empty); %2×").arg(milliseconds(2.5 * emptyStart)).arg(value / emptyStart, 0, 'f', 2));
    };
    reportLogin("Start to the login screen drawn, nothing stored", median(first));
    reportLogin("Start to the login screen drawn, pictures stored", median(later));
  }

  void startClient() {
    settings() = Settings::parse(server.clientConfiguration());
    platform() = {.http = std::make_shared<CurlHttp>(),
                  .preferences = std::make_shared<Preferences>(dataFolder.filePath("preferences.json")),
                  .secrets = std::make_shared<Secrets>(),
                  .links = std::make_shared<Links>(),
                  .dataFolder = dataFolder.path(),
                  .cacheFolder = cacheFolder.path()};
    auto listening = std::make_unique<ListeningAudio>();
    audio = listening.get();
    setAudio(std::move(listening));
    stage().window().show();
    stage().window().requestActivate();
    QCoreApplication::processEvents();
    driver = std::make_unique<Driver>(server);
    veska::startClient();
  }

  static void need(bool reached, const QString& what) {
    if (reached) return;
    stage().window().grabWindow().save(QDir::temp().filePath("veska-bench-failure.png"));
    throw std::runtime_error(
        ("never reached " + what + "; see " + QDir::temp().filePath("veska-bench-failure.png") + "").toStdString());
  }

  void signIn() {
    player = &server.world.addAccount("banchoi", kPassword);
    player->name = "Minh Anh";
    need(driver->until([this] { return driver->sees("signIn/name"); }, kLongestWait), "the login screen");
    // As a player who has seen the news and been asked for a rating.
    constexpr int kPastEveryReminder = 3;
    platform().preferences->setInteger("rating", kPastEveryReminder);
    dataHelper().FIST_NEW = kPastEveryReminder;
    driver->type("signIn/name", "banchoi");
    driver->type("signIn/password", kPassword);
    driver->tap("signIn/submit");
    need(driver->until([] { return stage().sceneName() == "HomeSceneV2"; }, kLongestWait), "home");
    goHome();
  }

  // Home, with nothing in the way.
  void goHome() {
    if (stage().sceneName() != "HomeSceneV2") ChangeScene(GameScene::HomeSceneV2);
    need(driver->until([] { return stage().sceneName() == "HomeSceneV2"; }, kLongestWait), "home");
    const QStringList closers{"alerts/alert/close", "alerts/alert/ok", "firstPurchase/close", "promotion/close",
                              "alert/message/ok",   "welcome/ok",      "news/close"};
    // Notices arrive with the replies of the first second or so.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1500) {
      for (const QString& closer : closers) {
        if (driver->sees(closer)) driver->tap(closer);
      }
      driver->frame();
    }
  }

  // The home as a player finds it after signing in, with the tournament's opening announcement
  // scrolling across its top, and then once the announcement has gone.
  void measureIdleHome() {
    goHome();
    const bool announcing = driver->sees("banner");
    const auto [busy, busyDrawings] = idleShare();
    if (announcing && driver->sees("banner")) {
      report("CPU on the home screen, an announcement scrolling", QString::number(busy * 100, 'f', 1) + "% of a core",
             QString("%1 drawings a second").arg(busyDrawings, 0, 'f', 1));
    }
    // Another announcement that begins meanwhile, such as the tournament's or the event's opening, is no idleness:
    // the home is measured again once that one has gone too.
    constexpr int kTries = 3;
    std::pair<double, double> quiet;
    for (int tried = 0; tried < kTries; ++tried) {
      waitForQuietHome();
      quiet = idleShare();
      if (!driver->sees("banner")) break;
    }
    const auto [share, drawings] = quiet;
    report("CPU on an idle home screen", QString::number(share * 100, 'f', 1) + "% of a core",
           QString("< 3%; %1 drawings a second").arg(drawings, 0, 'f', 1));
  }

  void waitForQuietHome() {
    constexpr double kSlice = 2;
    constexpr double kLongestAnnouncement = 120;
    for (double waited = 0; driver->sees("banner") && waited < kLongestAnnouncement; waited += kSlice) {
      driver->idle(kSlice);
    }
    need(!driver->sees("banner"), "the end of the announcement");
  }

  // The share of a core that the whole process takes, every thread, while the player waits.
  double coreShare(double seconds) {
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    driver->idle(seconds);
    return (cpuSeconds() - cpuBefore) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
  }

  // The share of a core that the client takes, and its drawings a second, while the player waits.
  std::pair<double, double> idleShare() {
    const double cpuBefore = cpuSeconds();
    const int drawnBefore = driver->framesDrawn;
    QElapsedTimer wall;
    wall.start();
    driver->idle(kIdleSeconds);
    const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    return {(cpuSeconds() - cpuBefore) / seconds, (driver->framesDrawn - drawnBefore) / seconds};
  }

  void enter(const QString& tile, const QString& scene) {
    goHome();
    driver->tap(tile);
    need(driver->until([&] { return stage().sceneName() == scene || driver->sees("quickJoin"); }, kLongestWait), tile);
    if (stage().sceneName() != scene) driver->tap("quickJoin");
    need(driver->until([&] { return stage().sceneName() == scene; }, kLongestWait), scene);
  }

  void reportFrames(const char* figure, Sample& work) {
    report(figure, milliseconds(work.percentile(0.99)),
           QString("< 8 ms; median %1 over %2 frames").arg(milliseconds(work.median())).arg(work.size()));
  }

  void measureTables() {
    Sample deal, dice, race;
    enter("tlmn", "TLMNScene");
    // Bots sit down, the countdown runs out and the cards are dealt.
    driver->play(kTableSeconds, &deal);
    reportFrames("Frame work at a deal (99th percentile)", deal);
    report("Peak memory at a table", megabytes(peakMegabytes()), "≤ 110 MB (stand-in included)");

    enter("taixiu", "TaiXiuScene");
    driver->play(kTableSeconds, &dice);
    reportFrames("Frame work at a full Tài xỉu table", dice);

    enterRace();
    driver->play(kTableSeconds, &race);
    reportFrames("Frame work during a horse race", race);
  }

  // Every registered scene and module, from the request to its first drawing, from home: first each
  // with nothing stored, then each again with the store that the first tour filled.
  void measureViews(const QStringList& only = {}) {
    QStringList names = only.isEmpty() ? registeredNames() : only;
    names.removeAll("SplashScene");
    names.removeAll("LoginScene");
    names.removeAll("HomeSceneV2");  // where each opening starts
    std::map<QString, std::vector<double>> first, later;
    for (int round = 0; round < rounds; ++round) {
      for (const QString& name : names) {
        goHomeQuickly();
        const QTemporaryDir nothingStored;
        platform().cacheFolder = nothingStored.path();
        first[name].push_back(open(name));
        // The painters store what they painted on their own threads: the folder goes once they have finished.
        Painting::waitForAll();
        platform().cacheFolder = cacheFolder.path();
        moveFiles(nothingStored.path(), cacheFolder.path());
      }
    }
    for (int round = 0; round < rounds; ++round) {
      for (const QString& name : names) {
        goHomeQuickly();
        later[name].push_back(open(name));
      }
    }
    const auto reportSlowest = [&](const char* figure, std::map<QString, std::vector<double>>& costs) {
      QString slowest;
      double slowestCost = 0;
      for (auto& [name, values] : costs) {
        const double cost = median(values);
        if (cost > slowestCost) std::tie(slowest, slowestCost) = std::tie(name, cost);
      }
      report(figure, milliseconds(slowestCost),
             QString("≤ %1 (empty start); %2 of %3").arg(milliseconds(emptyStart), slowest).arg(names.size()));
    };
    reportSlowest("Slowest scene or popup, nothing stored", first);
    reportSlowest("Slowest scene or popup, pictures stored", later);
    if (qEnvironmentVariableIsSet("VESKA_BENCH_VIEWS")) {
      for (const QString& name : names) {
        report(qPrintable("  " + name), milliseconds(median(first[name])),
               milliseconds(median(later[name])) + " with pictures stored");
      }
    }
    goHome();
    if (!only.isEmpty()) return;
    report("Peak memory after the whole tour", megabytes(peakMegabytes()), "≤ 150 MB (stand-in included)");
  }

  // Keeps what one opening stored for the openings after it.
  static void moveFiles(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString path = QDir(to).filePath(QDir(from).relativeFilePath(files.next()));
      QDir().mkpath(QFileInfo(path).path());
      QFile::rename(files.filePath(), path);
    }
  }

  void goHomeQuickly() {
    if (stage().sceneName() != "HomeSceneV2") ChangeScene(GameScene::HomeSceneV2);
    need(driver->until([] { return stage().sceneName() == "HomeSceneV2" && HostScreen::home(); }, kLongestWait),
         "home");
    driver->play(0.2);
  }

  double open(const QString& name) {
    QElapsedTimer stopwatch;
    stopwatch.start();
    if (name.startsWith("Modules/")) {
      const Node layer = HostScreen::home()->popupLayer();
      std::set<QQuickItem*> before;
      for (const Node& child : layer.children()) before.insert(child.item());
      openModule(name, layer);
      driver->frame();
      const double cost = static_cast<double>(stopwatch.nsecsElapsed()) / 1e6;
      for (const Node& child : layer.children()) {
        if (!before.contains(child.item())) child.destroy();
      }
      return cost;
    }
    ChangeScene(name);
    // The scene is built at the end of the frame that follows, and drawn in it.
    double work = 0;
    while (stage().sceneName() != name) {
      if (stopwatch.elapsed() > kLongestWait * 1000) throw std::runtime_error(("never opened " + name).toStdString());
      work += driver->frame();
    }
    return work;
  }

  // A scene with a list of `count` rows, as the rankings and the inboxes show them, opened and drawn.
  Node openList(int count) {
    const Node scene = stage().sceneLayer().create("bench/Rows.qml");
    const List list = scene.find("list");
    for (int index = 0; index < count; ++index) {
      list.add([index](const Node& row) {
        Label(row.find("name")).setText(QString("Người chơi %1").arg(index + 1));
        Label(row.find("chips")).setText(QString::number(1'000'000 + index * 7'919));
      });
    }
    driver->frame();
    return scene;
  }

  // A scene destroyed goes at the end of its frame, and its rows' pictures a frame later.
  void close(const Node& scene) {
    scene.destroy();
    driver->play(0.2);
  }

  void measureLists() {
    ChangeScene(GameScene::HomeSceneV2);
    driver->play(0.5);
    const auto timed = [this](int count) {
      QElapsedTimer stopwatch;
      stopwatch.start();
      const Node scene = openList(count);
      const double cost = static_cast<double>(stopwatch.nsecsElapsed()) / 1e6;
      close(scene);
      return cost;
    };
    // Memory first, while the heap has never held more than the home.
    const double before = residentMegabytes();
    Node scene = openList(100);
    const double withHundred = residentMegabytes();
    close(scene);
    scene = openList(10'000);
    const double withTenThousand = residentMegabytes();
    close(scene);
    const double closed = residentMegabytes();
    std::vector<double> hundred, thousand, tenThousand;
    for (int round = 0; round < rounds; ++round) {
      hundred.push_back(timed(100));
      thousand.push_back(timed(1'000));
      tenThousand.push_back(timed(10'000));
    }
    const double base = median(hundred);
    report("A list of 1,000 rows vs 100 rows", QString::number(median(thousand) / base, 'f', 1) + "×",
           QString("%1 vs %2").arg(milliseconds(median(thousand)), milliseconds(base)));
    report("A list of 10,000 rows vs 100 rows", QString::number(median(tenThousand) / base, 'f', 1) + "×",
           "≤ 3×; " + milliseconds(median(tenThousand)));
    std::printf("lists: time 1000/100 %.1f, 10000/100 %.1f; memory 10000 +%.0f MB, after closing +%.0f MB\n",
                median(thousand) / base, median(tenThousand) / base, withTenThousand - withHundred, closed - before);
    std::fflush(stdout);
  }

  const int rounds;
  const bool startOnly;
  standin::StandIn server{{.seed = 1}};
  QTemporaryDir dataFolder;
  QTemporaryDir cacheFolder;
  QTemporaryFile configuration;
  std::unique_ptr<Driver> driver;  // made once the stand-in serves
  ListeningAudio* audio = nullptr;
  standin::Account* player = nullptr;
  double emptyStart = 0;
};

}  // namespace
}  // namespace veska::bench

// Only faults, unless VESKA_LOG is set: the children's output carries their figures.
void quietLog(QtMsgType type, const QMessageLogContext&, const QString& line) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  std::fprintf(stderr, "%s\n", qPrintable(line));
}

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("VESKA_LOG")) qInstallMessageHandler(quietLog);
  const QTemporaryDir runtimeFolder;  // Qt warns without one
  const bool inWindow = std::any_of(argv + 1, argv + argc, [](const char* option) {
    return QByteArray(option) == "--window" || QByteArray(option) == "-window";
  });
  if (!inWindow && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    // The offscreen screen is 800 × 600 unless told otherwise, and the client fits its window into
    // the screen: the children would draw the login at 720 × 405.
    QFile screen(QDir(runtimeFolder.path()).filePath("screen.json"));
    if (!screen.open(QIODevice::WriteOnly)) return 1;
    screen.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 2000, "height": 1200}]})");
    screen.close();
    qputenv("QT_QPA_PLATFORM", QFile::encodeName("offscreen:configfile=" + screen.fileName()));
  }
  if (!inWindow) qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QSG_RENDER_LOOP", "basic");
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");  // as the client sets it
  if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
  QCoreApplication::setApplicationName("Veska");
  std::optional<veska::RendererChoosing> renderer;
  if (inWindow) renderer.emplace(argc, argv);
  const QGuiApplication application(argc, argv);
  if (renderer) renderer->apply();

  QCommandLineParser parser;
  parser.addOptions({{"empty", "Child: an empty window."},
                     {"login", "Child: the client up to its login screen."},
                     {"rounds", "Runs of each figure.", "N", "7"},
                     {"start-only", "Measures the start-up figures only."},
                     {"lists", "Measures long lists only."},
                     {"tables", "Measures the frame work at the tables only."},
                     {"views", "Measures the scenes and popups only, or those named after the options."},
                     {"window", "Measures a real window, drawn as the client would draw it here; needs a display."}});
  parser.process(application);
  if (parser.isSet("empty")) return veska::bench::emptyWindow();
  if (parser.isSet("login")) {
    const QStringList folders = parser.positionalArguments();
    return veska::bench::clientToLogin(folders.value(0), folders.value(1), folders.value(2));
  }
  try {
    if (!inWindow) std::printf("1600 × 900, software renderer, %d rounds each\n", parser.value("rounds").toInt());
    veska::bench::Bench bench(parser.value("rounds").toInt(), parser.isSet("start-only"));
    if (inWindow) {
      bench.runWindow();
    } else if (parser.isSet("lists")) {
      bench.runLists();
    } else if (parser.isSet("tables")) {
      bench.runTables();
    } else if (parser.isSet("views")) {
      bench.runViews(parser.positionalArguments());
    } else {
      bench.run();
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "veska-bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
