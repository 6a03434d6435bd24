// One seat at a card table: who sits there, their chips and turn timer, what they say, and what they
// have just won or lost. A game's seat adds its cards. Who sits there is drawn by parts made when the
// seat is first taken, and the marks over the game's (result, gain or loss, speech) when first shown.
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
  void setLevel(const QString& level);

  bool isOwn() const { return ClientPos == 0; }
  bool isTaken() const { return seated.has_value(); }
  // These describe nobody while the seat is free.
  BaseUserInfo user() const { return seated.value_or(BaseUserInfo()); }
  int sfsId() const { return user().IdSFS; }
  const UserVariableRecord& variables() const { return userVariables; }
  // The VIP level that colours what the player says.
  virtual int vipLevel() const;

  // Runs the ring around the portrait from one share to another.
  Tween startTimer(double from, double to, Seconds duration);
  void stopTimer();
  // Binds a tap on the portrait.
  void onPortraitTap(const Handler<>& handler);

  // Adds to the balance and lets the amount float up.
  void ChangeMoney(Money amount);
  // Only lets the amount float up.
  void showMoneyChange(Money amount);
  // Shows a game's whole gain or loss until it is hidden.
  void setResult(Money amount);
  void hideResult();
  void clearMoneyChange();

  const AvatarView& avatar() const { return occupant->avatar; }
  Node speechBubble() const { return marks->bubble; }
  Picture emotion() const { return marks->emotion; }

  const int ClientPos;

 protected:
  void floatMoney(Money amount, Seconds riseTime, Seconds life);

  const Label& txtChip() const { return occupant->txtChip; }
  const Gauge& timer() const { return occupant->timer; }
  // The gain or loss, and where it rests before it floats up.
  const Label& moneyText() const { return marks->moneyText; }
  Point moneyTextRest() const { return marks->moneyTextRest; }

 private:
  struct Occupant {
    AvatarView avatar;
    Button portrait;
    Label txtDisName;
    Label txtChip;
    Label txtLevel;
    Picture LogoBang;
    Picture RingMarried;
    Gauge timer;
  };
  struct Marks {
    Label txtResult;
    Label moneyText;
    Point moneyTextRest;
    Node bubble;
    Picture emotion;
  };

  void showEmblems(const QString& logoUrl, const QString& ringId);

  // Made on first use, which the const ones may be.
  mutable LaterParts<Occupant> occupant{part("occupant"),
                                        [this] {
                                          return Occupant{part("avatar"),      part("info"),  part("name"),
                                                          part("chips"),       part("level"), part("clanLogo"),
                                                          part("weddingRing"), part("timer")};
                                        },
                                        [this](Occupant& made) {
                                          if (portraitTapped) made.portrait.onClick(*portraitTapped);
                                        }};
  mutable LaterParts<Marks> marks{part("marks"), [this] {
                                    const Label money = part("moneyChange");
                                    return Marks{part("result"), money, money.position(), part("bubble"),
                                                 part("emotion")};
                                  }};
  std::optional<Handler<>> portraitTapped;
  TaskHandle moneyTextLife;

  std::optional<BaseUserInfo> seated;
  UserVariableRecord userVariables;
};

// Null when nobody with that id sits at any of the seats.
BasePlayerView* findSeat(const std::vector<BasePlayerView*>& seats, int sfsId);

}  // namespace veska
