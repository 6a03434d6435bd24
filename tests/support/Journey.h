// A whole story: the real client against the stand-in, over real sockets on loopback. Both clocks
// hold while bytes are in flight, so a journey runs as fast as it can and the same way every time.
#pragma once

#include <QTemporaryDir>

#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "standin/StandIn.h"
#include "support/FakeAudio.h"
#include "support/FakePlatform.h"
#include "support/Peer.h"
#include "support/SceneTest.h"

namespace veska {

class Journey : public SceneTest {
 protected:
  static constexpr auto kPassword = "matkhau1";

  Journey();
  ~Journey() override;

  // Starts the client, or quits it and starts it again, and runs it up to the login screen.
  void launch();
  // From the login screen.
  void signIn(const QString& login, const QString& password);
  // Signs `player` in and reaches a home screen on which no notice or offer is in the way.
  // Change the account before this call.
  void reachHome();
  // Closes whatever a visit of the home screen has opened.
  void dismissNotices();
  // From the home screen: logs out through the settings, then signs this account in up to a clear home screen.
  void logOutAndSignInAgain(const QString& login, const QString& password = kPassword);
  // Taps an entry of the home screen's fold-out menu.
  void tapInMenu(const QString& entry);
  // Waits for an alert that says `text`, and closes it.
  void acknowledge(const QString& text) { waitForText(text), tap("alerts/alert/ok"); }
  void tapWhenShown(const QString& path) { waitFor(path), tap(path); }
  // The world chat's backlog has come: its oldest line shows with the list scrolled to its start.
  void waitForTheWorldBacklog();
  // From home: enters a card game by its tile, then a table by quick join.
  void sitDown(const QString& tile, const QString& scene);

  // Another player, who lasts as long as the test.
  Peer& addPeer(const QString& name) { return peers.emplace_back(server, name); }
  Peer& addPeer(standin::Account& account) { return peers.emplace_back(server, account); }

  void frame() override;
  // Every password, token and key that the journey has seen, which the log and the data folder must not hold.
  QStringList secretsSoFar() const;
  void expectNoSecretLeft() const;
  FakeAudio& sounds() const { return static_cast<FakeAudio&>(audio()); }

  // Its calendar starts at one moment whenever the journey runs, so that a journey plays the same way at any hour.
  standin::StandIn server{{.startsAt = QDateTime(QDate(2026, 5, 20), QTime(10, 0))}};
  standin::Controls& controls = server.controls;
  standin::Account& player = server.world.addAccount("nguoichoi", kPassword);
  // The edition that launch() starts; empty for the one with all games.
  QString edition;
  const std::shared_ptr<FakeLinks> links = std::make_shared<FakeLinks>();

 private:
  class CountingTransport;

  struct Bytes {
    qint64 sent = 0;
    qint64 received = 0;
    bool operator==(const Bytes&) const = default;
  };

  // Serves the sockets, without a frame, until nothing is in flight.
  void settle();
  bool isQuiet();
  Bytes clientBytesAtServer() const;

  QTemporaryDir dataFolder;
  QTemporaryDir cacheFolder;  // its own, so that no journey meets pictures that another stored
  const std::shared_ptr<Secrets> secrets = std::make_shared<Secrets>();
  std::deque<Peer> peers;
  CountingTransport* connection = nullptr;
  Bytes clientBytes;
  bool launched = false;
};

}  // namespace veska
