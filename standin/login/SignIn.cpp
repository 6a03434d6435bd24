/*
 * Creates accounts and signs players in, by password or as the guest of a device. Both ways in end
 * in admit, which issues a token, pays the day's bonuses, lets the listeners add to the reply and
 * only then writes the VIP level and the balances, so these show what the earlier steps changed. A
 * device is known by the hash of its id, kept on the account.
 */
#include "standin/login/SignIn.h"

#include <QCryptographicHash>

namespace veska::standin {
namespace {

constexpr int kWrongCredentials = 401;
constexpr int kNameTaken = 601;
constexpr int kDeviceIsFull = 602;
constexpr int kAccountsPerDevice = 3;

QString deviceHashOf(const WebCall& call) {
  return QCryptographicHash::hash(call.text("device_id").toUtf8(), QCryptographicHash::Sha256).toHex();
}

// The name follows the same pattern as the list StartUp sends to the client, so the two must
// change together.
void giveRandomAvatar(Account& account, Chance& chance) {
  const int avatars = static_cast<int>(catalogue("frame/looks.json").at("avatars").size());
  account.avatar = QString("avatar_%1.png").arg(chance.range(0, avatars));
}

}  // namespace

bool isUsableName(const QString& name) {
  return !name.isEmpty() && std::ranges::none_of(name, [](QChar letter) { return QString("#$|;").contains(letter); });
}

SignIn::SignIn(StandIn& server) : Feature(server) {
  web.api("/users/create", {this, &SignIn::signUp}, Access::ClientKey);
  web.api("/users/login", {this, &SignIn::signIn}, Access::ClientKey);
  web.api("/users/quicklogin", {this, &SignIn::signInAsGuest}, Access::ClientKey);
  const auto remind = [](WebCall& call) {
    call.reply({{"status", 1}, {"message", "Máy chủ thử nghiệm đã nhận yêu cầu nhưng không gửi email."}});
  };
  web.api("/game/forgotpass", {this, remind}, Access::ClientKey);
}

// The name is checked first, then the password, then the device, and the account is added only
// after all three, since accounts are never removed. Guests have no login and do not count towards
// the device's three accounts.
void SignIn::signUp(WebCall& call) {
  const QString login = call.text("username");
  if (!isUsableName(login) || world.findByLogin(login) || world.findByName(login))
    return call.reply({{"code", kNameTaken}});
  if (call.text("pwd").isEmpty()) return call.refuse("Chưa nhập mật khẩu");

  const QString device = deviceHashOf(call);
  QStringList madeHere;
  for (const Account& account : world.accounts)
    if (account.deviceHash == device && !account.login.isEmpty()) madeHere << account.login;
  // Only the password's hash is kept, so the player has to type it.
  if (madeHere.size() >= kAccountsPerDevice)
    return call.reply({{"code", kDeviceIsFull}, {"user_name", madeHere.first()}, {"pass", ""}});

  Account& account = world.addAccount(login, call.text("pwd"));
  account.deviceHash = device;
  giveRandomAvatar(account, chance);
  call.reply({{"id", account.id}, {"username", account.name}});
}

void SignIn::signIn(WebCall& call) {
  Account* account = world.findByLogin(call.text("username"));
  // An unknown login and a wrong password get the same code.
  if (!account || !account->hasPassword(call.text("pwd"))) return call.reply({{"code", kWrongCredentials}});
  admit(call, *account);
}

void SignIn::signInAsGuest(WebCall& call) {
  // Without this check, all devices that send no id would share one guest.
  if (call.text("device_id").isEmpty()) return call.reply({{"code", kWrongCredentials}});
  const QString device = deviceHashOf(call);
  // An account without a login is a guest, so a returning device gets its earlier guest back, not
  // a new one.
  for (Account& account : world.accounts)
    if (account.deviceHash == device && account.login.isEmpty()) return admit(call, account);

  Account& guest = world.addAccount("Khách");
  // The id tells guests apart: the guest with id 12 is called "Khách 12".
  guest.name += ' ' + guest.id;
  guest.deviceHash = device;
  guest.section("daily")["paidOn"] = today();  // a guest's bonuses start tomorrow
  giveRandomAvatar(guest, chance);
  admit(call, guest);
}

void SignIn::admit(WebCall& call, Account& account) {
  Json reply = {
      {"off", 0},
      {"status", 1},
      {"id", account.id},
      {"username", account.name},
      {"avatar", account.avatar},
      {"vip_avatar_boder", account.border},
      {"token",
       {{"key", world.issueToken(account)}, {"expired_at", server.clock.dateTime().addDays(1).toSecsSinceEpoch()}}},
      {"info",
       {{"fullname", account.fullName},
        {"phone", account.phone},
        {"email", account.email},
        {"cmnd", account.identityCard}}},
      {"bonus", payDailyBonuses(account)},
      {"first_payment", 0},
      {"myref_id", account.id},
      {"payment_status", 1}};
  for (const auto& listener : listeners) listener(account, reply);
  reply["current_vip"] = account.vipLevel();
  reply["items"] = account.balances();
  call.reply(reply);
}

// Pays once per calendar day of the server's clock. The date is noted before paying, and a further
// sign-in that day gets an empty object. The VIP level serves as an index, so the catalogue needs
// a row for each level.
Json SignIn::payDailyBonuses(Account& account) {
  Json& daily = account.section("daily");
  if (daily.value("paidOn", QString()) == today()) return Json::object();
  daily["paidOn"] = today();

  const Money gift = catalogue("frame/vip.json").at(account.vipLevel()).at("benefit").at("bonus_daily").at("chip");
  // Only the shops and houses placed on the estate earn; an account that owns none is told of no revenue.
  const Money revenue = daily.value("revenue", Money{0});
  // With a gift of 1,000 and revenue of 500 the account gains 1,500, while the reply lists the two
  // amounts apart.
  account.chip += gift + revenue;
  Json bonus = {{"daily_vip", {{"chip", gift}}}};
  if (revenue > 0) bonus["revenue_assets_daily"] = {{"chip", revenue}};
  return bonus;
}

QString SignIn::today() const { return server.clock.dateTime().date().toString(Qt::ISODate); }

}  // namespace veska::standin
