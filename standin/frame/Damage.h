// Spoils one reply in N, by chance but the same way for the same seed, so that a test sees how the
// client stands a faulty server: a key dropped, a wrong type, an extreme number, a cut list or
// record, empty text, an error page, a reply doubled or one that comes after the next.
// What befalls a reply depends on the seed, its path or command and how many went before it by the same name,
// not on the order in which replies of different names happen to come: web requests sent at once race.
// Only what goes to one account is spoiled (and the web replies that need no token), so the
// test's other players read sound replies.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "protocol/Message.h"
#include "standin/frame/WebCall.h"

namespace veska::standin {

class Damage {
 public:
  enum class Kind { DropKey, WrongType, ExtremeNumber, CutList, EmptyText, ErrorPage, Doubled, OutOfOrder };

  void start(unsigned seed, int oneIn, const QString& accountId);
  void stop() { oneIn = 0; }
  // While paused, nothing is spoiled and the draw stands still.
  bool paused = false;
  bool active() const { return oneIn > 0 && !paused; }

  // Whether the call's reply is to be spoiled, and if so spoils it. OutOfOrder asks the caller to hold the reply
  // back until the next one has gone; Doubled, to send it twice.
  std::optional<Kind> spoil(WebCall& call);
  // What goes out in place of one message to this account: none (held back), one, two or three.
  std::vector<protocol::Message> spoil(const QString& accountId, const protocol::Message& message);
  // The message held back for the account, which is then no longer held.
  std::optional<protocol::Message> takeHeld(const QString& accountId);

  // Whether a web path could be one that a spoiled reply named: one that ends in a number, in nothing, or in a text
  // that the damage wrote, or one with which such a text ends. A client that asks for it has only followed the reply.
  bool mayHaveNamed(const QString& path) const;
  // Whether the damage wrote this very text into a reply, such as a token in place of the one a sign-in gave.
  bool wrote(const QString& text) const { return writtenTexts.contains(text); }

  // What was spoiled, for a test's report.
  int considered = 0;
  int spoiled = 0;
  std::optional<Kind> last;
  bool lastOnWeb = false;

 private:
  // Draws for the reply named so, and whether it is to be spoiled.
  bool chosen(const QString& name);
  Kind pick(std::initializer_list<Kind> kinds);
  void spoilJson(Json& reply, Kind kind);
  void spoilParams(protocol::ParamObject& params, Kind kind);

  unsigned seed = 0;
  std::map<QString, int> drawsByName;
  std::mt19937 random;
  int oneIn = 0;
  QString target;
  std::optional<protocol::Message> held;
  QStringList writtenTexts;
};

QString kindName(Damage::Kind kind);

}  // namespace veska::standin
