// Another player at the stand-in, without screens: it speaks the real protocol over a real socket.
#pragma once

#include <deque>

#include "protocol/Client.h"
#include "standin/StandIn.h"

namespace veska {

// Runs Qt's event loop until the condition holds. Throws if it never does.
void serveUntil(const std::function<bool()>& condition);

// Every call returns once the stand-in has handled it and all that it has sent so far has arrived.
class Peer : public Owner {
 public:
  using ParamObject = protocol::ParamObject;

  // Logs in to the zone with a new account of this name, or with a given account.
  Peer(standin::StandIn& server, const QString& name) : Peer(server, server.world.addAccount(name)) {}
  Peer(standin::StandIn& server, standin::Account& account);

  standin::Account& account;
  int id = 0;  // in the game server's session

  // To the lobby or game that the peer is in; to the zone when there is none.
  void send(const QString& command, const ParamObject& params = {});
  void sendToZone(const QString& command, const ParamObject& params = {});
  void say(const QString& text);
  // Sends, and takes the reply of the same name.
  ParamObject ask(const QString& command, const ParamObject& params = {});
  // Joins a card table and asks for its room information, which it returns.
  ParamObject sitAt(int tableNumber, const QString& password = "");

  // Removes the oldest unread packet of this name. `take` throws when there is none.
  std::optional<ParamObject> tryTake(const QString& command);
  ParamObject take(const QString& command);
  // Removes every unread packet and gives their names in order.
  QStringList takeNames();

  void sync();
  // Takes in what has arrived, without waiting.
  void pump();
  protocol::Client& client() { return connection; }

  // As of the last call.
  std::deque<protocol::event::ExtensionResponse> unread;
  std::vector<protocol::event::TextMessage> heard;
  // This peer's share of the stand-in's traffic counters.
  qint64 bytesSent = 0;
  qint64 bytesReceived = 0;

 private:
  int placeId() const;

  standin::StandIn& server;
  protocol::Client connection;
  bool synced = false;
};

}  // namespace veska
