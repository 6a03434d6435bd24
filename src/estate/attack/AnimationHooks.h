// Small drivers of animated objects. A flag is a boolean property of the object's QML.
#pragma once

#include <numbers>

#include "engine/Component.h"

namespace veska {

// A cannon ("đại bác") that turns toward a target.
class DaiBac_Controll : public Component {
 public:
  explicit DaiBac_Controll(Node root) : Component(root) {}

  void xoaydenvitriitem(Point worldTarget) {
    constexpr double kLeftwardTurn = 150;  // not 180: the barrel stays raised
    const Point way = worldTarget - root.worldPosition();
    const double angle = std::atan2(way.y(), way.x()) * 180 / std::numbers::pi;
    root.setRotation(way.x() >= 0 ? angle : angle + kLeftwardTurn);
  }
};

// A logo whose emblems are switched on ("bật"), and never off again.
class CanonControll : public Component {
 public:
  explicit CanonControll(Node root) : Component(root) {}

  void BatDaiBang() { root.set("daiBang", true); }
  void BatThanBai() { root.set("thanBai", true); }
  void BatLogoThanBai() { root.set("logoThanBai", true); }
  void BatLogoQuyPhi() { root.set("logoQuyPhi", true); }
  void BatLogoSoaiCa() { root.set("logoSoaiCa", true); }
  void BatLogoHaiPhuong() { root.set("logoHaiPhuong", true); }
  void BatLogoThietPhien() { root.set("logoThietPhien", true); }
  void Huy() { root.destroy(); }
};

// The part of a projectile ("đạn") that flares for a moment when it enters an area.
class Dan_Controll : public Component {
 public:
  static constexpr auto kScene = "estate/attack/Flare.qml";

  Dan_Controll(Node root, Node area) : Component(root), area(std::move(area)) {}

 private:
  static constexpr Seconds kFlareTime = 0.5;

  void onUpdate(Seconds) override {
    const bool wasInside = std::exchange(inside, area.active() && area.overlaps(root));
    if (!inside || wasInside) return;
    root.set("chamVatThe", true);
    after(kFlareTime, [this] { root.set("chamVatThe", false); });
  }

  const Node area;
  bool inside = false;
};

}  // namespace veska
