/*
 * Fills a world with equal numbers of male and female bots, drawing names, wealth and looks from
 * one seeded sequence. The order of the draws is part of the result: adding or moving one changes
 * the bots that a seed gives.
 */
#include "standin/frame/Bots.h"

#include "standin/frame/Chance.h"
#include "standin/frame/World.h"

namespace veska::standin {
namespace {

constexpr int kBotsPerGender = 120;
constexpr int kMale = 1;
constexpr int kFemale = 2;
constexpr int kHighestVipLevel = 7;
constexpr int kHighestLevel = 40;

QStringList drawNames(const Json& parts, Chance& chance) {
  QStringList names;
  for (const Json& first : parts.at("first"))
    for (const Json& second : parts.at("second")) names << first.get<QString>() + ' ' + second.get<QString>();
  chance.shuffle(names);
  // Needs at least 120 combinations, such as 12 first parts by 10 second parts.
  return names.first(kBotsPerGender);
}

void addBot(World& world, const QString& name, int gender, Chance& chance) {
  const Json& looks = catalogue("frame/looks.json");
  // Gives an index into the list, not the entry itself.
  const auto anyOf = [&](const char* list) { return chance.range(0, static_cast<int>(looks.at(list).size())); };

  Account& bot = world.addAccount(name);
  bot.bot = true;
  bot.gender = gender;
  // From 3,000,000 to 89,999,000 chips, in whole thousands.
  bot.chip = Money{chance.range(3'000, 90'000)} * 1'000;
  bot.gem = chance.range(0, 300);
  bot.setVipLevel(chance.oneIn(2) ? 0 : chance.range(1, kHighestVipLevel + 1));
  bot.experience = chance.range(0, Account::experienceForLevel(kHighestLevel));
  bot.avatar = QString("avatar_%1.png").arg(anyOf("avatars"));
  // The level must be set before this test, since it is derived from the points.
  if (bot.vipLevel() > 0) bot.border = anyOf("borders");
  if (chance.oneIn(4)) {
    const int clan = anyOf("clans");
    bot.clanId = QString("clan%1").arg(clan);
    bot.clanLogo = QString("/files/clan/%1.png").arg(clan);
  }
}

}  // namespace

void addBots(World& world, unsigned seed) {
  Chance chance(seed);
  const Json& names = catalogue("frame/names.json");
  const QStringList men = drawNames(names.at("men"), chance);
  const QStringList women = drawNames(names.at("women"), chance);
  for (int index = 0; index < kBotsPerGender; ++index) {
    addBot(world, men[index], kMale, chance);
    addBot(world, women[index], kFemale, chance);
  }
}

}  // namespace veska::standin
