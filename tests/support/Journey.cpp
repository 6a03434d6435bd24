#include "support/Journey.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QRegularExpression>

#include "app/Client.h"
#include "core/net/GameTransportFactory.h"
#include "core/net/SFS.h"
#include "core/state/DataHelper.h"
#include "core/state/GameHelper.h"
#include "engine/platform/CurlHttp.h"

namespace veska {
namespace {

// Real time: the test's own clocks stand still while settle() loops.
constexpr int kLongestSettleMilliseconds = 30'000;

}  // namespace

class Journey::CountingTransport : public protocol::Transport {
 public:
  explicit CountingTransport(Journey& journey) : journey(journey) { journey.connection = this; }
  ~CountingTransport() override {
    // A successor may already have registered itself, and its pointer must stay.
    if (journey.connection == this) journey.connection = nullptr;
  }

  void connect(const QString& host, int port) override { tcp->connect(host, port); }
  void close() override {
    tcp->close();
    // Set at once, or isQuiet() would go by the last polled state until another poll came.
    state = State::Closed;
  }
  void send(const QByteArray& bytes) override {
    journey.clientBytes.sent += bytes.size();
    tcp->send(bytes);
  }
  Status poll() override {
    const Status status = tcp->poll();
    // Counted when a poll hands the bytes over, so bytes that still wait in the socket count as in
    // flight.
    journey.clientBytes.received += status.received.size();
    state = status.state;
    return status;
  }

  // Not Closed, so that isQuiet() holds the frame back from construction until the connection is
  // settled.
  State state = State::Connecting;

 private:
  Journey& journey;
  const std::unique_ptr<Transport> tcp = protocol::makeTcpTransport();
};

Journey::Journey() { player.name = "Minh Anh"; }

Journey::~Journey() {
  EXPECT_THAT(controls.errors, testing::IsEmpty()) << "The stand-in was sent something that it does not know.";
  // Closes the client while the members that its transport refers to still live, and before the
  // search, so that what it logs or writes on closing is searched too.
  finishRun();
  expectNoSecretLeft();
}

QStringList Journey::secretsSoFar() const {
  QStringList known = typedSecrets;
  known << kPassword << server.web.clientKey;
  for (const standin::Account& account : server.world.accounts) known << server.world.tokensOf(account);
  // Shorter ones, like a table's four digits, turn up in ordinary numbers.
  constexpr int kShortestTelling = 5;
  // This also drops empty texts, which every line would contain.
  known.removeIf([](const QString& secret) { return secret.size() < kShortestTelling; });
  known.removeDuplicates();
  return known;
}

void Journey::expectNoSecretLeft() const {
  // Known by its shape, as secretsSoFar() does not list these tokens.
  static const QRegularExpression purchaseToken(R"(sandbox\.[0-9a-f]{32})");
  const QStringList secrets = secretsSoFar();
  const auto check = [&](const QString& where, const QString& text) {
    for (const QString& secret : secrets)
      EXPECT_FALSE(text.contains(secret)) << where.toStdString() << " holds a secret: " << text.left(300).toStdString();
    EXPECT_FALSE(purchaseToken.match(text).hasMatch()) << where.toStdString() << " holds a purchase token";
  };
  for (const QString& line : log()) {
    // The stand-in shares the test's log.
    if (!line.startsWith("Stand-in")) check("The log", line);
  }
  QDirIterator files(dataFolder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    if (file.open(QIODevice::ReadOnly)) check(file.fileName(), QString::fromUtf8(file.readAll()));
  }
}

void Journey::launch() {
  if (std::exchange(launched, true)) {
    finishRun();
    beginRun();
    settle();
  }
  settings() = Settings::parse(server.clientConfiguration());
  if (!edition.isEmpty()) settings().applicationId = edition;
  // The HTTP and preferences objects are new at each launch, while the secrets, the folders and
  // the preferences file stay, as for a player who restarts the client.
  platform() = {.http = std::make_shared<CurlHttp>(),
                .preferences = std::make_shared<Preferences>(dataFolder.filePath("preferences.json")),
                .secrets = secrets,
                .links = links,
                .dataFolder = dataFolder.path(),
                .cacheFolder = cacheFolder.path()};
  FakeAudio::install();
  perRun<GameTransportFactory>().make = [this] { return std::make_unique<CountingTransport>(*this); };

  startClient();
  waitForScene("LoginScene");
}

void Journey::signIn(const QString& login, const QString& password) {
  type("signIn/name", login);
  type("signIn/password", password);
  tap("signIn/submit");
}

void Journey::waitForTheWorldBacklog() {
  const auto shown = [this] {
    if (!sees("worldLines")) return false;
    // Scrolled on every try, as a list makes only the rows in view and its oldest line cannot be
    // found otherwise.
    List(look("worldLines")).scrollToStart();
    return seesText("Chào cả nhà");
  };
  ASSERT_TRUE(eventually(shown)) << "the world chat's backlog never came";
}

void Journey::reachHome() {
  launch();
  constexpr int kPastEveryReminder = 3;
  platform().preferences->setInteger("rating", kPastEveryReminder);
  dataHelper().FIST_NEW = kPastEveryReminder;
  // A client that has signed in before does so again by itself once its configuration has come; the form is
  // filled in only where it has not, or where that sign-in has failed.
  if (GameHelper::savedLoginType() != LoginType::NonLoginYet) {
    const auto atLogin = [] { return stage().sceneName() == "LoginScene"; };
    // Two waits: up to 10 seconds for the automatic sign-in to begin, then up to 90 for it to end.
    // One that never begins is no failure, as the form below takes over.
    if (eventually([&] { return !atLogin() || sees("loading"); }, 10)) {
      EXPECT_TRUE(eventually([&] { return !atLogin() || !sees("loading"); }, 90)) << "the sign-in never ended";
    }
  }
  if (stage().sceneName() == "LoginScene" && !sees("loading")) signIn(player.login, kPassword);
  waitForScene("HomeSceneV2");
  dismissNotices();
}

void Journey::dismissNotices() {
  // Front to back.
  const QStringList closers{"alerts/alert/close", "alerts/alert/ok",  "firstPurchase/close",
                            "promotion/close",    "alert/message/ok", "welcome/ok"};
  // The order matters because tap() throws when something in front takes the press. One closer may
  // be needed several times, for notices that follow each other.
  for (const QString& closer : closers) {
    while (sees(closer)) tap(closer);
  }
}

void Journey::logOutAndSignInAgain(const QString& login, const QString& password) {
  tap("openSettings");
  tap("logOut");
  waitForScene("LoginScene");
  signIn(login, password);
  waitForScene("HomeSceneV2");
  dismissNotices();
}

void Journey::tapInMenu(const QString& entry) {
  tap("expand");
  tap("menu/" + entry);
}

void Journey::sitDown(const QString& tile, const QString& scene) {
  tap(tile);
  waitForScene("WaitingRoom");
  tap("quickJoin");
  waitForScene(scene);
}

void Journey::frame() {
  settle();
  // Asked for before SceneTest::frame(), which counts the frame and so moves on to the next
  // length. Both sides thus advance equally.
  server.advance(nextFrameLength());
  SceneTest::frame();
  settle();
}

void Journey::settle() {
  const QDeadlineTimer deadline(kLongestSettleMilliseconds);
  // Once at least, so that the stand-in hears of a client that gave up a held request.
  QCoreApplication::processEvents();
  while (!isQuiet()) {
    if (deadline.hasExpired()) throw std::runtime_error("The client and the stand-in never fell quiet.");
    QCoreApplication::processEvents();
    if (platform().http) platform().http->pump();
    if (connection) SFS::Instance().ProcessEvents();
    for (Peer& peer : peers) peer.pump();
  }
}

bool Journey::isQuiet() {
  using State = protocol::Transport::State;
  const State state = connection ? connection->state : State::Closed;
  const standin::Traffic& traffic = controls.traffic;
  if (platform().http && platform().http->inFlight() > traffic.stalledRequests) return false;
  if (state == State::Connecting) return false;

  const int clientConnections = traffic.openConnections - static_cast<int>(peers.size());
  if (state == State::Open) return clientConnections == 1 && clientBytes == clientBytesAtServer();
  if (clientConnections > 0) return false;

  // Whatever was on its way when the connection closed never arrives.
  for (Peer& peer : peers) peer.sync();
  // The peers are synced first, as their bytes under way would be taken for the client's. Then the
  // lost bytes are written off: if the client sent 500 and 480 arrived, its count becomes 480, and
  // the next connection starts from equal numbers.
  clientBytes = clientBytesAtServer();
  return true;
}

Journey::Bytes Journey::clientBytesAtServer() const {
  Bytes bytes{.sent = controls.traffic.gameBytesReceived, .received = controls.traffic.gameBytesSent};
  for (const Peer& peer : peers) {
    bytes.sent -= peer.bytesSent;
    bytes.received -= peer.bytesReceived;
  }
  return bytes;
}

}  // namespace veska
