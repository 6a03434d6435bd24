// One thumbnail of the events popup, which grows while it is the chosen one.
#pragma once

#include "engine/Component.h"

namespace veska {

class ItemEventThumbView : public Component {
 public:
  ItemEventThumbView(Node root, const QString& UrlSpr, Callback<> click) : Component(root) {
    Button(root).onClick(std::move(click));
    Picture(part("picture")).load(UrlSpr);
  }

  void SetSelected(bool selected) {
    motion.stop();
    const auto grow = [this](double share) { root.set("growth", share); };
    motion = animate(root)
                 .value(root.get("growth").toDouble(), selected ? 1 : 0, TIME_MOTION, grow)
                 .ease(selected ? Ease::OutBack : Ease::InBack);
  }

 private:
  static constexpr Seconds TIME_MOTION = 0.3;

  Tween motion;
};

}  // namespace veska
