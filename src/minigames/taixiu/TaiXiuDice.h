// The three dice of the Tài xỉu room: they tumble over the table, settle, and go to rest on the plate.
#pragma once

#include "engine/Component.h"
#include "minigames/common/TXUtil.h"

namespace veska {

class TaiXiuDice : public Component {
 public:
  static constexpr Seconds kSlowRollTime = 2;

  explicit TaiXiuDice(Node root);

  // While the result is awaited; the faces do not change.
  void rollFast();
  void rollSlowly(const Dice& faces);

 private:
  struct Die {
    Picture picture;
    Point rollPoint;
    Point resultPoint;
  };

  void spin(const Die& die, Seconds duration);
  Task settle(Die die, int face);

  std::vector<Die> dice;
};

}  // namespace veska
