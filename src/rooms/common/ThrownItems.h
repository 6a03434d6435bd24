// Items thrown from seat to seat. Only the thrower tells the server, when the item lands; the other
// clients replay the throw from that.
//
// Two things turn a throw back: belonging to the master clan, unless the thrower does too, and
// holding a protective item. A reflected throw travels as kind 6 alone, from the reflecting player.
#pragma once

#include "core/net/GamePacket.h"
#include "rooms/common/BasePlayerView.h"

namespace veska {

class ThrownItems : public Component {
 public:
  // Seat 0 is the own one.
  ThrownItems(Node root, const std::vector<BasePlayerView*>& seats);

  // The player's own throw.
  void throwAt(const BasePlayerView& target, int kind);
  void ResponseNemBoom(const GamePacket& packet);
  void stopDelayedThrows() { stopTasks(); }

 private:
  using Seat = BasePlayerView;

  const Seat& ownSeat() const { return *seats.front(); }
  bool CheckPhanDame(const Seat& thrower, const Seat& target) const;
  // The looks of the reflection, when the target turns the thrower's items back.
  std::optional<int> reflectionOf(const Seat& thrower, const Seat& target) const;

  void throwItem(const Seat& from, const Seat& to, int kind, bool send);
  void throwAndReflect(const Seat& from, const Seat& to, int kind, int visual, bool send);
  void reflect(const Seat& from, const Seat& to, int visual, bool send);
  Callback<> reportOnLanding(const Seat& from, const Seat& to, int kind, bool send);

  const std::vector<BasePlayerView*>& seats;
  QString IdBangChinhMinh;  // the player's own clan
  QString IdBangMaster;
};

}  // namespace veska
