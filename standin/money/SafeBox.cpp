#include "standin/money/SafeBox.h"

#include "standin/money/Ledger.h"

namespace veska::standin {
namespace {

constexpr int kVipRequired = 1;
constexpr int kBaseTurns = 3;  // a day, and one more for each VIP level
constexpr int kSecretLength = 4;

Json& boxOf(Account& account) { return account.section("safeBox"); }
Money saved(Account& account) { return boxOf(account).value("chips", Money{0}); }
bool hasSecret(Account& account) { return boxOf(account).contains("secretHash"); }

// The secret is kept as a password is, salted and hashed.
void setSecret(Account& account, const QString& secret) {
  Account lock;
  lock.setPassword(secret);
  boxOf(account)["secretHash"] = lock.passwordHash;
}

bool opensWith(Account& account, const QString& secret) {
  Account lock;
  lock.passwordHash = boxOf(account).value("secretHash", QString());
  return lock.hasPassword(secret);
}

void refuse(const Command& command, const QString& reason) {
  command.reply(ParamObject().Put("status", -1).Put("msg", reason));
}

}  // namespace

SafeBox::SafeBox(StandIn& server) : Feature(server) {
  web.api("/userbank/getinfo", {this, &SafeBox::describe});
  web.api("/userbank/createsecret", {this, &SafeBox::createSecret});
  web.api("/userbank/forgotSecret", {this, &SafeBox::resetSecret});
  zone.on("mainDepositBank", {this, &SafeBox::deposit});
  for (const char* command : {"mainWithdrawBank", "withdrawBank"}) zone.on(command, {this, &SafeBox::withdraw});
}

int SafeBox::turnsLeft(Account& account) const {
  return kBaseTurns + account.vipLevel() - countToday(server, boxOf(account));
}

void SafeBox::describe(WebCall& call) {
  Account& account = call.account();
  if (account.vipLevel() < kVipRequired) return call.reply({{"status", -2}, {"vip_required", kVipRequired}});
  if (!hasSecret(account)) return call.reply({{"status", -1}});
  call.reply({{"status", 1}, {"chip", account.chip}, {"bank", saved(account)}, {"turn", turnsLeft(account)}});
}

void SafeBox::createSecret(WebCall& call) {
  Account& account = call.account();
  if (account.vipLevel() < kVipRequired || hasSecret(account) || call.text("secret").size() != kSecretLength) {
    return call.reply({{"status", -1}, {"msg", "Không tạo được mật khẩu"}});
  }
  setSecret(account, call.text("secret"));
  call.reply({{"status", 1}});
}

// The stand-in sends no e-mail, so the new secret goes to the inbox.
void SafeBox::resetSecret(WebCall& call) {
  if (!hasSecret(call.account())) return call.reply({{"status", -1}, {"msg", "Bạn chưa tạo két"}});
  const QString secret = QString::number(chance.range(1000, 10'000));
  setSecret(call.account(), secret);
  postLetter(server, call.account(), {.from = "Veska", .title = "Mật khẩu két mới", .text = secret});
  call.reply({{"status", 1}});
}

void SafeBox::deposit(Command& command) {
  const Money chips = command.params.GetLong("chip");
  if (!hasSecret(command.account())) return refuse(command, "Bạn chưa tạo két");
  if (chips <= 0 || chips > command.account().chip) return refuse(command, "Bạn không đủ chip để gửi");
  transact(command, chips, "Gửi chip thành công");
}

void SafeBox::withdraw(Command& command) {
  const Money chips = command.params.GetLong("chip");
  if (!opensWith(command.account(), command.params.GetString("secret"))) {
    return refuse(command, "Mật khẩu két không đúng");
  }
  if (chips <= 0 || chips > saved(command.account())) return refuse(command, "Két không đủ chip để rút");
  transact(command, -chips, "Rút chip thành công");
}

void SafeBox::transact(Command& command, Money chips, const QString& successText) {
  Account& account = command.account();
  if (turnsLeft(account) <= 0) return refuse(command, "Bạn đã hết lượt giao dịch trong ngày");
  addToToday(server, boxOf(account));
  account.chip -= chips;
  boxOf(account)["chips"] = saved(account) + chips;
  command.reply(ParamObject()
                    .Put("status", 1)
                    .Put("msg", successText)
                    .Put("chip", account.chip)
                    .Put("bank", saved(account))
                    .Put("turn", turnsLeft(account)));
}

}  // namespace veska::standin
