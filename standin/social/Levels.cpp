/*
 * Compares each online player's experience with its value a second earlier, so games need not
 * report what they award. A gain is sent to the player as a JSON notice, with a bonus if the level
 * rose.
 */
#include "standin/social/Levels.h"

namespace veska::standin {
namespace {

constexpr Seconds kWatchPeriod = 1;

}  // namespace

Levels::Levels(StandIn& server) : Feature(server) { zone.onLogin({this, &Levels::watch}); }

void Levels::watch(Player& player) {
  // The captures copy experience and level now, for comparison when the timer fires. Calling
  // watch() again then takes fresh values, so each gain is reported once.
  const auto compare = [this, &player, experience = player.account.experience, level = player.account.level()] {
    const Account& account = player.account;
    if (account.experience > experience) report(player, account.experience - experience, account.level() > level);
    watch(player);
  };
  server.after(kWatchPeriod, {&player, compare});
}

void Levels::report(Player& player, int gained, bool newLevel) {
  Account& account = player.account;
  const int level = account.level();
  // The bonus grows with the level reached: level 4 pays 40,000 chips.
  const Money bonus = newLevel ? level * kBonusPerLevel : 0;
  account.chip += bonus;
  const Json notice{{"cur_level", level},
                    {"exp", account.experience},
                    {"min_exp", Account::experienceForLevel(level)},
                    {"max_exp", Account::experienceForLevel(level + 1)},
                    {"is_level_up", newLevel ? 1 : 0},
                    {"chip_bonus", bonus},
                    {"receive_exp", gained}};
  player.sendNotice(protocol::TextKind::Moderator, QString::fromStdString(notice.dump()));
  if (newLevel) player.pushBalance();
}

}  // namespace veska::standin
