/*
 * Flies an item to its target and destroys it after landing, while onUpdate watches for effects on
 * the way. An item and an effect are the same class: becomeEffect marks the root by its name, and
 * other items search their siblings for that name. A knocked-down item loses only its looks and
 * its impact: the flight goes on, and onLanding is still called.
 */
#include "core/ui/ItemBoomControll.h"

#include "core/ui/BundleAnimation.h"
#include "core/ui/SoundManager.h"

namespace veska {
namespace {

struct Kind {
  const char* picture;
  const char* impact;
  bool spins;
};

// Indexed by kind, so the order counts; at() throws for a kind outside 0 to 6.
constexpr std::array<Kind, LOAIBOOM_PHANDAME + 1> kKinds{{
    {"💣", SoundManager::DAP_HEO, true},
    {"🍅", SoundManager::DANH_1_LA, true},
    {"🧊", SoundManager::NUOCDA, true},
    {"🚂", SoundManager::COITAU, false},
    {"🧨", SoundManager::DAP_HEO, true},
    {"🚀", SoundManager::NOBOM, false},
    {"⚡", SoundManager::NOBOM, true},
}};

constexpr auto kEffectName = "reflectEffect";
constexpr auto kSpentEffectName = "spentEffect";
constexpr double kSpinDegrees = -720;
constexpr Seconds kSpinTime = 5;
constexpr Seconds kVanishTime = 0.6;

}  // namespace

Sprite ItemBoomControll::spriteOf(int kind) { return kKinds.at(kind).picture; }

ItemBoomControll::ItemBoomControll(Node root, int kind, Point worldPosition) : Component(root), kind(kind) {
  body.setSprite(spriteOf(kind));
  root.setWorldPosition(worldPosition);
}

void ItemBoomControll::becomeEffect(const QString& bundleName) {
  if (showBundleEntry(*this, body, bundleName)) root.setName(kEffectName);
}

void ItemBoomControll::NemBoom(Point worldTarget, Seconds duration, Callback<> onLanding) {
  SoundManager::PlaySound(SoundManager::NEM_BOM);
  if (kKinds.at(kind).spins) spin = animate(body).rotateTo(kSpinDegrees, kSpinTime);
  animate(root).flyTo(worldTarget, duration).then([this, onLanding] {
    land();
    onLanding();
  });
}

// An item is knocked down at the moment when it has passed through an effect. An effect stops one item only: once
// an item has come out of it, the next ones fly through.
void ItemBoomControll::onUpdate(Seconds) {
  if (BiHuy || root.name() == kEffectName) return;
  if (!effectMet) {
    for (const Node& other : root.parent().children()) {
      if (other.name() == kEffectName && other.overlaps(root)) effectMet = other;
    }
    return;
  }
  // An effect node that is no longer there counts as passed, so the item is knocked down then too.
  if (*effectMet && effectMet->overlaps(root)) return;
  BiHuy = true;
  if (*effectMet) effectMet->setName(kSpentEffectName);
  animate(body).scaleTo(0, kVanishTime / 2);
}

void ItemBoomControll::land() {
  spin.stop();
  body.setRotation(0);
  if (!BiHuy) {
    SoundManager::PlaySound(kKinds.at(kind).impact);
    burst.show();
    // The burst grows for the same 0.6 s as the root fades, so destroying the root does not cut it
    // short.
    animate(burst).scaleTo(1.6, kVanishTime).ease(Ease::OutBack);
  }
  animate(root).fadeTo(0, kVanishTime).ease(Ease::InQuad).then([this] { root.destroy(); });
}

}  // namespace veska
