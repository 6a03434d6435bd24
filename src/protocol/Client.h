// One connection to the game server: its login, the rooms it is in, and the events it yields.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "protocol/Events.h"
#include "protocol/Frame.h"
#include "protocol/LagMonitor.h"
#include "protocol/Transport.h"

namespace veska::protocol {

// It has no thread and no timer. Each frame the caller does:
//   client.poll(now);
//   while (auto event = client.nextEvent()) handle(*event);
// Requests are dropped unless the client is connected.
class Client {
 public:
  // Seconds to connect and have the handshake answered, after which the connection fails.
  static constexpr double kConnectTimeout = 15;

  Client(std::unique_ptr<Transport> transport, const QString& host, int port);
  ~Client() { disconnect(); }

  // Closes the connection; no event follows.
  void disconnect();
  bool isConnected() const { return phase == Phase::Connected; }

  // Takes in what has arrived and sends what is due. The time is in seconds, on any steady clock.
  void poll(double now);
  // Messages are read one by one as events are taken, so the rooms never run ahead of the event in hand.
  std::optional<Event> nextEvent();

  void login(const QString& zone, const QString& name, const QString& password);
  void logout();
  void sendExtension(const QString& command, const ParamObject& params, int roomId = kNoRoom);
  void sendPublicMessage(const QString& text, const ParamObject& params, int roomId);
  void sendPrivateMessage(const QString& text, const ParamObject& params, int recipientId);
  void ping();
  // Pings every interval until the logout. LagMeasured gives the average of the last sampleCount, at each answer and,
  // while a ping goes unanswered, at each interval with the wait so far as that ping's round trip.
  void enableLagMonitor(double interval, std::size_t sampleCount) { lag.start(now, interval, sampleCount); }

  // In the order of joining.
  const std::vector<Room>& joinedRooms() const { return rooms; }
  const Room* joinedRoom(int roomId) const;

 private:
  enum class Phase { Connecting, Handshaking, Connected, Closed };

  void send(const Message& message);
  void sendText(TextKind kind, const QString& text, const ParamObject& params, ParamObject address);
  bool readMessage();
  void fail(const QString& reason);
  void leaveZone();

  void handle(const Message& message);
  void onHandshake(const ParamObject& body);
  void onLogin(const ParamObject& body);
  void onLogout();
  void onExtension(const ParamObject& body);
  void onText(const ParamObject& body);
  void onPing();
  void onRoomJoined(const ParamObject& body);
  void onUserEntered(const ParamObject& body);
  void onUserLeft(int roomId, int userId);
  void onUserLost(int userId);
  void onUserVariables(const ParamObject& body);

  Room* findRoom(int roomId);
  void forgetRoom(int roomId);
  User findSender(const ParamObject& body) const;

  std::unique_ptr<Transport> transport;
  Phase phase = Phase::Connecting;
  FrameReader reader;
  std::optional<QString> streamEnd;  // why the transport closed; reported after the last message
  std::deque<Event> events;
  double now = 0;
  std::optional<double> connectingSince;
  LagMonitor lag;

  QString connectionToken;
  qsizetype compressAbove = kNeverCompress;
  qsizetype maxMessageSize = kMaxPayloadSize;
  std::optional<int> ownId;
  std::vector<Room> rooms;
};

}  // namespace veska::protocol
