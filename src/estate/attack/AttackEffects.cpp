/*
 * Plays a shot at another player's estate as a coroutine, from the rocket to the result panel. The
 * target slot is found by item id in DuLieuMap_Enemy, which must therefore hold the visited
 * estate. shotInFlight on the root goes up when the rocket leaves and comes down only when the
 * player confirms the result.
 */
#include "estate/attack/AttackEffects.h"

#include "core/state/DataHelper.h"
#include "core/text/Utilities.h"
#include "core/ui/ItemBoomControll.h"
#include "estate/EstateRules.h"

namespace veska {
namespace {

constexpr int kRocket = 5;
constexpr Seconds kFlightTime = 0.5;
constexpr Seconds kShieldTime = 0.8;
constexpr Seconds kFuseTime = 3;
constexpr Seconds kDrainTime = 0.5;
constexpr Seconds kExplosionTime = 2;
constexpr Seconds kBlazeTime = 3;
constexpr Seconds kResultDelay = 1;
constexpr Point kShieldFront{-60, 0};

std::optional<int> slotOf(const QString& assetId) {
  for (const auto& [slot, item] : dataHelper().DuLieuMap_Enemy)
    if (!assetId.isEmpty() && item.id == assetId && slot >= 0 && slot < kEstateSlots) return slot;
  return {};
}

QString resultText(const AttackOutcome& outcome) {
  // Tested first, so that a shielded shot never reads as a collapse, whatever its health says.
  if (outcome.shielded) return "ĐÁNG GHÉT!!! KHU NHÀ NÀY ĐÃ CÓ KHIÊNG BẢO VỆ...";
  if (outcome.health != 0) return "BẠN THU ĐƯỢC " + outcome.spoilText() + " CHIP SAU LƯỢT BẮN NÀY.";
  return "ĐÃ BẮN SẬP ĐƯỢC CĂN CỨ ĐỊCH BẠN NHẬN ĐƯỢC 30% GIÁ TRỊ CĂN CỨ ẤY: " + outcome.spoilText() + " CHIP.";
}

}  // namespace

QString AttackOutcome::spoilText() const { return "+" + Utilities::GetStringMoneyByLong(spoil); }

AttackEffects::AttackEffects(Node root, MadControll& map, Callback<> onResultClosed) : Component(root), map(map) {
  onClick("outcome/ok", [this, onResultClosed] {
    PanelKetQua.hide();
    // The parameter `root` hides the member here and is not captured, hence this->.
    this->root.set("shotInFlight", false);
    onResultClosed();
  });
}

void AttackEffects::aimAt(const QString& assetId) {
  if (const auto slot = slotOf(assetId)) cannon.xoaydenvitriitem(map.worldPositionOf(*slot));
}

void AttackEffects::TruMauNhaBitanCong(const AttackOutcome& outcome) {
  // An id that is not on the map plays nothing and opens no panel. Otherwise slotOf has just found
  // the key, so at() succeeds.
  if (const auto slot = slotOf(outcome.assetId)) start(play(outcome, *slot, dataHelper().DuLieuMap_Enemy.at(*slot)));
}

// Outcome and item are taken by value because the coroutine runs on after its caller has returned
// and the map may be refilled meanwhile.
Task AttackEffects::play(AttackOutcome outcome, int slot, Item_InMad item) {
  const Point target = map.worldPositionOf(slot);
  for (const Node& effect : {eff_chinh, Khieng, NoNha, Node(ThanhMau)}) effect.setWorldPosition(target);
  // A shielded shot ends 60 units to the left of the target, in front of the shield.
  shoot(outcome.shielded ? target + kShieldFront : target);
  if (outcome.shielded) {
    co_await showShield();
  } else {
    co_await seconds(kFuseTime);
    // Set to the health before the hit, which is where showCollapse starts draining.
    ThanhMau.setFill(healthShare(item.MauHienTai, item.MauTong));
    if (outcome.health == 0) co_await showCollapse(slot);
    eff_chinh.show();
    co_await seconds(kBlazeTime);
    eff_chinh.hide();
    item.MauHienTai = outcome.health;
    item.MauTong = outcome.fullHealth;
    map.EditInfoItemInMad(slot, item, outcome.health != 0);
    co_await seconds(kResultDelay);
  }
  OpenPanelKetQua(outcome);
}

Task AttackEffects::showShield() {
  Khieng.show();
  co_await seconds(kShieldTime);
  Khieng.hide();
}

Task AttackEffects::showCollapse(int slot) {
  ThanhMau.show();
  animate(ThanhMau).value(ThanhMau.fill(), 0, kDrainTime, [this](double left) { ThanhMau.setFill(left); });
  co_await seconds(kDrainTime);
  ThanhMau.hide();
  map.EditInfoItemInMad(slot, {}, false);
  NoNha.setScale(0);
  NoNha.show();
  // The slot is emptied after 1 of the 2 seconds, when the explosion has reached full size and
  // covers the change.
  animate(NoNha).scaleTo(1, kExplosionTime / 2).ease(Ease::OutBack).then([this, slot] { map.showEmpty(slot); });
  co_await seconds(kExplosionTime);
  NoNha.hide();
}

void AttackEffects::shoot(Point worldTarget) {
  root.set("shotInFlight", true);
  auto& rocket = spawn<ItemBoomControll>(part("shots"), kRocket, cannon.root.worldPosition());
  // Rides on the rocket and flares only where it meets Khieng while that is active.
  spawn<Dan_Controll>(rocket.root, Khieng);
  rocket.NemBoom(worldTarget, kFlightTime);
}

void AttackEffects::OpenPanelKetQua(const AttackOutcome& outcome) {
  PanelKetQua.part("destroyed").show(!outcome.shielded && outcome.health == 0);
  Picture(PanelKetQua.part("picture")).setSprite(outcome.shielded ? "🛡️" : "💰");
  Label(PanelKetQua.part("text")).setText(resultText(outcome));
  PanelKetQua.open();
}

}  // namespace veska
