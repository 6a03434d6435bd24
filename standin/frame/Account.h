// What the stand-in knows of one player, human or bot. The web side and the game side share it.
#pragma once

#include <QString>
#include <map>

#include "engine/Text.h"
#include "standin/frame/Json.h"

namespace veska::standin {

inline constexpr Money kStartingChips = 5'000'000;

struct Account {
  QString id;
  QString login;         // empty for guests and bots
  QString name;          // as other players see it
  QString passwordHash;  // see setPassword
  QString deviceHash;    // of the device it was made on, which is a guest's only credential
  bool bot = false;

  Money chip = kStartingChips;
  Money gem = 0;
  Money gold = 0;
  Money vipCollect = 0;  // VIP points ever earned: they set the VIP level
  int vipPoint = 0;      // VIP points left to spend
  int fortuneSticks = 0;
  int barPoint = 0;
  int experience = 0;

  QString avatar = "avatar_0.png";
  int border = -1;
  int gender = -1;  // 1 male, 2 female
  QString clanId;
  QString clanLogo;  // a path on the web service
  QString ringId;
  QString partner;  // the spouse's name

  QString fullName;
  QString phone;
  QString email;
  QString identityCard;

  // A feature's own part of this account: an object, empty at first, saved with the world.
  Json& section(const QString& feature) { return sections.try_emplace(feature, Json::object()).first->second; }
  std::map<QString, Json> sections;

  void setPassword(const QString& password);
  bool hasPassword(const QString& password) const;

  // Takes the chips if they are there.
  bool spend(Money chips);
  // The "items" object of web replies.
  Json balances() const;

  int vipLevel() const;
  void setVipLevel(int level);
  int level() const;
  static int experienceForLevel(int level);

  Json toJson() const;
  // Throws on a value of the wrong type; a missing one keeps its default.
  static Account fromJson(const Json& json);
};

}  // namespace veska::standin
