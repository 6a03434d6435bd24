// One thrown item: it spins on its way, lands with a sound and a burst, and removes itself.
#pragma once

#include <optional>

#include "engine/Component.h"

namespace veska {

inline constexpr int kThrownKinds = 6;
// The kind of what flies back when a throw is reflected ("phản đam").
inline constexpr int LOAIBOOM_PHANDAME = 6;

class ItemBoomControll : public Component {
 public:
  static constexpr auto kScene = "core/ui/ItemBoom.qml";

  // The picture of a kind from 0 to 6.
  static Sprite spriteOf(int kind);

  ItemBoomControll(Node root, int kind, Point worldPosition);

  // Takes its looks from the item bundle where that has the entry, and then blocks the items it meets.
  void becomeEffect(const QString& bundleName);
  // Throws ("ném") the item.
  void NemBoom(Point worldTarget, Seconds duration, Callback<> onLanding = {});

 private:
  void onUpdate(Seconds) override;
  void land();

  const int kind;
  Picture body = part("body");
  Node burst = part("burst");
  Tween spin;
  std::optional<Node> effectMet;  // the effect that it is passing through
  bool BiHuy = false;             // an effect has knocked it down
};

}  // namespace veska
