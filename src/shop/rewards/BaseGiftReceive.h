// A claimed reward on its way from its row to the chip counter.
#pragma once

#include "core/ui/HostScreen.h"

namespace veska {

class BaseGiftReceive : public Component {
 public:
  explicit BaseGiftReceive(Node root) : Component(root) {}

  void Init(Money gold, int circle, const Node& row) {
    constexpr Seconds kFlightTime = 0.6;
    const HostScreen* host = HostScreen::current();
    if (!host) return;
    rest.stop();  // of an earlier gift
    txtGold.setNumber(gold);
    txtCircle.setNumber(circle);
    root.show();
    root.setWorldPosition(row.worldPosition());
    // It runs along its row to below the counter and then up to it, clear of the popup's title. It rests
    // on the counter as long as it flew, and the counter shows the new balance once it has gone.
    const Point counter = host->chipLabel().worldPosition();
    animate(root).flyTo({counter.x(), row.worldPosition().y()}, kFlightTime / 2).then([this, counter] {
      animate(root).flyTo(counter, kFlightTime / 2).then([this] {
        rest = after(kFlightTime, [this] {
          root.hide();
          if (HostScreen* screen = HostScreen::current()) screen->UpdateInfoUser();
        });
      });
    });
  }

 private:
  Label txtGold = part("giftChips");
  Label txtCircle = part("giftTurns");
  TaskHandle rest;
};

}  // namespace veska
