// Lends chips against the VIP level. Interest is charged once, on borrowing, and is repaid first.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class Loans : public Feature {
 public:
  explicit Loans(StandIn& server);

 private:
  enum class Entry { Borrowed = 1, PrincipalRepaid, InterestPaid };

  void describe(Command& command);
  void lend(Command& command);
  void takeRepayment(Command& command);
  void tellHistory(Command& command);
  void record(Account& account, Entry type, Money chips);
};

}  // namespace veska::standin
