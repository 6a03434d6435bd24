#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include "engine/platform/Bundle.h"
#include "engine/platform/CurlHttp.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "support/FullDisk.h"
#include "support/Peer.h"

namespace veska::standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StandInWeb : public testing::Test, public Owner {
 protected:
  void TearDown() override { EXPECT_THAT(server.controls.errors, IsEmpty()); }

  // The old reply is cleared first; otherwise finish() would return it at once instead of waiting
  // for the new one.
  void start(const HttpRequest& request) {
    reply.reset();
    http.send(request, {this, [this](const HttpReply& arrived) { reply = arrived; }});
  }
  HttpReply finish() {
    // Both ends run in this one thread, so the client has to be pumped while the server serves, or
    // neither would get on.
    serveUntil([this] { return http.pump(), reply.has_value(); });
    return *reply;
  }
  HttpReply get(const QString& path) { return start({settings.webAddress + path}), finish(); }
  // Key and token are read at the time of the call, so a test changes who is asking by assigning
  // settings.clientKey or token beforehand.
  void startPost(const QString& path, const QByteArray& form = "=") {
    start({settings.webAddress + "/api/v1" + path, form, {{"apikey", settings.clientKey}, {"token", token}}});
  }
  Json post(const QString& path, const QByteArray& form = "=") {
    startPost(path, form);
    // Parsing without exceptions: a body that is not JSON, such as an error page, gives a
    // discarded value, and the test can still look at the status.
    return Json::parse(finish().body.toStdString(), nullptr, false);
  }

  StandIn server;
  // Has to follow the server, whose configuration it is parsed from.
  Settings settings = Settings::parse(server.clientConfiguration());
  CurlHttp http;
  QString token;
  std::optional<HttpReply> reply;
};

TEST_F(StandInWeb, LetsInOnlyTheKeyAndTokensThatItGaveOut) {
  token = "guessed";
  post("/users/getavatarborder");
  EXPECT_EQ(reply->status, 401);

  token = post("/users/quicklogin", "device_id=phone")["token"]["key"].get<QString>();
  EXPECT_FALSE(post("/users/getavatarborder")["vip_avatar_border"].empty());
  post("/users/nothing");
  EXPECT_EQ(reply->status, 404);

  settings.clientKey = "wrong";
  post("/game/initv2");
  EXPECT_EQ(reply->status, 403);
  // The three refusals are listed in the order of the requests. Taking them out also lets TearDown
  // find the list empty.
  EXPECT_THAT(std::exchange(server.controls.errors, {}),
              ElementsAre("Wrong token for /users/getavatarborder", "Unknown path /users/nothing",
                          "Wrong client key for /game/initv2"));
}

// A client that uses the token of a sign-in whose reply was spoiled is refused, but is not at fault.
TEST_F(StandInWeb, RefusesWithoutBlameATokenThatASpoiledSignInHandedOut) {
  Damage& damage = server.controls.damage;
  damage.start(1, 1, {});
  // Damage can hit any part of the reply, so this repeats until the JSON still parses and its key
  // is a string other than k7q. The limit of 100 keeps a run without such a result from going on
  // for ever.
  for (int tries = 0; tries < 100 && token.isEmpty(); ++tries) {
    WebCall signIn{.path = "/users/login"};
    signIn.replyBytes(R"({"token": {"key": "k7q"}})", "application/json");
    damage.spoil(signIn);
    const Json reply = Json::parse(signIn.body.toStdString(), nullptr, false);
    const Json key = reply.contains("/token/key"_json_pointer) ? reply.at("/token/key"_json_pointer) : Json();
    if (key.is_string() && key != "k7q") token = key.get<QString>();
  }
  // Stopped before the real request, so that the 401 comes from the token and not from more
  // damage. That the client is not blamed is checked by TearDown, which expects no errors.
  damage.stop();
  ASSERT_FALSE(token.isEmpty());
  post("/users/getavatarborder");
  EXPECT_EQ(reply->status, 401);
}

TEST_F(StandInWeb, SignsUpAndPaysTheBonusesOnceADay) {
  // The escapes stand for characters that would otherwise split the form: %26 is &, %20 a space
  // and %3d =, so the password is m&t kh=u.
  const QByteArray form = "username=lan%c3%a1nh&pwd=m%26t%20kh%3du&device_id=phone";
  const QString id = post("/users/create", form)["id"];
  EXPECT_TRUE(server.world.find(id)->hasPassword("m&t kh=u"));
  EXPECT_EQ(post("/users/create", form)["code"], 601);
  // The name a#b$c is refused with the same code as one that is taken.
  EXPECT_EQ(post("/users/create", "username=a%23b%24c&pwd=secret")["code"], 601);
  EXPECT_EQ(post("/users/login", "username=lan%c3%a1nh&pwd=other")["code"], 401);
  // Missing credentials are answered like a wrong password.
  EXPECT_EQ(post("/users/login", "package_name=x")["code"], 401);

  Json first = post("/users/login", form);
  const Money bonuses = first["bonus"]["daily_vip"]["chip"].get<Money>();
  EXPECT_FALSE(first["bonus"].contains("revenue_assets_daily")) << "nothing on the estate earns";
  EXPECT_EQ(first["username"], "lanánh");
  EXPECT_EQ(first["items"]["chip"], kStartingChips + bonuses);
  EXPECT_EQ(post("/users/login", form)["items"]["chip"], kStartingChips + bonuses);
  // 25 hours are certain to reach the next day. The same-day login before it added nothing, so the
  // total is the start plus two bonuses.
  server.advance(25 * 3600);
  EXPECT_EQ(post("/users/login", form)["items"]["chip"], kStartingChips + 2 * bonuses);
}

TEST_F(StandInWeb, BindsGuestsAndSignUpsToTheirDevice) {
  for (const QByteArray name : {"first1", "second", "third3"})
    post("/users/create", "pwd=secret&device_id=phone&username=" + name);
  // Three accounts fit on one device. The fourth is refused with the name of the first, and its
  // password field stays empty.
  EXPECT_EQ(post("/users/create", "pwd=secret&device_id=phone&username=fourth"),
            Json({{"code", 602}, {"user_name", "first1"}, {"pass", ""}}));

  Json guest = post("/users/quicklogin", "device_id=phone");
  EXPECT_EQ(guest["items"]["chip"], kStartingChips);
  // The empty login tells the guest apart from the three accounts signed up on the same phone. The
  // device alone finds him again, and another device gets another guest.
  EXPECT_EQ(server.world.find(guest["id"])->login, "");
  EXPECT_EQ(post("/users/quicklogin", "device_id=phone")["id"], guest["id"]);
  EXPECT_NE(post("/users/quicklogin", "device_id=tablet")["id"], guest["id"]);
}

TEST_F(StandInWeb, ServesEveryFileThatItsRepliesName) {
  token = post("/users/quicklogin", "device_id=phone")["token"]["key"].get<QString>();
  Json init = post("/game/initv2");
  post("/event/noticeimage");
  // The notice reply is a bare path, not JSON, so its text is used as it came. The double slashes
  // in the paths below are part of what is requested, and the server has to cope with them.
  QStringList pictures = {'/' + reply->text(), "/files/thanbai/web/thanbai.png",
                          server.world.find(init["master"]["user_id"])->clanLogo};
  for (const Json& name : init["assets"]["avatar"])
    pictures << "/files/avatar/com.kavelum.Veska/" + name.get<QString>();
  for (const Json& item : init["avoid_item"])
    pictures << QString("/files//avoiditem/%1.png").arg(item["id"].get<int>());
  Json borders = post("/users/getavatarborder");
  for (const Json& border : borders["vip_avatar_border"])
    for (const char* folder : {"com.kavelum", "com.kavelum.r46"})
      pictures << QString("/files/avatar_border//%1/%2.png").arg(folder, border["id"].get<QString>());
  // Decoding the body catches an error page or an empty file, which a mere look at the path would
  // not.
  for (const QString& path : pictures) EXPECT_FALSE(QImage::fromData(get(path).body).isNull()) << path.toStdString();

  EXPECT_TRUE(get("/KavelumConfig.php").text().startsWith("HotLine\t"));
  const QByteArray bundleFile = get("//files/assetbundle/avoid_item/android/holdbundle").body;
  const auto bundle = Bundle::open(bundleFile);
  ASSERT_TRUE(bundle);
  // An item needs its effect in the bundle as well as its picture, under a name made from the same
  // id.
  for (const Json& item : init["avoid_item"])
    EXPECT_TRUE(bundle->entry(QString("%1_efect").arg(item["id"].get<int>())));
  // The bundle fuzzer starts from this real one.
  EXPECT_TRUE(replaceFile(VESKA_FUZZ_CORPUS "/bundle/standin-holdbundle", bundleFile));
}

TEST_F(StandInWeb, ATestCanStallPatchAndReplaceAReply) {
  Controls& controls = server.controls;
  controls.stall("/game/initv2");
  startPost("/game/initv2", "gate=Kestra");
  serveUntil([&] { return http.pump(), controls.traffic.stalledRequests == 1; });
  EXPECT_EQ(controls.requests("/game/initv2").at(0).form.at("gate"), "Kestra");

  // Set while the request is held, and it still takes effect on release. The patch is merged in:
  // the address changes and the port stays.
  controls.patch("/game/initv2", {{"sfs", {{"ip", "elsewhere"}}}});
  controls.release("/game/initv2");
  EXPECT_EQ(controls.traffic.stalledRequests, 0);
  EXPECT_EQ(Json::parse(finish().body.toStdString())["sfs"],
            Json({{"ip", "elsewhere"}, {"port", server.sockets.port()}}));

  controls.replace("/game/initv2", "<html>", 502);
  post("/game/initv2");
  EXPECT_EQ(std::pair(reply->status, reply->text()), std::pair(502, QString("<html>")));
  controls.restore("/game/initv2");
  // Restoring undoes the earlier patch along with the replacement, so the address is the server's
  // own again.
  EXPECT_EQ(post("/game/initv2")["sfs"]["ip"], "127.0.0.1");
}

TEST_F(StandInWeb, AStalledRequestMayOutliveItsClientOrTheServer) {
  for (const QString path : {"/probe", "/outside"}) {
    // This client is destroyed at the end of the round with its request unanswered. Waiting until
    // the server has recorded the request makes sure that there is one to be held.
    CurlHttp impatient;
    server.controls.stall(path);
    impatient.send({settings.webAddress + path}, {});
    serveUntil([&] { return impatient.pump(), !server.controls.requests(path).empty(); });
  }
  EXPECT_TRUE(get("/KavelumConfig.php").ok());
  // Qt deletes objects marked with deleteLater() when control returns to the event loop. Forcing
  // it here means that the release meets a connection that is really gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  server.controls.release("/probe");
  // Both clients have hung up: neither request is awaited any longer, though "/outside" is still held.
  EXPECT_EQ(server.controls.traffic.stalledRequests, 0);
}

// A file that cannot be opened reads as empty.
QByteArray contentOf(const QString& fileName) {
  QFile file(fileName);
  return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(StandInWorld, OutlastsARunWithoutItsSecrets) {
  const QTemporaryDir folder;
  const Options options{.worldFile = folder.filePath("world.json")};
  QString token;
  {
    StandIn server(options);
    Account& lan = server.world.addAccount("lananh", "hunter22");
    // More than 32 bits hold, so a narrower type on the way to the file or back would show.
    lan.chip = 9'000'000'000;
    lan.section("bank")["saved"] = 7;
    server.world.section("lottery")["draw"] = 68;
    // As a world saved before the card history was masked holds it.
    lan.section("payments")["cards"] = {{{"info", {{"code", "0012345678"}, {"serial", "10004783347"}}}}};
    // The server goes out of scope after this, and the second one reads what it left in the file.
    token = server.world.issueToken(lan);
  }
  EXPECT_FALSE(contentOf(options.worldFile).contains("hunter22"));
  EXPECT_FALSE(contentOf(options.worldFile).contains(token.toUtf8()));

  StandIn server(options);
  Account& lan = *server.world.findByLogin("lananh");
  // The file does not contain the password in plain text, yet the password is still recognised
  // after loading.
  EXPECT_TRUE(lan.hasPassword("hunter22"));
  EXPECT_EQ(lan.chip, 9'000'000'000);
  EXPECT_EQ(lan.section("bank")["saved"], 7);
  EXPECT_EQ(server.world.section("lottery")["draw"], 68);
  const Json card = lan.section("payments")["cards"][0]["info"];
  // The length is kept and the last three digits stay readable: ten digits become seven stars and
  // 678.
  EXPECT_EQ(card["code"], "*******678");
  EXPECT_EQ(card["serial"], "********347");
}

// A client keeps the key and the addresses that it was configured with, as it would a real service's, so a
// restart keeps them too; only a port that something else took in the meantime moves.
TEST(StandInWorld, AClientThatKnewItSignsInAgainAfterARestart) {
  const QTemporaryDir folder;
  const Options options{.worldFile = folder.filePath("world.json")};
  // Filled from the first server alone and not refreshed later, so the sign-ins below show whether
  // the old key and address still hold.
  Settings known;
  quint16 gamePort = 0;
  {
    const StandIn first(options);
    known = Settings::parse(first.clientConfiguration());
    gamePort = first.sockets.port();
  }
  // Builds a new client each time. Success takes both HTTP 200 and a status of 1 in the body, and
  // a body that does not parse as an object would not pass.
  const auto signsIn = [&] {
    const Owner owner;
    CurlHttp http;
    std::optional<HttpReply> reply;
    http.send({known.webAddress + "/api/v1/users/quicklogin", "device_id=phone", {{"apikey", known.clientKey}}},
              {&owner, [&](const HttpReply& arrived) { reply = arrived; }});
    serveUntil([&] { return http.pump(), reply.has_value(); });
    return reply->status == 200 && Json::parse(reply->body.toStdString(), nullptr, false).value("status", 0) == 1;
  };
  {
    StandIn server(options);
    EXPECT_EQ(server.sockets.port(), gamePort);
    EXPECT_TRUE(signsIn());
    EXPECT_THAT(server.controls.errors, IsEmpty());
  }
  // Takes the port after the second server's scope has ended, since listening on it would fail
  // before. The game port has to move, but the web address has not changed, so the sign-in still
  // works.
  QTcpServer squatter;
  ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, gamePort));
  StandIn server(options);
  EXPECT_NE(server.sockets.port(), gamePort);
  EXPECT_TRUE(signsIn());
}

TEST(StandInWorld, SetsEveryDamagedFileAside) {
  const QTemporaryDir folder;
  const QString fileName = folder.filePath("world.json");
  // The first text is cut off and does not parse. The second parses, but its chips are a string.
  // The second gets a suffix of its own, so it does not overwrite the first.
  const std::pair<QByteArray, QString> cases[] = {{R"({"accounts": [{"id": "1")", ".damaged"},
                                                  {R"({"accounts": [{"chip": "x"}], "sections": {}})", ".damaged-2"}};
  for (const auto& [content, suffix] : cases) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(content);
    file.close();
    World world(fileName, 1);
    // After setting the file aside the world starts afresh with its bots, and it can be saved
    // under the old name.
    EXPECT_FALSE(world.bots().empty());
    EXPECT_TRUE(world.save());
    EXPECT_EQ(contentOf(fileName + suffix), content);
  }
}

TEST(StandInWorld, AWorldThatDoesNotFitKeepsTheSavedOneSaysSoOnceAndIsSavedWhenItFits) {
  const QTemporaryDir folder;
  const QString fileName = folder.filePath("world.json");
  World world(fileName, 1);
  ASSERT_TRUE(world.save());
  const QByteArray saved = contentOf(fileName);

  testing::internal::CaptureStderr();
  {
    // The limit is exactly the size of the saved world, so adding one account is enough to make it
    // too large. It is lifted at the end of this scope.
    const FullDisk disk(saved.size());
    world.addAccount("lan", "secret1");
    EXPECT_FALSE(world.save());
    world.addAccount("mai", "secret2");
    EXPECT_FALSE(world.save());
  }
  // Compared inside EXPECT_TRUE, so a failure does not print two whole worlds.
  EXPECT_TRUE(contentOf(fileName) == saved);
  EXPECT_TRUE(world.save());
  const QStringList said = QString::fromStdString(testing::internal::GetCapturedStderr()).split('\n');

  // Mai was added while nothing could be saved, so finding her shows that the later save wrote the
  // current world.
  EXPECT_TRUE(World(fileName, 1).findByLogin("mai"));
  // Two saves failed but one complaint is expected, with the system's reason given once, and one
  // line when saving works again.
  EXPECT_EQ(said.filter("cannot be saved").size(), 1) << said.join('\n').toStdString();
  EXPECT_EQ(said.filter(std::strerror(EFBIG)).size(), 1) << said.join('\n').toStdString();
  EXPECT_EQ(said.filter("saved again").size(), 1) << said.join('\n').toStdString();
}

}  // namespace
}  // namespace veska::standin
