/*
 * Tests the client's side of the protocol from handshake to loss of connection, mostly without a
 * network and with the clock passed in by hand. Messages for the client are encoded into a
 * scripted transport's buffer, one poll takes them in, and the resulting events are drained and
 * matched in order. What the client writes goes the other way, through a frame reader that turns
 * it back into messages. Since both directions use the real frame code, a fault there can show up
 * here too. The last test swaps the script for a local TCP server and Qt's event loop.
 */
#include "protocol/Client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include "support/ProtocolPrinters.h"

namespace veska::protocol {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::VariantWith;

constexpr int kOwnId = 7;
// Later tests lean on these values: "tk" goes into the login digest, while "ct" 500 and "ms" 200
// decide which messages are compressed or dropped.
const Message kHandshakeReply{MessageId::Handshake, ParamObject().Put("tk", "a").Put("ct", 500).Put("ms", 200)};

// Matches on the event's type alone; tests that care about a field use VariantWith with Field
// instead.
template <class T>
auto is() {
  return VariantWith<T>(testing::_);
}

// Polls once and then empties the queue, so an event left over from an earlier poll would show up
// in the result too.
std::vector<Event> pump(Client& client, double now = 0) {
  client.poll(now);
  std::vector<Event> events;
  while (auto event = client.nextEvent()) events.push_back(*event);
  return events;
}

struct FakeTransport : Transport {
  void connect(const QString&, int) override {}
  void send(const QByteArray& bytes) override { sent.feed(bytes); }
  void close() override { state = State::Closed; }
  // The exchange empties the buffer, so bytes are delivered once. State and bytes go out together,
  // which lets a test deliver last words along with a closed connection.
  Status poll() override { return {state, std::exchange(incoming, {}), "closed"}; }

  State state = State::Open;
  QByteArray incoming;
  FrameReader sent;
};

class ProtocolClient : public testing::Test {
 protected:
  // Appends, so several pushes before one pump reach the client as a single run of bytes.
  void push(const Message& message) { wire->incoming += encodeFrame(message); }

  std::vector<Event> receive(MessageId id, const ParamObject& body, double now = 0) {
    push({id, body});
    return pump(client, now);
  }

  std::vector<Message> takeSent() {
    std::vector<Message> messages;
    while (const auto message = wire->sent.next()) messages.push_back(*message);
    return messages;
  }

  // Both replies arrive in one poll, and no login call is needed for the second to count. The
  // final takeSent throws away the client's handshake, so tests see only what they cause
  // themselves.
  void logIn() {
    push(kHandshakeReply);
    receive(MessageId::Login, ParamObject().Put("id", kOwnId));
    takeSent();
  }

  void join(const Room& room) {
    receive(MessageId::RoomJoined, ParamObject().Put("r", room.encode()).Put("ul", room.encodeUsers()));
  }

  // Must stay declared before the client, whose initializer reads it. The client's unique_ptr owns
  // the transport; this pointer only looks in from outside.
  FakeTransport* wire = new FakeTransport;
  Client client{std::unique_ptr<Transport>(wire), "host", 9933};
  const User own{kOwnId, "own"};
  const User lan{3, "lan", ParamObject().Put("uid", "u3").Put("gender", 1)};
};

TEST_F(ProtocolClient, ShakesHandsThenLogsInWithADigest) {
  EXPECT_THAT(pump(client), IsEmpty());
  // Sent before the handshake is answered, this must leave no trace: the list below holds the
  // handshake alone.
  client.sendExtension("too early", {});
  EXPECT_THAT(takeSent(), ElementsAre(Message{MessageId::Handshake,
                                              ParamObject().Put("api", "1.7.0").Put("cl", "Veska").Put("bin", true)}));

  push(kHandshakeReply);
  EXPECT_THAT(pump(client), ElementsAre(is<event::Connected>()));
  client.login("Zone", "lan", "bc");
  // The digest covers the handshake's "tk" followed by the password: "a" + "bc" gives "abc". The
  // password itself does not go over the wire.
  const auto md5OfAbc = "900150983cd24fb0d6963f7d28e17f72";
  EXPECT_THAT(takeSent(), ElementsAre(Message{MessageId::Login,
                                              ParamObject().Put("zn", "Zone").Put("un", "lan").Put("pw", md5OfAbc)}));

  push(refusal(MessageId::Login, 3, {"lan"}));
  EXPECT_THAT(pump(client), ElementsAre(is<event::LoginRefused>()));
  // A login reply without an id is dropped but does not end the login: the complete reply after it
  // still succeeds.
  EXPECT_THAT(receive(MessageId::Login, {}), ElementsAre(is<event::MessageDropped>()));
  EXPECT_THAT(receive(MessageId::Login, ParamObject().Put("id", kOwnId)),
              ElementsAre(VariantWith<event::LoggedIn>(Field(&event::LoggedIn::userId, kOwnId))));
}

TEST_F(ProtocolClient, ARefusedHandshakeIsAFailureAndNotALoss) {
  push(refusal(MessageId::Handshake, 0, {}));
  EXPECT_THAT(pump(client), ElementsAre(is<event::ConnectFailed>()));
}

TEST_F(ProtocolClient, AConnectionOrAHandshakeThatNeverEndsFails) {
  for (const auto state : {Transport::State::Connecting, Transport::State::Open}) {
    auto* stuck = new FakeTransport;
    stuck->state = state;
    Client waiting(std::unique_ptr<Transport>(stuck), "host", 9933);
    // The first poll starts the clock. At 100 nothing has been waited for yet, just short of the
    // limit the client still waits, and at exactly 100 + kConnectTimeout it gives up, whether the
    // transport is still connecting or open with no handshake reply.
    EXPECT_THAT(pump(waiting, 100), IsEmpty());
    EXPECT_THAT(pump(waiting, 100 + Client::kConnectTimeout - 0.1), IsEmpty());
    EXPECT_THAT(pump(waiting, 100 + Client::kConnectTimeout), ElementsAre(is<event::ConnectFailed>()));
  }
}

TEST_F(ProtocolClient, FollowsTheUsersOfItsRooms) {
  logIn();
  const User minh{1, "minh"};
  join({.id = 1, .name = "chat", .users = {lan, own}});
  join({.id = 2, .name = "table", .isGame = true, .users = {own, lan}});
  receive(MessageId::UserEntered, ParamObject().Put("r", 2).Put("u", minh.encode()));
  // A null value deletes its variable, so "gender" goes, "partner" is added, and "uid", which is
  // not mentioned, stays.
  const ParamObject changes = ParamObject().Put("gender", Value()).Put("partner", "Mai");
  receive(MessageId::UserVariables, ParamObject().Put("u", lan.id).Put("vl", encodeVariables(changes)));
  const User changedLan{lan.id, "lan", ParamObject().Put("uid", "u3").Put("partner", "Mai")};
  // A changed user keeps their place in the list and a newcomer goes to the end.
  EXPECT_THAT(client.joinedRoom(2)->users, ElementsAre(own, changedLan, minh));

  const auto left = [](const char* room) {
    return VariantWith<event::UserLeft>(Field(&event::UserLeft::roomName, room));
  };
  // The message names no room, so the client reports one departure for each room that held the
  // user, here in the order joined.
  EXPECT_THAT(receive(MessageId::UserLost, ParamObject().Put("u", lan.id)), ElementsAre(left("chat"), left("table")));
  EXPECT_THAT(client.joinedRoom(2)->users, ElementsAre(own, minh));
  // When the user who leaves is the player, the whole room goes from the joined rooms, not just
  // one entry in its list.
  EXPECT_THAT(receive(MessageId::UserLeft, ParamObject().Put("r", 2).Put("u", kOwnId)), ElementsAre(left("table")));
  EXPECT_THAT(client.joinedRooms(), ElementsAre(Field(&Room::id, 1)));
  receive(MessageId::RoomRemoved, ParamObject().Put("r", 1));
  EXPECT_THAT(client.joinedRooms(), IsEmpty());
}

TEST_F(ProtocolClient, RoomsDoNotRunAheadOfTheEventInHand) {
  logIn();
  join({.id = 2, .name = "table", .users = {own, lan}});
  push(extensionResponse("10", {}, 2));
  push({MessageId::UserLost, ParamObject().Put("u", lan.id)});
  // Polls by hand because pump would drain both events. With the extension response just taken,
  // the user lost after it must still be in the room, so that a handler sees the rooms as they
  // stood at its own message.
  client.poll(0);
  EXPECT_THAT(*client.nextEvent(), is<event::ExtensionResponse>());
  EXPECT_THAT(client.joinedRoom(2)->users, ElementsAre(own, lan));
}

TEST_F(ProtocolClient, NamesTheSenderOfAMessage) {
  logIn();
  join({.id = 2, .name = "table", .users = {own, lan}});
  const User stranger{9, "stranger"};
  // The sender comes from the room's user list when only an id is given, from the "sd" entry when
  // one is sent, and is otherwise kNoUser with an empty name.
  const std::pair<ParamObject, User> cases[] = {
      {ParamObject().Put("t", std::uint8_t{0}).Put("r", 2).Put("u", lan.id), lan},
      {ParamObject().Put("t", std::uint8_t{1}).Put("u", 9).Put("sd", stranger.encode()), stranger},
      {ParamObject().Put("t", std::uint8_t{3}), {kNoUser, ""}},
  };
  for (const auto& [body, sender] : cases) {
    EXPECT_THAT(receive(MessageId::TextMessage, body),
                ElementsAre(VariantWith<event::TextMessage>(Field(&event::TextMessage::sender, sender))));
  }
}

TEST_F(ProtocolClient, AMalformedMessageIsDroppedButABrokenFrameEndsTheConnection) {
  logIn();
  // The three messages ahead of "heard" yield two drops between them, and none stops the reading.
  // After "junk" there is no telling where the next frame starts, so the connection ends and the
  // sound frame behind it goes unread.
  push({static_cast<MessageId>(1001), {}});
  push({MessageId::RoomJoined, ParamObject().Put("r", ParamArray().Add(1))});
  push({MessageId::Extension, ParamObject().Put("c", 10)});
  push(extensionResponse("heard", {}));
  wire->incoming += "junk";
  push(extensionResponse("never heard", {}));
  EXPECT_THAT(pump(client), ElementsAre(is<event::MessageDropped>(), is<event::MessageDropped>(),
                                        is<event::ExtensionResponse>(), is<event::ConnectionLost>()));
  EXPECT_EQ(wire->state, Transport::State::Closed);
  EXPECT_THAT(pump(client), IsEmpty());
}

TEST_F(ProtocolClient, AKickIsOneLossWithItsReason) {
  logIn();
  // The transport closes in the same poll that delivers the farewell. The message must be read
  // first, so that its reason wins over the transport's "closed", and the closing must not add a
  // second loss.
  wire->state = Transport::State::Closed;
  EXPECT_THAT(receive(MessageId::Disconnected, ParamObject().Put("dr", std::uint8_t{1})),
              ElementsAre(VariantWith<event::ConnectionLost>(Field(&event::ConnectionLost::reason, "kick"))));
}

TEST_F(ProtocolClient, KeepsToTheSizesOfTheHandshake) {
  logIn();
  // 300 characters exceed the limit of 200 but not the compression threshold of 500, so this one
  // is dropped. The 600 below pass the threshold, shrink to far less than 200 bytes and go out.
  client.sendExtension("too large", ParamObject().Put("text", QString(300, 'a')));
  client.sendExtension("compressed", ParamObject().Put("text", QString(600, 'a')));
  EXPECT_THAT(pump(client), ElementsAre(is<event::MessageDropped>()));
  EXPECT_EQ(takeSent().size(), 1U);
}

TEST_F(ProtocolClient, AveragesTheLatestRoundTripsUntilTheLogout) {
  logIn();
  client.enableLagMonitor(4, 2);
  pump(client, 3.9);
  EXPECT_THAT(takeSent(), IsEmpty());
  // An answer with no ping outstanding measures nothing.
  EXPECT_THAT(receive(MessageId::Ping, {}, 3.9), IsEmpty());

  // Round trips of 100, 300 and 700 ms, averaged over the latest two: 100, then (100 + 300) / 2 =
  // 200, then (300 + 700) / 2 = 500. In doubles 4.1 - 4 falls just short of 0.1, so the client has
  // to round: truncating would give 99.
  const std::tuple<double, double, int> pings[] = {{4, 4.1, 100}, {8, 8.3, 200}, {12, 12.7, 500}};
  for (const auto& [sentAt, answeredAt, average] : pings) {
    pump(client, sentAt);
    EXPECT_THAT(takeSent(), ElementsAre(Message{MessageId::Ping, {}}));
    EXPECT_THAT(receive(MessageId::Ping, {}, answeredAt),
                ElementsAre(VariantWith<event::LagMeasured>(Field(&event::LagMeasured::milliseconds, average))));
  }

  EXPECT_THAT(receive(MessageId::Logout, {}, 13), ElementsAre(is<event::LoggedOut>()));
  pump(client, 60);
  EXPECT_THAT(takeSent(), IsEmpty());
}

// A server that has fallen silent must not show as healthy until it wakes.
TEST_F(ProtocolClient, CountsTheWaitOfAnUnansweredPingAsLag) {
  logIn();
  client.enableLagMonitor(4, 2);
  pump(client, 4);
  receive(MessageId::Ping, {}, 4.1);
  pump(client, 8);
  takeSent();

  const auto lag = [](int milliseconds) {
    return ElementsAre(VariantWith<event::LagMeasured>(Field(&event::LagMeasured::milliseconds, milliseconds)));
  };
  // The ping sent at 8 has waited 4 s by now and counts as 4000 beside the earlier 100. Each later
  // figure replaces the one before: were 4000 kept, the next line would read (4000 + 8000) / 2.
  EXPECT_THAT(pump(client, 12), lag((100 + 4000) / 2));
  EXPECT_THAT(pump(client, 16), lag((100 + 8000) / 2));
  EXPECT_THAT(receive(MessageId::Ping, {}, 16.5), lag((100 + 8500) / 2));
  EXPECT_THAT(pump(client, 20), IsEmpty()) << "the answer ended the wait";
}

// Polls before it blocks, so an event already queued returns at once. Time stands still at 0, so
// the client's own timeout cannot end the wait; only an event does.
Event waitForEvent(Client& client) {
  for (;; QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents)) {
    client.poll(0);
    if (auto event = client.nextEvent()) return *event;
  }
}

TEST(TcpTransport, HandsOverTheLastBytesBeforeTheLossAndReportsARefusedConnection) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  const int port = server.serverPort();
  // The client's first message is known by its "api" key and gets the handshake reply. Whatever
  // comes next, here the logout, gets a farewell and the end of the connection; disconnectFromHost
  // still writes out pending bytes first.
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    QTcpSocket* peer = server.nextPendingConnection();
    QObject::connect(peer, &QTcpSocket::readyRead, [peer] {
      const bool isHandshake = peer->readAll().contains("api");
      peer->write(encodeFrame(isHandshake ? kHandshakeReply : extensionResponse("farewell", {})));
      if (!isHandshake) peer->disconnectFromHost();
    });
  });

  Client client(makeTcpTransport(), "127.0.0.1", port);
  ASSERT_THAT(waitForEvent(client), is<event::Connected>());
  client.logout();
  ASSERT_THAT(waitForEvent(client), is<event::ExtensionResponse>());
  EXPECT_THAT(waitForEvent(client), is<event::ConnectionLost>());

  server.close();
  // Nothing listens on the first port any more, and the second is beyond 65535, the highest there
  // is. Both must end in an event, not in an endless wait.
  for (const int badPort : {port, 70'000}) {
    Client refused(makeTcpTransport(), "127.0.0.1", badPort);
    EXPECT_THAT(waitForEvent(refused), is<event::ConnectFailed>());
  }
}

}  // namespace
}  // namespace veska::protocol
