// Accounts on the web side: sign-up, sign-in, guest play and the daily bonuses.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

// A name travels inside delimited records, so it must hold none of their separators.
bool isUsableName(const QString& name);

class SignIn : public Feature {
 public:
  explicit SignIn(StandIn& server);

  // Runs at every sign-in, before the balances are written: a feature adds its keys to the reply.
  void onSignIn(Callback<Account&, Json&> listener) { listeners.push_back(std::move(listener)); }

 private:
  void signUp(WebCall& call);
  void signIn(WebCall& call);
  void signInAsGuest(WebCall& call);
  void admit(WebCall& call, Account& account);
  Json payDailyBonuses(Account& account);
  QString today() const;

  std::vector<Callback<Account&, Json&>> listeners;
};

}  // namespace veska::standin
