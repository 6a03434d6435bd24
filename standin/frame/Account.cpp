/*
 * Keeps a player's credentials, balances and levels, and turns the whole account into JSON and
 * back. Levels are not stored: they are worked out from the points and the experience.
 */
#include "standin/frame/Account.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace veska::standin {
namespace {

constexpr int kHashRounds = 10'000;
constexpr int kHashBytes = 32;
constexpr int kExperienceStep = 50;

// The salt stays readable before the colon so that a check can repeat the derivation. Changing the
// rounds or the length would make stored hashes stop matching.
QString saltedHash(const QString& salt, const QString& password) {
  const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(),
                                                            salt.toUtf8(), kHashRounds, kHashBytes);
  return salt + ':' + key.toHex();
}

const Json& vipLevels() { return catalogue("frame/vip.json"); }

// Saving and loading both walk this list, so a field left out of it is lost on reload, and a
// renamed key reads as its default.
void forEachSavedField(auto& account, auto visit) {
  visit("id", account.id);
  visit("login", account.login);
  visit("name", account.name);
  visit("passwordHash", account.passwordHash);
  visit("deviceHash", account.deviceHash);
  visit("bot", account.bot);
  visit("chip", account.chip);
  visit("gem", account.gem);
  visit("gold", account.gold);
  visit("vipCollect", account.vipCollect);
  visit("vipPoint", account.vipPoint);
  visit("fortuneSticks", account.fortuneSticks);
  visit("barPoint", account.barPoint);
  visit("experience", account.experience);
  visit("avatar", account.avatar);
  visit("border", account.border);
  visit("gender", account.gender);
  visit("clanId", account.clanId);
  visit("clanLogo", account.clanLogo);
  visit("ringId", account.ringId);
  visit("partner", account.partner);
  visit("fullName", account.fullName);
  visit("phone", account.phone);
  visit("email", account.email);
  visit("identityCard", account.identityCard);
}

}  // namespace

void Account::setPassword(const QString& password) {
  passwordHash = saltedHash(QString::number(QRandomGenerator::system()->generate64(), 16), password);
}

bool Account::hasPassword(const QString& password) const {
  // An account with no hash matches no password, since the computed text has at least a colon.
  return passwordHash == saltedHash(passwordHash.section(':', 0, 0), password);
}

bool Account::spend(Money chips) {
  // A negative amount would add chips, so it is refused; zero succeeds.
  if (chips < 0 || chips > chip) return false;
  chip -= chips;
  return true;
}

Json Account::balances() const {
  return {{"chip", chip},
          {"gem", gem},
          {"gold", gold},
          {"vippoint", vipPoint},
          {"vip_collect", vipCollect},
          {"xam", fortuneSticks},
          {"bar_point", barPoint}};
}

int Account::vipLevel() const {
  const auto reached = [this](const Json& level) { return level.at("min").get<Money>() <= vipCollect; };
  // Counts the minimums reached and subtracts one: three reached gives level 2. With none reached,
  // the result is held at 0.
  return std::max(0, static_cast<int>(std::ranges::count_if(vipLevels(), reached)) - 1);
}

// Sets the points to exactly the level's minimum, discarding any progress beyond it.
void Account::setVipLevel(int level) { vipCollect = vipLevels().at(level).at("min"); }

int Account::level() const {
  int level = 1;
  while (experienceForLevel(level + 1) <= experience) ++level;
  return level;
}

// Total experience, not the step from the level before: 0, 100, 300 and 600 for levels 1 to 4. So
// 299 is still level 2.
int Account::experienceForLevel(int level) { return kExperienceStep * level * (level - 1); }

Json Account::toJson() const {
  Json json;
  forEachSavedField(*this, [&](const char* key, const auto& field) { json[key] = field; });
  for (const auto& [feature, section] : sections) json["sections"][feature.toStdString()] = section;
  return json;
}

Account Account::fromJson(const Json& json) {
  Account account;
  forEachSavedField(account, [&](const char* key, auto& field) { field = json.value(key, field); });
  const Json sections = json.value("sections", Json::object());
  for (const auto& [feature, section] : sections.items()) account.sections[QString::fromStdString(feature)] = section;
  return account;
}

}  // namespace veska::standin
