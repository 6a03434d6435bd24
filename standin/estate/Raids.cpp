/*
 * Plays a wheel on which accounts win chips, gain shields or earn a shot at another account's
 * estate. A spin leaves its outcome in the account's "raids" section, where later commands read
 * it: mayAttack opens changeVictim and attack, and freeSpin pays for the next spin. The player's
 * shots and a bot's answer both go through shoot, which settles the damage, the spoil and the
 * victim's history together. An estate is loaded into a local object, so a change to it needs
 * saveTo.
 */
#include "standin/estate/Raids.h"

#include <set>

#include "standin/estate/Catalogues.h"
#include "standin/money/Ledger.h"

namespace veska::standin {
namespace {

constexpr Money kGemsPerTurn = 1;
constexpr int kMostShields = 3;
constexpr int kHistoryLength = 30;
constexpr int kDamagePercent = 34;
constexpr int kHitSpoilPercent = 2;
constexpr int kCollapseSpoilPercent = 30;
constexpr int kRefused = -1, kAlreadyDestroyed = -2, kShielded = -3;
// Repeats weight the draw: of eight entries three are lucky, three attack, and one each is shield
// and freewheel.
constexpr std::array kResults{"lucky", "lucky", "lucky", "attack", "attack", "attack", "shield", "freewheel"};
constexpr std::array<Money, 4> kLuckyChips{500'000, 1'000'000, 2'000'000, 10'000'000};

// Holds "freeSpin", "mayAttack", "victim" and "history", the attacks suffered, newest first.
Json& raidsOf(Account& account) { return account.section("raids"); }

void refuse(Command& command, const QString& message) {
  command.reply(ParamObject().Put("status", kRefused).Put("msg", message));
}

// Lists each past attacker once. The history runs newest first, so the order and the name shown
// come from the latest attack of each.
ParamArray enemiesOf(Account& account) {
  ParamArray enemies;
  std::set<QString> listed;
  for (const Json& attack : listIn(raidsOf(account), "history"))
    if (const QString id = attack.at("attackerId"); listed.insert(id).second)
      enemies.Add(ParamObject().Put("id", id).Put("username", attack.at("attackerName").get<QString>()));
  return enemies;
}

}  // namespace

Raids::Raids(StandIn& server) : Feature(server) {
  zone.on("pirateWheel", {this, &Raids::spin});
  zone.on("changeVictim", {this, &Raids::changeVictim});
  zone.on("pirateAttack", {this, &Raids::attack});
  zone.on("pirateAttackHistory", {this, &Raids::tellHistory});
}

QString Raids::drawResult() {
  const auto fixed = server.controls.takeFixed("pirateWheel");
  return fixed ? fixed->get<QString>() : chance.pick(kResults);
}

void Raids::spin(Command& command) {
  Account& account = command.account();
  Json& raids = raidsOf(account);
  // A free spin short-circuits the payment, so no gem is taken. A refusal leaves the section as it
  // was.
  if (!raids.value("freeSpin", false) && !spendGems(account, kGemsPerTurn)) return refuse(command, kCannotAfford);
  const QString result = drawResult();
  // Both flags are overwritten by each paid or free spin, so an attack not yet used is lost when
  // the wheel turns again.
  raids["freeSpin"] = result == "freewheel";
  raids["mayAttack"] = result == "attack";

  ParamObject reply;
  if (result == "lucky") {
    const Money won = chance.pick(kLuckyChips);
    account.chip += won;
    reply.Put("result_chip", won);
  } else if (result == "shield") {
    Estate estate = Estate::of(account);
    // With three shields already held, another one adds nothing.
    estate.shields = std::min(estate.shields + 1, kMostShields);
    estate.saveTo(account);
  } else if (result == "attack") {
    nameVictim(account, reply);
    if (const ParamArray enemies = enemiesOf(account); enemies.Size() > 0) reply.Put("enemy", enemies);
  }
  command.reply(reply.Put("status", 1).Put("result", result).Put("gem", account.gem).Put("chip", account.chip));
  if (result == "lucky") command.player.pushBalance();
}

// Draws from the other accounts that have a placed asset, leaving out the victim named last, so
// that a change of victim brings a different one. When nobody qualifies, the reply goes out
// without a victim and the stored one stays.
void Raids::nameVictim(Account& attacker, ParamObject& reply) {
  std::vector<Account*> victims;
  for (Account& other : world.accounts)
    if (&other != &attacker && other.id != raidsOf(attacker).value("victim", QString()) &&
        std::ranges::any_of(Estate::of(other).assets, &Asset::placed))
      victims.push_back(&other);
  if (const auto fixed = server.controls.takeFixed("victim")) victims = {world.find(*fixed)};
  if (victims.empty()) return;
  const Account* victim = chance.pick(victims);
  raidsOf(attacker)["victim"] = victim->id;
  reply.Put("victimid", victim->id).Put("victimname", victim->name);
}

void Raids::changeVictim(Command& command) {
  Account& account = command.account();
  if (!raidsOf(account).value("mayAttack", false)) return refuse(command, "Bạn chưa có lượt tấn công.");
  if (!spendGems(account, kGemsPerTurn)) return refuse(command, kCannotAfford);
  ParamObject reply;
  nameVictim(account, reply);
  command.reply(reply.Put("status", 1).Put("gem", account.gem));
}

// The attack command carries an asset id and no owner, so the estates are searched for it in turn.
Account* Raids::ownerOf(const QString& assetId) {
  for (Account& account : world.accounts)
    if (Estate::of(account).find(assetId)) return &account;
  return nullptr;
}

void Raids::attack(Command& command) {
  Account& attacker = command.account();
  const QString assetId = command.params.GetString("attack_assetid");
  Account* victim = ownerOf(assetId);
  if (!raidsOf(attacker).value("mayAttack", false)) return refuse(command, "Bạn chưa có lượt tấn công.");
  if (!victim || victim == &attacker) return refuse(command, "Ở đây không có gì để bắn.");
  // The find cannot come back null here, because ownerOf has just met the asset in this estate.
  // This answer leaves mayAttack set, so the player can aim again.
  if (!Estate::of(*victim).find(assetId)->placed())
    return command.reply(ParamObject().Put("status", kAlreadyDestroyed));

  // The turn is used up even when a shield stops the shot.
  raidsOf(attacker)["mayAttack"] = false;
  const Shot shot = shoot(attacker, *victim, assetId);
  command.reply(ParamObject()
                    .Put("status", shot.shielded ? kShielded : 1)
                    .Put("health", shot.asset.health)
                    .Put("maxAssetHealth", shot.asset.fullHealth)
                    .Put("spoilAmount", shot.spoil)
                    .Put("chip", attacker.chip));
  if (shot.shielded) return;
  command.player.pushBalance();
  // The bot answers through shoot and not attack, so it needs no turn and its shot draws no
  // further answer.
  if (victim->bot) shootBack(*victim, attacker);
}

Raids::Shot Raids::shoot(Account& attacker, Account& victim, const QString& assetId) {
  Estate estate = Estate::of(victim);
  Asset& asset = *estate.find(assetId);
  Shot shot{.shielded = estate.shields > 0};
  if (shot.shielded) {
    --estate.shields;
  } else {
    // With a full health of 1000 a hit takes 340: 1000, 660, 320, then 0, as the maximum stops it
    // from going to -20. The first two hits pay 20 chips each and the third, which brings the
    // asset down, pays 300. Spoil is a share of full health, and is not taken from the victim's
    // chips.
    asset.health = std::max<Money>(0, asset.health - asset.fullHealth * kDamagePercent / 100);
    if (asset.health == 0) asset.slot = Asset::kInStore;
    shot.spoil = asset.fullHealth * (asset.health == 0 ? kCollapseSpoilPercent : kHitSpoilPercent) / 100;
    attacker.chip += shot.spoil;
  }
  shot.asset = asset;
  estate.saveTo(victim);

  Json& history = listIn(raidsOf(victim), "history");
  // Shielded shots are recorded too. One entry is added at the front per shot, so erasing index 30
  // is enough to drop the oldest.
  history.insert(history.begin(), Json{{"attackerId", attacker.id},
                                       {"attackerName", attacker.name},
                                       {"createdDate", timestamp(server)},
                                       {"assetName", asset.name()}});
  if (std::ssize(history) > kHistoryLength) history.erase(kHistoryLength);
  return shot;
}

void Raids::shootBack(Account& bot, Account& attacker) {
  std::vector<Asset> targets = Estate::of(attacker).assets;
  std::erase_if(targets, std::not_fn(&Asset::placed));
  if (!targets.empty()) shoot(bot, attacker, chance.pick(targets).id);
}

void Raids::tellHistory(Command& command) {
  ParamArray history;
  for (const Json& attack : listIn(raidsOf(command.account()), "history")) {
    ParamObject row;
    for (const char* key : {"attackerName", "createdDate", "assetName"}) row.Put(key, attack.at(key).get<QString>());
    history.Add(row);
  }
  command.reply(ParamObject().Put("history", history));
}

}  // namespace veska::standin
