#include <QCommandLineParser>
#include <QGuiApplication>
#include <iostream>

#include "app/Client.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "engine/platform/EndRequests.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SpeakerAudio.h"

namespace veska {
namespace {

constexpr int kBadInvocation = 2;

// Fills settings() from the command line; false when there is nothing left to do.
bool readOptions(const QStringList& arguments) {
  const QCommandLineOption config("config", "The configuration file; see veska.example.ini.", "FILE");
  const QCommandLineOption edition("edition", "Runs as this edition.", "APPLICATION_ID");
  const QCommandLineOption dataDir("data-dir", "Keeps preferences and downloads here.", "DIR");
  const QCommandLineOption help({"h", "help"}, "Shows this help.");
  const QCommandLineOption version("version", "Shows the version.");
  QCommandLineParser parser;
  parser.setApplicationDescription("Veska: card rooms, dice, lottery and more.");
  parser.addOptions({config, edition, dataDir, help, version});

  if (!parser.parse(arguments)) throw SettingsError(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) throw SettingsError("Unexpected " + parser.positionalArguments()[0]);
  if (parser.isSet(help) || parser.isSet(version)) {
    std::cout << (parser.isSet(help) ? parser.helpText() : "Veska " + applicationVersion() + '\n').toStdString();
    return false;
  }
  if (!parser.isSet(config)) throw SettingsError("Missing --config FILE");

  settings() = Settings::load(parser.value(config));
  if (parser.isSet(edition)) settings().applicationId = parser.value(edition);
  if (parser.isSet(dataDir)) settings().dataFolder = parser.value(dataDir);
  return true;
}

int play() {
  prepareClient();
  platform() = desktopPlatform(settings());
  setAudio(std::make_unique<SpeakerAudio>());
  startClient();
  const int status = stage().run("Veska");
  stage().close();
  endRun();
  return status;
}

}  // namespace
}  // namespace veska

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName("Veska");
  try {
    // The options are read before a display is needed.
    const QCoreApplication console(argc, argv);
    if (!veska::readOptions(console.arguments())) return 0;
  } catch (const veska::SettingsError& error) {
    std::cerr << "veska: " << error.what() << '\n';
    return veska::kBadInvocation;
  }

  // Two clients on one folder would each rewrite the other's preferences, and the guest of one would be lost.
  const QString folder = veska::dataFolderOf(veska::settings());
  const veska::FolderLock lock(folder);
  if (lock.state() == veska::FolderLock::State::TakenByAnother) {
    std::cerr << "veska: another client is using the data folder " << folder.toStdString()
              << ". Start a second player with a folder of its own: --data-dir DIR\n";
    return veska::kBadInvocation;
  }
  // It plays all the same, and the login screen tells the player too.
  if (lock.state() == veska::FolderLock::State::CannotWrite) {
    std::cerr << "veska: nothing can be kept in the data folder " << folder.toStdString() << ": "
              << lock.problem().toStdString() << '\n';
  }

  qputenv("QSG_RENDER_LOOP", "basic");  // scenes are changed and drawn on one thread
  // The window is drawn as soon as a frame has changed it, not after a further five milliseconds:
  // frames are paced by the stage's own timer.
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  veska::RendererChoosing renderer(argc, argv);
  const QGuiApplication application(argc, argv);
  veska::endOnRequest([] { veska::stage().quit(); });  // a log-out, kill or Ctrl-C: it saves and unlocks the folder
  renderer.apply();
  return veska::play();
}
