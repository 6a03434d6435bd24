#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>
#include <iostream>

#include "engine/platform/EndRequests.h"
#include "engine/platform/Files.h"
#include "engine/platform/FolderLock.h"
#include "standin/StandIn.h"

namespace veska::standin {
namespace {

constexpr int kTickMilliseconds = 50;
constexpr int kSaveMilliseconds = 3000;
// After a suspension the games go on where they were instead of racing to catch up.
constexpr Seconds kLongestTick = 1;

[[noreturn]] void fail(const QString& problem) { throw std::runtime_error(problem.toStdString()); }

// The range is checked before the cast, so port 70000 is refused instead of wrapping round to
// 4464.
template <class Number>
Number numberOption(const QCommandLineParser& parser, const QString& name, Number fallback) {
  if (!parser.isSet(name)) return fallback;
  const auto number = parseLong(parser.value(name));
  if (!number || !std::in_range<Number>(*number))
    fail(QString("--%1 must be a number from 0 to %2").arg(name).arg(std::numeric_limits<Number>::max()));
  return static_cast<Number>(*number);
}

// Uses parse, not process, so that a bad option goes through fail like other problems. It needs
// the application object, which holds the arguments. showHelp ends the program.
void parseArguments(QCommandLineParser& parser) {
  const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/veska/standin";
  parser.setApplicationDescription(
      "A local web service and game server for Veska.\n"
      "Once it listens it writes client.ini into its data folder: start the client with --config and that file.");
  parser.addOptions({{{"h", "help"}, "Shows this text."},
                     {"seed", "Makes bots, deals and draws repeatable.", "number"},
                     {"data-dir", "Holds world.json and client.ini. Default: " + dataFolder, "folder", dataFolder},
                     {"web-port", "Default: the last start's while it is free, else any free port.", "port"},
                     {"game-port", "Default: the last start's while it is free, else any free port.", "port"}});
  if (!parser.parse(QCoreApplication::arguments())) fail(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) fail("Unexpected argument " + parser.positionalArguments().first());
  if (parser.isSet("help")) parser.showHelp();
}

void writeFile(const QString& fileName, const QString& text) {
  const Written written = replaceFile(fileName, text.toUtf8());
  if (!written) fail("Cannot write " + fileName + ": " + written.problem);
}

void serveUntilStopped(StandIn& server) {
  QElapsedTimer stopwatch;
  stopwatch.start();
  QTimer ticker;
  // restart gives the milliseconds since the last tick, so a late tick is made up for by a longer
  // step, up to the limit: after a three-minute sleep the games move on by one second.
  ticker.callOnTimeout([&] { server.advance(std::min(stopwatch.restart() / 1000.0, kLongestTick)); });
  ticker.start(kTickMilliseconds);

  QTimer saver;
  saver.callOnTimeout([&] { server.world.save(); });  // which says so when the world cannot be saved
  saver.start(kSaveMilliseconds);
  QCoreApplication::exec();
}

void run() {
  QCommandLineParser parser;
  parseArguments(parser);
  const QDir folder(parser.value("data-dir"));
  const Options options{.seed = numberOption<unsigned>(parser, "seed", QRandomGenerator::system()->generate()),
                        .worldFile = folder.filePath("world.json"),
                        .webPort = numberOption<quint16>(parser, "web-port", 0),
                        .gamePort = numberOption<quint16>(parser, "game-port", 0)};

  // The lock comes before anything in the folder is touched; otherwise a second start would delete
  // the configuration of the one that is running. It is declared before the server, so it is
  // released only after the server is gone.
  const FolderLock lock(folder.path());
  if (lock.state() == FolderLock::State::TakenByAnother) fail("Another stand-in is using " + folder.path());
  if (lock.state() == FolderLock::State::CannotWrite) fail("Cannot write in " + folder.path() + ": " + lock.problem());

  // The file is there only while it is true, so a script can wait for it.
  const QString configuration = folder.filePath("client.ini");
  // Removes a file left behind by a run that ended without reaching the removal below.
  QFile::remove(configuration);
  StandIn server(options);
  server.controls.recording = false;
  // Written only once the server exists, since the configuration depends on it.
  writeFile(configuration, server.clientConfiguration());
  // Printing the seed lets a run with a random one be repeated with --seed. The flush shows the
  // line at once even when the output goes into a pipe.
  std::cout << "The stand-in listens at " << server.web.address().toStdString() << " with seed " << options.seed
            << ". Clients start with --config " << configuration.toStdString() << '\n'
            << std::flush;
  serveUntilStopped(server);
  QFile::remove(configuration);
}

}  // namespace
}  // namespace veska::standin

int main(int argc, char** argv) {
  // Must be set before the application object is made, because Qt picks its platform plugin then.
  qputenv("QT_QPA_PLATFORM", "offscreen");  // it paints pictures but opens no window
  QGuiApplication application(argc, argv);
  veska::endOnRequest(QCoreApplication::quit);
  // Catching here also lets the stack unwind, so the server and the folder lock are released
  // before the program ends.
  try {
    veska::standin::run();
  } catch (const std::exception& error) {
    std::cerr << "veska-standin: " << error.what() << '\n';
    return 1;
  }
}
