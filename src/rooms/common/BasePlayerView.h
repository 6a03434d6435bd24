// One seat at a card table: who sits there, their chips and turn timer, what they say, and what they
// have just won or lost. A game's seat adds its cards.
#pragma once

#include "core/net/Messages.h"
#include "core/ui/AvatarView.h"
#include "engine/Component.h"
#include "rooms/common/BaseUserInfo.h"

namespace veska {

class BasePlayerView : public Component {
 public:
  // Position 0 is the player's own seat; the others follow in the server's order.
  BasePlayerView(Node root, int position);

  virtual void ShowPlayer(const BaseUserInfo& user, const UserVariableRecord& variables);
  // Frees the seat.
  virtual void HidePlayer();
  // Shows a balance, never below 0. The own seat also stores it as the player's.
  virtual void UpdateChip(Money chip);
  void setLevel(int level);

  bool isOwn() const { return ClientPos == 0; }
  bool isTaken() const { return seated.has_value(); }
  // These describe nobody while the seat is free.
  BaseUserInfo user() const { return seated.value_or(BaseUserInfo()); }
  int sfsId() const { return user().IdSFS; }
  const UserVariableRecord& variables() const { return userVariables; }
  int vipLevel() const;

  // Runs the ring around the portrait from one share to another.
  Tween startTimer(double from, double to, Seconds duration);
  void stopTimer();

  // Adds to the balance and lets the amount float up.
  void ChangeMoney(Money amount);
  // Only lets the amount float up.
  void showMoneyChange(Money amount);
  // Shows a game's whole gain or loss until it is hidden.
  void setResult(Money amount);
  void hideResult() { txtResult.hide(); }
  void clearMoneyChange();

  const int ClientPos;
  const AvatarView avatar = part("avatar");

 protected:
  void floatMoney(Money amount, Seconds riseTime, Seconds life);

  Label txtChip = part("chips");
  Gauge timer = part("timer");

 private:
  void showEmblems(const QString& logoUrl, const QString& ringId);

  Label txtDisName = part("name");
  Label txtLevel = part("level");
  Picture LogoBang = part("clanLogo");
  Picture RingMarried = part("weddingRing");
  Label txtResult = part("result");
  Label moneyText = part("moneyChange");
  const Point moneyTextRest = moneyText.position();
  TaskHandle moneyTextLife;

  std::optional<BaseUserInfo> seated;
  UserVariableRecord userVariables;
};

// Null when nobody with that id sits at any of the seats.
BasePlayerView* findSeat(const std::vector<BasePlayerView*>& seats, int sfsId);

}  // namespace veska
