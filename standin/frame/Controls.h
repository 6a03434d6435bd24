// What a test can do to the stand-in, and what it can learn from it.
// A "name" is a web path ("/users/login", "/files/avatar/…") or a game command ("10").
#pragma once

#include <QStringList>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/Callback.h"
#include "engine/Clock.h"
#include "protocol/Message.h"
#include "protocol/ParamObject.h"
#include "standin/frame/Damage.h"
#include "standin/frame/WebCall.h"

namespace veska::standin {

struct Command;

struct SeenRequest {
  QString path;
  Form form;
  QString accountId;  // empty without a good token
};

struct SeenCommand {
  QString name;
  protocol::ParamObject params;
  int roomId;
  QString accountId;  // empty before the zone login
};

// Counters from which a harness can tell that nothing is in flight.
struct Traffic {
  qint64 gameBytesReceived = 0;
  qint64 gameBytesSent = 0;
  int openConnections = 0;
  int stalledRequests = 0;  // web requests only
};

class Controls {
 public:
  // Leaves what arrives under this name unhandled and unanswered until it is released.
  void stall(const QString& name) { stalled[name]; }
  void release(const QString& name);

  // Gives this reply in place of running the handler, until `restore`.
  void replace(const QString& path, const QByteArray& body, int status = 200) { bodies[path] = {body, status}; }
  void replace(const QString& command, const QString& replyName, const protocol::ParamObject& params) {
    packets[command] = {replyName, params};
  }
  // Merges these keys into the path's JSON reply, until `restore`. A null removes a key.
  void patch(const QString& path, const Json& changes) { patches[path].push_back(changes); }
  void restore(const QString& name);

  // Queues an outcome that a feature then takes in place of drawing one.
  void fix(const QString& what, const Json& outcome) { outcomes[what].push_back(outcome); }
  std::optional<Json> takeFixed(const QString& what);
  // The next deal: the first human's cards, then those of the players after that seat, then the top of the stock.
  // Whatever is left out is dealt at random.
  void fixDeal(const std::vector<std::vector<int>>& hands) { fix("deal", hands); }

  // Spoils one reply in N to one account; see Damage.
  Damage damage;

  Seconds pingDelay = 0;
  bool botsJoinTables = true;

  // The program keeps no records: they would grow for ever and hold passwords.
  bool recording = true;
  std::vector<SeenRequest> requests(const QString& path) const;
  std::vector<SeenCommand> commands(const QString& name) const;
  std::vector<SeenRequest> allRequests;
  std::vector<SeenCommand> allCommands;
  // Unknown paths and commands, wrong keys and tokens, broken frames. A test should end with none.
  QStringList errors;
  Traffic traffic;
  // How many game packets of a name have gone to an account, before any spoiling.
  int packetsSent(const QString& accountId, const QString& name) const;

  // For the two servers.
  void reportError(const QString& text);
  // Gives the number of a request held by `stall`, so that its client's hanging up can be told.
  std::optional<int> passRequest(const WebCall& call, Callback<> handle);
  // Its client no longer waits for it: it is no longer counted as in flight, though it is still handled on release.
  void abandonRequest(int held);
  void passCommand(const SeenCommand& command, Callback<> handle);
  void countSent(const QString& accountId, const protocol::Message& message);
  bool answerInstead(WebCall& call) const;
  bool answerInstead(Command& command) const;
  void applyPatch(WebCall& call) const;

 private:
  struct HeldRequest {
    int number;
    Callback<> handle;
    bool abandoned = false;
  };
  struct Held {
    std::vector<HeldRequest> requests;
    std::vector<Callback<>> commands;
  };

  std::map<QString, Held> stalled;
  int heldRequests = 0;
  std::map<QString, std::pair<QByteArray, int>> bodies;
  std::map<QString, std::pair<QString, protocol::ParamObject>> packets;
  std::map<QString, std::vector<Json>> patches;
  std::map<QString, std::deque<Json>> outcomes;
  std::map<std::pair<QString, QString>, int> sent;
};

}  // namespace veska::standin
