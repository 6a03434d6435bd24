/*
 * Runs CurlHttp against small servers on the local host. Requests are sent with an owner and a
 * callback, and nothing is reported until the client is pumped, either directly or by
 * finishTransfers. A failed transfer arrives as a reply with status 0 and no body, while an HTTP
 * error such as 404 keeps both. The time-out tests move the Clock forward instead of waiting, and
 * drive the client and the server by turns on one thread.
 */
#include "engine/platform/CurlHttp.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/RawHttpServer.h"

namespace veska {
namespace {

// The fixture is itself an Owner, so its tests can pass this as the owner of their callbacks.
struct CurlHttpTest : testing::Test, Owner {
  // Sends one request and pumps until it is done. The callback writes to a local variable, so the
  // transfer has to finish before this returns.
  HttpReply fetch(HttpRequest request) {
    std::vector<HttpReply> replies;
    http.send(std::move(request), {this, [&](const HttpReply& reply) { replies.push_back(reply); }});
    EXPECT_TRUE(replies.empty()) << "called back before the next frame";
    finishTransfers(http);
    EXPECT_EQ(replies.size(), 1u);
    return replies.at(0);
  }

  CurlHttp http;
};

TEST_F(CurlHttpTest, AnErrorPageArrivesWithItsBodyAndOddNamesAreEscaped) {
  RawHttpServer server(RawHttpServer::response("404 Not Found", "gone"));
  const HttpReply reply = fetch({server.address() + "/files//nhà to%21.png"});
  // The address already ends in a slash, hence the two in front, which are kept like the two in
  // the middle. The space and the UTF-8 bytes of "à" are escaped, but %21 is not escaped a second
  // time.
  EXPECT_EQ(server.received.split('\r').first(), "GET //files//nh%C3%A0%20to%21.png HTTP/1.1");
  EXPECT_FALSE(reply.ok());
  EXPECT_EQ(reply.body, "gone");
}

TEST_F(CurlHttpTest, ABrokenOrUnsafeTransferFailsWithNoBody) {
  const QByteArray whole = RawHttpServer::response("200 OK", "0123456789");
  // The cut server closes three bytes short of the reply it announced.
  RawHttpServer sound(whole), cut(whole.chopped(3));
  // The Location header travels in the status text, after a line break.
  RawHttpServer toFile(RawHttpServer::response("302 Found\r\nLocation: file:///etc/passwd", ""));
  // The last request has a line break in a header's value, which would otherwise reach the server
  // as a second header. The limit of 9 is one byte below the body's 10, and the check after the
  // loop shows that a limit of exactly 10 lets it through.
  for (const HttpRequest& request : std::vector<HttpRequest>{
           {.url = ""},
           {.url = "file:///etc/passwd"},
           {.url = toFile.address()},
           {.url = cut.address()},
           {.url = sound.address(), .maxReplySize = 9},
           {.url = sound.address(), .headers = {{"token", "a\r\nInjected: b"}}},
       }) {
    const HttpReply reply = fetch(request);
    EXPECT_EQ(reply.status, 0) << request.url.toStdString();
    EXPECT_EQ(reply.body, "");
  }
  EXPECT_EQ(fetch({.url = sound.address(), .maxReplySize = 10}).body, "0123456789");
}

TEST_F(CurlHttpTest, ADownloadFollowsARedirectButATokenDoesNot) {
  RawHttpServer other(RawHttpServer::response("200 OK", "moved"));
  RawHttpServer first(RawHttpServer::response("307 Elsewhere\r\nLocation: " + other.address().toUtf8(), ""));
  // With a header of its own the request stops at the redirect and reports 307, so the token never
  // reaches the other server. The same address without headers is followed.
  EXPECT_EQ(fetch({.url = first.address(), .headers = {{"token", "secret"}}}).status, 307);
  EXPECT_EQ(other.received, "");
  EXPECT_EQ(fetch({first.address()}).body, "moved");
}

TEST_F(CurlHttpTest, ACallbackMaySendAgainAndAnEndedOwnerHearsNothing) {
  RawHttpServer server(RawHttpServer::response("200 OK", "yes"));
  RawHttpServer silent("", "never");
  QByteArray second;
  const auto keep = [&](const HttpReply& reply) { second = reply.body; };
  // Sending from within a callback adds a transfer while the client is handling another, and
  // finishTransfers must wait for that one too.
  http.send({server.address()}, {this, [&](const HttpReply&) { http.send({server.address()}, {this, keep}); }});
  // This owner is destroyed at the end of the statement, before any reply can arrive, so its
  // callback must not run.
  http.send({server.address()}, {std::make_unique<Owner>().get(), [](const HttpReply&) { ADD_FAILURE(); }});
  finishTransfers(http);
  EXPECT_EQ(second, "yes");

  // Left in flight when the client quits.
  http.send({silent.address()}, {this, [](const HttpReply&) { ADD_FAILURE(); }});
  // One pump sets the transfer going, and the test then ends with it unfinished.
  http.pump();
}

// A listener whose queue of connections is full, so that a new one is never taken: a host that is off the network.
class FullListener {
 public:
  FullListener() {
    // Port 0 lets the system choose a free port, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(listener, 0);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    // Linux still queues one connection with a backlog of 0, so two are made to fill the queue.
    // The sockets do not block, or the constructor could hang on the one that is not taken.
    for (const int filler : fillers) {
      ::connect(filler, reinterpret_cast<sockaddr*>(&address), length);
    }
  }
  // The destructor closes the sockets, so a copy would close them twice.
  FullListener(const FullListener&) = delete;
  ~FullListener() {
    for (const int socket : fillers) ::close(socket);
    ::close(listener);
  }

  QString address() const { return QString("http://127.0.0.1:%1/").arg(port); }

 private:
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  std::array<int, 2> fillers{::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0),
                             ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
  int port = 0;
};

TEST(CurlHttpTimeOut, AHostThatNeverTakesTheConnectionFailsAsALostNetworkDoes) {
  FullListener unreachable;
  // A limit of 0.05 lets the connection fail quickly.
  CurlHttp http(0.05);
  Owner owner;
  std::optional<HttpReply> reply;
  http.send({unreachable.address()}, {&owner, [&](const HttpReply& received) { reply = received; }});
  finishTransfers(http);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 0);
  EXPECT_THAT(reply->error.toStdString(), testing::HasSubstr("Timeout"));
}

// Only the bytes that arrive count, not the time that passes between them.
TEST(CurlHttpTimeOut, AServerThatFallsSilentFailsButASlowReplyThatKeepsComingIsNotCut) {
  QTcpServer listener;
  listener.listen(QHostAddress::LocalHost);
  CurlHttp http;
  Owner owner;
  std::vector<HttpReply> replies;
  const auto fetch = [&] {
    http.send({QString("http://127.0.0.1:%1/").arg(listener.serverPort())},
              {&owner, [&](const HttpReply& reply) { replies.push_back(reply); }});
    // The client connects only while it is pumped, so pumping and listening take turns until the
    // connection is there.
    while (!listener.hasPendingConnections()) {
      http.pump();
      listener.waitForNewConnection(10);
    }
    QTcpSocket* socket = listener.nextPendingConnection();
    // Each byte goes out as it is written, without waiting for the one before to be acknowledged.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return socket;
  };
  const auto wait = [&](Seconds time) {
    // Moves the clock without real waiting; the pump then lets the client notice the time.
    Clock::advance(time, time);
    http.pump();
  };
  const auto write = [&](QTcpSocket* socket, const QByteArray& bytes) {
    socket->write(bytes);
    socket->waitForBytesWritten();
    // Several pumps give the client the chance to read the bytes before the clock moves on.
    for (int pumps = 0; pumps < 3; ++pumps) http.pump();
  };

  QTcpSocket* slow = fetch();
  write(slow, "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\n");
  for (const char byte : QByteArray("abc")) {
    // Each gap stays one second under the limit, but the three add up to 3 * (kStallTimeout - 1).
    // A limit on the whole transfer would cut the reply; one that starts again with each byte does
    // not.
    wait(kStallTimeout - 1);
    write(slow, QByteArray(1, byte));
  }
  finishTransfers(http);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].status, 200) << replies[0].error.toStdString();
  EXPECT_EQ(replies[0].body, "abc");

  // One that accepts and never answers, and one that stops in the middle of its reply.
  fetch();
  QTcpSocket* cut = fetch();
  write(cut, "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\na");
  // Stops one second short first, to show that neither transfer is given up early.
  wait(kStallTimeout - 1);
  EXPECT_EQ(http.inFlight(), 2);
  wait(1);
  // The pump inside wait has reached the limit, but the two failures are handed over only by the
  // next one.
  EXPECT_EQ(replies.size(), 1u) << "reported only after the frame's own time-outs";
  http.pump();
  ASSERT_EQ(replies.size(), 3u);
  for (const HttpReply& reply : {replies[1], replies[2]}) {
    EXPECT_EQ(reply.status, 0);
    // The "a" that did arrive is dropped, so half a reply cannot be taken for a whole one.
    EXPECT_EQ(reply.body, "");
    EXPECT_NE(reply.error, "");
  }
}

}  // namespace
}  // namespace veska
