/*
 * Calls the web client's request methods and compares what they send, log and cache with the text
 * expected. WebClient joins the fake platform, whose http member records requests and answers when
 * a test calls reply, to one shared callback that gathers the replies. One test swaps that
 * transport for CurlHttp and a local raw server to read the bytes as they travel. API is a
 * singleton, so the player, settings and game kind it reads are set before the call under test.
 */
#include "core/web/API.h"

#include <gmock/gmock.h>

#include "core/state/DataHelper.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "engine/platform/CurlHttp.h"
#include "support/FakePlatform.h"
#include "support/RawHttpServer.h"

namespace veska {
namespace {

using testing::HasSubstr;

// Collects the debug log for as long as it exists.
class LogRecorder {
 public:
  // Drops what an earlier recorder gathered. The handler is installed by now, since members are
  // initialised before this body runs.
  LogRecorder() { lines.clear(); }
  ~LogRecorder() { qInstallMessageHandler(previous); }

  std::string text() const { return lines.join('\n').toStdString(); }

 private:
  // Static because a message handler is a plain function pointer, so its lambda can capture
  // nothing. Two recorders alive at once would share this list.
  static inline QStringList lines;
  // Installing returns the handler that was replaced, which the destructor puts back.
  QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { lines << line; });
};

struct WebClient : testing::Test, Owner, FakePlatform {
  API& api = API::Instance();
  QStringList replies;
  onCallBackString keep = {this, [this](const QString& text) { replies << text; }};
};

TEST_F(WebClient, OnTheWireAPathKeepsItsDoubleSlashAndTheTokenMayBeEmpty) {
  // The second argument is the blank line that closes the headers, then "=", the body of a form
  // without fields.
  RawHttpServer server(RawHttpServer::response("500 Oops", "Lỗi"), "\r\n\r\n=");
  settings().webAddress = server.address();
  platform().http = std::make_shared<CurlHttp>();

  api.RequestTopChip(keep);
  finishTransfers(*platform().http);

  const std::string request = server.received.toStdString();
  EXPECT_THAT(request, testing::StartsWith("POST //api/v1/top/chip HTTP/1.1\r\n"));
  // libcurl drops a header given as "token:" with nothing after the colon. An empty value needs
  // its semicolon form to reach the wire.
  EXPECT_THAT(request, HasSubstr("\r\ntoken:\r\n"));
  EXPECT_THAT(request, HasSubstr(std::string("\r\napikey: ") + kClientKey + "\r\n"));
  EXPECT_THAT(request, HasSubstr("\r\nContent-Type: application/x-www-form-urlencoded\r\n"));
  // An error status does not swallow the body: the callback gets the text of the 500 reply.
  EXPECT_EQ(replies, QStringList{"Lỗi"});
}

TEST_F(WebClient, FormsEscapeInLowerCase) {
  // Text is escaped byte by byte as UTF-8, so ê becomes %c3%aa, with hex digits in lower case.
  // Numbers are written plainly, and a zero is still sent.
  EXPECT_EQ(Form({{"a b", "Lê\n\x7f"}, {"n", -5}, {"z", 0}}).encode(), "a%20b=L%c3%aa%0a%7f&n=-5&z=0");
  EXPECT_EQ(Form({{"k", R"(@&;:<>=?'/\!#%+$,{}|^[]"`)"}}).encode(),
            "k=%40%26%3b%3a%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%22%60");
  // These marks pass unescaped, and a field with an empty value keeps its name and equals sign.
  EXPECT_EQ(Form({{"k", "*()-._~"}, {"empty", ""}}).encode(), "k=*()-._~&empty=");
}

TEST_F(WebClient, RequestsThatFillInOrReorderFields) {
  myInfo().ID = "u1";
  myInfo().TOKEN = "t0k";
  myInfo().PHONE = "09";
  // Looks at the latest request, so it must follow directly on the call it checks.
  const auto expectSent = [&](const QString& address, const QString& body, bool withToken = true) {
    const SentRequest& sent = http.requests.back();
    EXPECT_EQ(sent.url, kWebAddress + address);
    EXPECT_EQ(sent.body, body.toUtf8());
    // The default "absent" tells a missing header from one that is present but empty.
    EXPECT_EQ(sent.headers.value("token", "absent"), withToken ? "t0k" : "absent") << address.toStdString();
  };

  api.RequestSignIn("lan", "pw", LoginType::GameAccount, keep);
  expectSent("/api/v1/users/login", "package_name=com.kavelum.r46&username=lan&pwd=pw", false);
  // The same name and password are passed as above, but a Facebook login leaves both out of the
  // body.
  api.RequestSignIn("lan", "pw", LoginType::Facebook, keep);
  expectSent("/api/v1/users/login", "package_name=com.kavelum.r46", false);
  api.RequestSignUp("lan", "pw", keep);
  expectSent("/api/v1/users/create", "username=lan&pwd=pw&device_id=" + platform().deviceId(), false);
  api.RequestInit(Gate::Kestra, keep);
  expectSent("/api/v1/game/initv2", "pkg=com.kavelum.r46&gate=Kestra", false);
  // The caller gives just the picture: the phone comes from myInfo(), and the empty fields are
  // sent too.
  api.RequestUpdateUserAvatar("a.png", keep);
  expectSent("/api/v1/users/update", "cmnd=&phone=09&email=&avatar=a.png");
  api.RequestBuyPigHammerByCard("gold_hammer", "viettel", "10000", "123", "456", keep);
  expectSent("/api/v1/payment/hammercard",
             "cardprice=10000&cardtype=viettel&code=123&serial=456&hammer_type=gold_hammer");
  api.RequestPaymentInAppAndroid("googleplay", "p1", "paid", keep);
  expectSent("/api/v1/payment/inapp", "store=googleplay&product_id=p1&package_id=com.kavelum.r46&purchase_token=paid");
  // Ten billion does not fit in 32 bits, so the sum must stay wide from the argument to the body.
  api.RequestChangeChip("hi", "mai", 10'000'000'000, keep);
  expectSent("/api/v1/transfer/transfer", "to_user_name=mai&money=10000000000&msg=hi");
  api.RequestVatPham_SoHuu(keep);
  expectSent("/api/v1/userassetsv2/getUserAsset", "user_id=u1");
  // The number goes into the path, which leaves a form without fields, encoded as "=".
  api.RequestTopWin(5, keep);
  expectSent("/api/v1/top/achievement/5", "=");
  api.BaseCallService_TinTuc("/news/1", {}, keep);
  expectSent("/news/1", "=");
}

TEST_F(WebClient, SecretsStayOutOfTheLog) {
  const LogRecorder log;
  myInfo().TOKEN = "SECRET";
  api.RequestSignIn("lan", "SECRET", LoginType::GameAccount, keep);
  api.RequestSignUp("lan", "SECRET", keep);
  api.RequestSignUpQuick("SECRET", keep);
  api.RequestUpdatePassword("SECRET", "SECRET", keep);
  api.RequestCardHisData(keep);
  api.RequestInbox(keep);
  api.RequestExchangeCard("viettel", 10'000, keep);
  api.RequestInitPass("SECRET", "SECRET", keep);
  // The secret comes back in the replies as well, so a logged body would give it away just as a
  // logged request would.
  for (const SentRequest& request : http.requests) http.reply(request.path, "SECRET");
  api.RequestShopCard("viettel", "10000", "SECRET", "SECRET", keep);
  http.reply("/payment/cardcharging2", "thanks");

  // Shows that the calls above were answered, so their replies did pass through the code that
  // logs.
  EXPECT_EQ(replies.size(), std::ssize(http.requests));
  // This reply is logged in full, which proves that the recorder hears the client. Without it, the
  // check below would pass on an empty log.
  EXPECT_THAT(log.text(), HasSubstr("/payment/cardcharging2\nthanks"));
  EXPECT_THAT(log.text(), Not(AnyOf(HasSubstr("SECRET"), HasSubstr(kClientKey))));
}

TEST_F(WebClient, BordersLieInTheFolderOfTheEdition) {
  // GameKind::All and Unlisted drop the last segment of the application id, so org.other.game
  // gives org.other, and an id without a dot gives an empty folder. TLDL keeps the whole id.
  for (const auto& [kind, running, folder] : {std::tuple{GameKind::All, "com.kavelum.r46", "com.kavelum"},
                                              {GameKind::TLDL, "com.kavelum.r46", "com.kavelum.r46"},
                                              {GameKind::Unlisted, "org.other.game", "org.other"},
                                              {GameKind::Unlisted, "dotless", ""}}) {
    gameHelper().gameKind = kind;
    settings().applicationId = running;
    EXPECT_EQ(API::GetAvatarBorderUrl("3"), QString("http://web.test//files/avatar_border//%1/3.png").arg(folder));
  }
}

TEST_F(WebClient, AFailedDownloadLeavesTheCachedBorder) {
  // Asks for the border, answers the request and reads back what the cache then holds. The calls
  // below build on one another: red is stored by the second and must survive the rest.
  const auto download = [&](const QByteArray& body, int status) {
    api.LoadBoderAvatar("3");
    http.reply("/files/avatar_border//com.kavelum/3.png", body, status);
    return DataHelper::GetBoderAvatar("3");
  };
  EXPECT_EQ(download("", 0).name(), "Icon/borderAvatar");
  EXPECT_EQ(download(pngFile(Qt::red), 200).image().pixelColor(0, 0), Qt::red);
  // The blue picture would decode, so it is the 404 alone that keeps it out. The next line is the
  // reverse case, a good status with a body that is no picture.
  EXPECT_EQ(download(pngFile(Qt::blue), 404).image().pixelColor(0, 0), Qt::red);
  EXPECT_EQ(download("<html>", 200).image().pixelColor(0, 0), Qt::red);
  // A picture is fetched without headers, so neither the token nor the client key goes with it.
  EXPECT_TRUE(http.requests.back().headers.empty());
}

}  // namespace
}  // namespace veska
