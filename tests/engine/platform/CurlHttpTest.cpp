#include "engine/platform/CurlHttp.h"

#include <gmock/gmock.h>

#include "support/RawHttpServer.h"

namespace veska {
namespace {

struct CurlHttpTest : testing::Test, Owner {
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
  EXPECT_EQ(server.received.split('\r').first(), "GET //files//nh%C3%A0%20to%21.png HTTP/1.1");
  EXPECT_FALSE(reply.ok());
  EXPECT_EQ(reply.body, "gone");
}

TEST_F(CurlHttpTest, ABrokenOrUnsafeTransferFailsWithNoBody) {
  const QByteArray whole = RawHttpServer::response("200 OK", "0123456789");
  RawHttpServer sound(whole), cut(whole.chopped(3));
  RawHttpServer toFile(RawHttpServer::response("302 Found\r\nLocation: file:///etc/passwd", ""));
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
  EXPECT_EQ(fetch({.url = first.address(), .headers = {{"token", "secret"}}}).status, 307);
  EXPECT_EQ(other.received, "");
  EXPECT_EQ(fetch({first.address()}).body, "moved");
}

TEST_F(CurlHttpTest, ACallbackMaySendAgainAndAnEndedOwnerHearsNothing) {
  RawHttpServer server(RawHttpServer::response("200 OK", "yes"));
  RawHttpServer silent("", "never");
  QByteArray second;
  const auto keep = [&](const HttpReply& reply) { second = reply.body; };
  http.send({server.address()}, {this, [&](const HttpReply&) { http.send({server.address()}, {this, keep}); }});
  http.send({server.address()}, {std::make_unique<Owner>().get(), [](const HttpReply&) { ADD_FAILURE(); }});
  finishTransfers(http);
  EXPECT_EQ(second, "yes");

  // Left in flight when the client quits.
  http.send({silent.address()}, {this, [](const HttpReply&) { ADD_FAILURE(); }});
  http.pump();
}

}  // namespace
}  // namespace veska
