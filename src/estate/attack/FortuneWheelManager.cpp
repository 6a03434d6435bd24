/*
 * Runs a spin from the tap to its prize and, when the prize is an attack, on through the shot at
 * the victim's estate. Requests go out as packets and OnSFSResponse hands on the answers: onSpin
 * stores victim, gems and enemies before turnTo animates, and onAttack starts fire. The estate's
 * parts are built late, so replies store their values in members and bindAttack copies them in.
 * _isStarted locks the wheel, isShooting holds back further shots, and attackUnanswered with
 * IdTaiSan_Click ties an answer to the estate still open.
 */
#include "estate/attack/FortuneWheelManager.h"

#include "core/net/Messages.h"
#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"
#include "core/ui/SoundManager.h"
#include "engine/Markup.h"
#include "engine/Random.h"
#include "shop/Settlement.h"

namespace veska {
namespace {

constexpr auto COMMAND_WHEEL = "pirateWheel";
constexpr auto COMMAND_ATTACK = "pirateAttack";
constexpr auto COMMAND_CHANGE_ATTACK = "changeVictim";
constexpr int kRefused = -1, kAlreadyDestroyed = -2, kShielded = -3;

struct Prize {
  const char* result;
  const char* picture;
  const char* text;  // null: the chips won
};

// In the order of the wheel's sectors, which repeat three times.
constexpr std::array<Prize, 4> kPrizes{{{"lucky", "💰", nullptr},
                                        {"attack", "⚔️", "Tấn Công"},
                                        {"shield", "🛡️", "Khiêng"},
                                        {"freewheel", "🔄", "Thêm Lượt"}}};
constexpr int kPrizeKinds = kPrizes.size();
constexpr int kSectors = 12;
constexpr int kSectorDegrees = 30;
constexpr int kFewestTurns = 9, kMostTurns = 14;
// Less than half of kSectorDegrees, so the stop stays nearer to the drawn sector's multiple of 30
// than to a neighbour's.
constexpr int kScatterDegrees = 10;

constexpr Seconds kSpinTime = 3;
// Longer than kFloatTime, so the prize has floated away before the estate opens or a free spin
// starts.
constexpr Seconds kAfterSpin = 1.7;
constexpr Seconds kFloatTime = 1.5;
constexpr Seconds kWeaponTime = 1;
constexpr Seconds kSpoilDelay = 3;

// Some texts come from a packet's "msg", so their markup characters are escaped and show as
// written.
void alert(const QString& text) { AlertController::api().showAlert(escapeMarkup(text)); }
void send(const GamePacket& packet) { SFS::Instance().SendZoneRequest(packet); }

}  // namespace

FortuneWheelManager::FortuneWheelManager(Node root) : Component(root) {
  CurrentGemText.setNumber(myInfo().GEM);
  root.set("price", MyInfo::GEM_PIRATE);
  onClick("leave", [this] { CloseBrinehold(); });
  onClick("spin", [this] { TurnWheel(); });
  onClick("openRules", [this] { PanelTheLe->open(); });
  attach<CanonControll>("logo").BatDaiBang();
  listen(Tag::GameController, &FortuneWheelManager::OnSFSResponse);
}

// The map comes first because the struct and the effects both take a reference to it. The effects
// also get CloseTaiSan as their callback for a closed result, and that unlocks the wheel.
FortuneWheelManager::Attack FortuneWheelManager::makeAttack() {
  MadControll& map = attach<MadControll>("map");
  return {part("victim"),
          part("spoil"),
          part("weapon"),
          part("showEnemies"),
          part("prompt"),
          part("enemies"),
          map,
          attachTo<AttackEffects>(root, map, method(&FortuneWheelManager::CloseTaiSan))};
}

// Victim and enemies may have arrived before these parts existed, when takeVictim and listEnemies
// could only store them, so the stored values are filled in here.
void FortuneWheelManager::bindAttack(const Attack& parts) {
  parts.map.AddCallBackClickItem({this, &FortuneWheelManager::ItemTaiSanOnClick});
  onClick("closeMap", [this] { CloseTaiSan(); });
  onClick("changeVictim", [] { send(GamePacket(COMMAND_CHANGE_ATTACK)); });
  onClick("showEnemies", [this] { ShowKeThu(); });
  onClick("prompt/attack", [this] { TanCong(); });
  parts.enemies.hideOnClose();
  parts.victim.setText(victimName);
  parts.showEnemies.show(hasEnemies);
  fillEnemies(parts.enemies.part("list"));
}

void FortuneWheelManager::ShowKeThu() {
  if (attack->enemies.active()) return attack->enemies.hide();
  attack->enemies.open();
  attack->showEnemies.parent().bringToFront();
}

// turnTo stops the start sound only once the wheel has come to rest, so leaving in mid-spin needs
// this.
void FortuneWheelManager::onHidden() {
  SoundManager::StopSound(SoundManager::WHEEL_STAR);
  SoundManager::StopSound(SoundManager::WHEEL_END);
}

void FortuneWheelManager::CloseBrinehold() {
  redrawHeader();
  root.destroy();
}

void FortuneWheelManager::OnSFSResponse(const GamePacket& packet) {
  if (packet.cmd == COMMAND_WHEEL) onSpin(packet);
  if (packet.cmd == COMMAND_ATTACK) onAttack(packet);
  if (packet.cmd == COMMAND_CHANGE_ATTACK) onVictimChanged(packet);
}

void FortuneWheelManager::TurnWheel() {
  if (myInfo().GEM < MyInfo::GEM_PIRATE) return alert("Bạn Không Đủ Gem Để Quay!");
  requestSpin();
}

// Also used for the free spin, which skips the gem check of TurnWheel. Setting _isStarted before
// the packet leaves makes a second tap send nothing.
void FortuneWheelManager::requestSpin() {
  if (!std::exchange(_isStarted, true)) send(GamePacket(COMMAND_WHEEL));
}

void FortuneWheelManager::onSpin(const GamePacket& packet) {
  if (const Attack* made = attack.ifMade()) made->enemies.hide();
  if (packet.GetInt("status") == kRefused) {
    _isStarted = false;
    return alert(packet.GetString("msg"));
  }
  // This may change GEM, so the gem label is written after it.
  takeVictim(packet);
  listEnemies(packet);
  CurrentGemText.setNumber(myInfo().GEM);

  // Without a result the wheel stays locked until the module is opened again.
  const QString result = packet.GetString("result");
  if (result.isEmpty()) return alert("Không thể quay lúc này! Vui lòng liên hệ admin");
  isShooting = false;
  start(turnTo(showResultKind(result, packet.GetLong("result_chip")), result));
}

// Returns the prize's index in kPrizes, which turnTo uses to pick a sector: "shield" gives 2. An
// unknown word gives 0 and leaves the picture and text alone.
int FortuneWheelManager::showResultKind(const QString& result, Money chips) {
  const auto prize = std::ranges::find_if(kPrizes, [&](const Prize& known) { return result == known.result; });
  if (prize == kPrizes.end()) return 0;
  Picture(ResultObj.part("picture")).setSprite(prize->picture);
  Label(ResultObj.part("text")).setText(prize->text ? prize->text : QString::number(chips));
  return static_cast<int>(prize - kPrizes.begin());
}

// Takes result by value because the coroutine goes on after onSpin and its local string are gone.
Task FortuneWheelManager::turnTo(int kind, QString result) {
  // With kind 1 and repeat 2 the sector is 1 + 4 * 2 = 9, at 270 degrees; 10 turns and a scatter
  // of 4 make the angle 270 + 3600 - 4 = 3866.
  const int sector = kind + kPrizeKinds * Random::range(0, kSectors / kPrizeKinds);
  const int scatter = Random::range(-kScatterDegrees, kScatterDegrees);
  const int turns = Random::range(kFewestTurns, kMostTurns + 1);
  SoundManager::PlaySound(SoundManager::WHEEL_STAR, true);
  root.set("spinning", true);
  co_await animate(wheel).rotateTo(sector * kSectorDegrees + turns * 360 - scatter, kSpinTime);

  root.set("spinning", false);
  floatUp(ResultObj, {0, 60}, {0, 150});
  SoundManager::StopSound(SoundManager::WHEEL_STAR);
  SoundManager::PlaySound(SoundManager::WHEEL_END);
  co_await seconds(kAfterSpin);

  if (result == "attack") {
    // This branch returns with _isStarted still true, so the wheel stays locked until CloseTaiSan.
    OpenTaisan();
    attack->prompt.open();
    co_return;
  }
  // Must be cleared first, or requestSpin would find the wheel locked and send no free spin.
  _isStarted = false;
  if (result == "freewheel") requestSpin();
}

void FortuneWheelManager::floatUp(const Node& node, Point from, Point to) {
  node.setPosition(from);
  node.show();
  animate(node).moveTo(to, kFloatTime).ease(Ease::OutExpo).then([node] { node.hide(); });
}

void FortuneWheelManager::takeVictim(const GamePacket& packet) {
  if (packet.ContainKey("victimid")) curIdBeAttack = packet.GetString("victimid");
  if (packet.ContainKey("victimname")) {
    victimName = packet.GetString("victimname");
    if (const Attack* made = attack.ifMade()) made->victim.setText(victimName);
  }
  // A gem balance the reply cannot name leaves the one the player has.
  if (packet.TypeOf("gem") == WireType::Long && packet.GetLong("gem") >= 0) myInfo().GEM = packet.GetLong("gem");
}

void FortuneWheelManager::onVictimChanged(const GamePacket& packet) {
  if (packet.GetInt("status") == kRefused) return alert(packet.GetString("msg"));
  takeVictim(packet);
  // Wherever the player is, and however many changes were asked for, the victim just named is the one shown.
  OpenTaisan();
}

void FortuneWheelManager::listEnemies(const GamePacket& packet) {
  hasEnemies = packet.ContainKey("enemy");
  enemies = packet.GetObjects("enemy");
  const Attack* made = attack.ifMade();
  if (!made) return;
  made->showEnemies.show(hasEnemies);
  fillEnemies(made->enemies.part("list"));
}

void FortuneWheelManager::fillEnemies(const List& list) {
  list.clear();
  for (const ParamObject& enemy : enemies) {
    list.add([this, list, name = enemy.GetString("username"), id = enemy.GetString("id")](const Node& row,
                                                                                          List::Entry entry) {
      Label(row.part("name")).setText(name);
      Button(row.part("attack")).onClick([this, list, entry, name, id] {
        SetDataClickKeThu(id, name);
        list.remove(entry);
      });
    });
  }
}

// The id has to be set before OpenTaisan, which shows the estate of curIdBeAttack; TanCong then
// hides the prompt and brings the weapon out.
void FortuneWheelManager::SetDataClickKeThu(const QString& id, const QString& name) {
  curIdBeAttack = id;
  victimName = name;
  attack->victim.setText(victimName);
  OpenTaisan();
  TanCong();
}

// Clearing the asset makes a fire still waiting on an earlier estate give up at its comparison.
// *attack builds the parts on first use.
void FortuneWheelManager::OpenTaisan() {
  IdTaiSan_Click.clear();
  const Attack& parts = *attack;
  root.set("attacking", true);
  parts.map.XemTaiSan(curIdBeAttack);
}

// Dropping attackUnanswered makes onAttack ignore an answer still on its way, and the cleared
// asset stops a fire that is waiting. Clearing _isStarted ends the lock that an attack prize left
// on the wheel.
void FortuneWheelManager::CloseTaiSan() {
  IdTaiSan_Click.clear();
  attackUnanswered = false;
  root.set("attacking", false);
  if (const Attack* made = attack.ifMade()) {
    made->prompt.hide();
    made->weapon.hide();
  }
  _isStarted = false;
}

void FortuneWheelManager::TanCong() {
  const Attack& parts = *attack;
  parts.prompt.hide();
  // May still be true from an earlier shot, as fire sets it and does not reset it.
  parts.weapon.set("firing", false);
  parts.weapon.show();
}

void FortuneWheelManager::ItemTaiSanOnClick(const QString& assetId) {
  // Further taps do nothing until onAttack clears the flag after a refusal or the next accepted
  // spin does.
  if (std::exchange(isShooting, true)) return;
  IdTaiSan_Click = assetId;
  attackUnanswered = true;
  send(GamePacket(COMMAND_ATTACK).Put("attack_assetid", assetId));
}

void FortuneWheelManager::onAttack(const GamePacket& packet) {
  // An answer to an attack from an estate already left, or to none at all, has nothing to show.
  if (!std::exchange(attackUnanswered, false)) return;
  const int status = packet.GetInt("status");
  // A hit that names no health would pass for a destruction.
  if (status == kRefused || status == kAlreadyDestroyed || (status != kShielded && !packet.ContainKey("health"))) {
    // This shot is not played, so the player may tap an asset again.
    isShooting = false;
    if (status == kAlreadyDestroyed) alert("Nhà này vừa bị người chơi khác phá hủy! Bạn chậm một nhịp rồi");
    if (status == kRefused) alert(packet.GetString("msg"));
    return;
  }
  attack->prompt.hide();
  start(fire({.assetId = IdTaiSan_Click,
              .health = packet.GetLong("health"),
              .fullHealth = packet.GetLong("maxAssetHealth"),
              .spoil = packet.GetLong("spoilAmount"),
              .shielded = status == kShielded}));
}

Task FortuneWheelManager::fire(AttackOutcome outcome) {
  const Attack& parts = *attack;
  parts.effects.aimAt(outcome.assetId);
  parts.weapon.set("firing", true);
  co_await seconds(kWeaponTime);
  if (IdTaiSan_Click != outcome.assetId) co_return;  // the player has left that estate
  parts.effects.TruMauNhaBitanCong(outcome);
  if (outcome.shielded) co_return;

  parts.spoil.setText(outcome.spoilText());
  co_await seconds(kSpoilDelay);
  parts.weapon.hide();
  floatUp(parts.spoil, {0, 42}, {0, 142});
}

}  // namespace veska
