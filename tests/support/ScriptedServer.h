// A game server in memory, for screen tests: it records what the client sends and says only what
// the test tells it to.
#pragma once

#include <QStringList>
#include <memory>
#include <ostream>
#include <vector>

#include "core/net/GamePacket.h"
#include "engine/Callback.h"
#include "protocol/Frame.h"
#include "protocol/Room.h"

namespace veska {

void PrintTo(const GamePacket& packet, std::ostream* out);

//   ScriptedServer server;
//   server.signIn();
//   server.join({.id = 40, .name = "table", .isGame = true, .users = {server.ownUser, lan}});
//   server.push(GamePacket("10").Put("ui", "…"), 40);
//   EXPECT_EQ(server.lastRequest().packet, GamePacket("13"));
// It becomes the run's transport, and answers the handshake, the login and the logout by itself.
// The real protocol client and session lie between it and the screen. What it says arrives on the next frame.
class ScriptedServer : public Owner {
 public:
  static constexpr int kZone = protocol::kNoRoom;
  static constexpr auto kConnectionToken = "connection-token";

  struct Request {
    GamePacket packet;
    int roomId = kZone;
    bool operator==(const Request&) const = default;
  };

  struct Text {
    protocol::TextKind kind;
    QString text;
    ParamObject params;
    int target;  // the room of a public message, the recipient of a private one
    bool operator==(const Text&) const = default;
  };

  ScriptedServer();

  // Connects the session and logs it in as ownUser, at once and without a login screen.
  void signIn();

  // Puts the client in a room. List ownUser among its users where the order matters; otherwise it comes last.
  void join(protocol::Room room);
  void userEnters(int roomId, const protocol::User& user);
  // With ownUser.id, takes the client out of the room.
  void userLeaves(int roomId, int userId);
  void setVariables(int userId, const ParamObject& variables);

  // A reply from the room that was joined last; from the zone before any join.
  void push(const GamePacket& packet) { push(packet, lastJoinedId); }
  void push(const GamePacket& packet, int roomId);
  void pushPublic(int roomId, int senderId, const QString& text, const ParamObject& params = {});
  void pushPrivate(const protocol::User& sender, const QString& text, const ParamObject& params = {});
  void pushModerator(const QString& text);
  void pushAdmin(const QString& text);
  void answerPing();
  void logOut();
  void pushMessage(const protocol::Message& message);
  void cutConnection();

  bool isConnected() const;
  QStringList commands() const;
  std::vector<Request> requestsOf(const QString& command) const;
  // Throws when nothing was sent.
  const Request& lastRequest() const { return requests.at(requests.size() - 1); }
  void forgetSent();

  protocol::User ownUser{.id = 1, .name = "me"};
  bool acceptsConnections = true;
  bool acceptsLogins = true;

  // What the client has sent, oldest first.
  QStringList addresses;  // "host:port" of each connection
  std::vector<ParamObject> logins;
  std::vector<Request> requests;
  std::vector<Text> texts;
  int pings = 0;
  int logouts = 0;

 private:
  class Connection;

  void receive(const protocol::Message& message);
  void answerLogin(const ParamObject& login);
  void pushText(protocol::TextKind kind, const QString& text, ParamObject body);

  Ref<Connection> connection;
  int lastJoinedId = kZone;
};

void PrintTo(const ScriptedServer::Request& request, std::ostream* out);

}  // namespace veska
