// Rings, proposals, marriages and divorces. Some bots are married, two court each newcomer, and all say yes.
// A proposal is one record; once accepted, it is both spouses' account.section("marriage").
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class Marriages : public Feature {
 public:
  explicit Marriages(StandIn& server);

  // Leaves a proposal with the beloved, free of charge, and returns it.
  Json propose(const Account& suitor, Account& beloved, const QString& ringId, const QString& message);
  // False when either has married meanwhile, or is no longer of the gender it names.
  bool wed(const Json& proposal);

 private:
  void marryBots();
  void sendSuitors(Account& newcomer);
  std::vector<Account*> candidatesOf(Account& suitor);

  void tellStatus(WebCall& call);
  void setGender(WebCall& call);
  void listRings(WebCall& call);
  void listFriends(WebCall& call);
  void takeProposal(WebCall& call);
  void listProposals(WebCall& call);
  void takeAnswer(WebCall& call);
  void divorce(WebCall& call);
};

}  // namespace veska::standin
