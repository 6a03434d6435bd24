// Friendships and requests for them. Bots accept every request and answer private messages.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class Friends : public Feature {
 public:
  explicit Friends(StandIn& server);

  std::vector<Account*> of(Account& account) { return listed(account, "friends"); }
  void befriend(Account& first, Account& second);
  // Gives an account its first friends and requests, once.
  void introduceBots(Account& newcomer);

 private:
  void list(Command& command);
  void request(Command& command);
  void confirm(Command& command);
  void unfriend(Command& command);
  void answerWhisper(Player& sender, Player& recipient, const QString& text);

  std::vector<Account*> listed(Account& account, const char* list);
  void tell(const Account& account, const QString& command, const ParamObject& params = {});
};

}  // namespace veska::standin
