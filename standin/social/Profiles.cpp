/*
 * Handles the web calls by which players change their own account: details, password, name and
 * referrer. Each method makes its checks first and alters the account only when all have passed.
 * The referrer is also added to the sign-in reply, so the client knows whether a code was entered.
 */
#include "standin/social/Profiles.h"

#include "standin/login/SignIn.h"
#include "standin/money/Ledger.h"

namespace veska::standin {
namespace {

constexpr int kWrongPassword = 401;

// An empty string means that no referrer has been entered; enterReferrer() relies on this.
QString referrerOf(Account& account) { return account.section("referral").value("referrer", QString()); }

}  // namespace

Profiles::Profiles(StandIn& server) : Feature(server) {
  web.api("/users/update", {this, &Profiles::update});
  web.api("/users/ref", {this, &Profiles::enterReferrer});
  web.api("/userinfo/initchangeusername", {this, [](WebCall& call) { call.reply({{"change_name_fee", kRenameFee}}); }});
  web.api("/userinfo/changeUsername", {this, &Profiles::rename});
  server.feature<SignIn>().onSignIn(
      {this, [](Account& account, Json& reply) { reply["ref_id"] = referrerOf(account); }});
}

// One path takes two forms: the passwords, or the details together with the avatar.
void Profiles::update(WebCall& call) {
  // The mere presence of pwd decides, and the details sent along with it are then ignored.
  if (call.form.contains("pwd")) return changePassword(call);
  Account& account = call.account();
  account.identityCard = call.text("cmnd");
  account.phone = call.text("phone");
  account.email = call.text("email");
  // Unlike the three details above, which are overwritten as sent, an empty avatar keeps the
  // present one.
  if (!call.text("avatar").isEmpty()) account.avatar = call.text("avatar");
  call.reply({{"status", 1},
              {"avatar", account.avatar},
              {"info", {{"cmnd", account.identityCard}, {"phone", account.phone}, {"email", account.email}}}});
}

void Profiles::changePassword(WebCall& call) {
  // The code travels in the body of an ordinary reply, not through refuse().
  if (!call.account().hasPassword(call.text("old_pwd")))
    return call.reply({{"code", kWrongPassword}, {"message", "Mật khẩu cũ không đúng."}});
  call.account().setPassword(call.text("pwd"));
  call.reply({{"id", call.account().id}});
}

void Profiles::rename(WebCall& call) {
  Account& account = call.account();
  const QString name = call.text("username").trimmed();
  if (!isUsableName(name)) return call.refuse("Tên này không hợp lệ.");
  if (world.findByName(name)) return call.refuse("Tên này đã có người dùng.");
  // spend() takes the fee, so it must be the last check: an unusable or taken name costs nothing.
  if (!account.spend(kRenameFee)) return call.refuse("Bạn không đủ chip.");
  account.name = name;
  // name_key is the name in lower case without spaces: "Lan Anh" becomes "lananh".
  call.reply({{"status", 1}, {"chip", account.chip}, {"name", name}, {"name_key", name.toLower().remove(' ')}});
}

// A player's code is their account's id. Both sides are rewarded.
void Profiles::enterReferrer(WebCall& call) {
  const auto refuse = [&call](const char* reason) { call.reply({{"status", -1}, {"msg", reason}}); };
  Account& account = call.account();
  Account* referrer = world.find(call.text("refid").trimmed());
  // A referrer can be entered once per account. Without this test the reward could be drawn again
  // with each new code.
  if (!referrerOf(account).isEmpty()) return refuse("Bạn đã nhập mã giới thiệu rồi.");
  if (!referrer || referrer == &account) return refuse("Mã giới thiệu không đúng.");

  account.section("referral")["referrer"] = referrer->id;
  // The caller is paid at once, while the referrer, who may be offline, gets the same sum in a
  // letter.
  account.chip += kReferralChips;
  postLetter(server, *referrer,
             {.from = "Veska",
              .title = "Thưởng giới thiệu",
              .text = account.name + " đã nhập mã của bạn.",
              .chips = kReferralChips});
  call.reply({{"status", 1}, {"info", {{"items", account.balances()}}}, {"bonus", {{"chip", kReferralChips}}}});
}

}  // namespace veska::standin
