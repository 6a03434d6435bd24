// The game side's sockets on loopback: frames, the handshake, the zone login and the system messages.
#pragma once

#include <list>
#include <memory>

#include "standin/frame/Account.h"

class QTcpServer;

namespace veska::standin {

class StandIn;

class GameServer {
 public:
  // Throws when the port is taken.
  GameServer(StandIn& server, quint16 port);
  ~GameServer();

  quint16 port() const;
  // Closes the account's socket without a word, as a failing network would.
  void cut(const Account& account);
  void cutAll();
  // Sends a reply that damage holds back (see Damage) without waiting for the next one.
  void releaseHeld();

 private:
  class Connection;

  void accept();

  StandIn& server;
  std::unique_ptr<QTcpServer> listener;
  std::list<Connection> connections;
};

}  // namespace veska::standin
