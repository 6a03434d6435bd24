#include "standin/money/MoneyExchange.h"

#include "standin/login/SignIn.h"
#include "standin/money/Ledger.h"

namespace veska::standin {

struct MoneyExchange::GiftRules {
  const char* unit;
  Money Account::* balance;
  Money Letter::* enclosure;
  const char* limitKey;  // in the VIP table
  Money mustKeep;
  Money smallest;
  int feePercent;  // taken out of the gift

  static const GiftRules kChips, kGems;
};

const MoneyExchange::GiftRules MoneyExchange::GiftRules::kChips{
    "chip", &Account::chip, &Letter::chips, "max_transfer_perday", 1'000'000, 100'000, 5};
const MoneyExchange::GiftRules MoneyExchange::GiftRules::kGems{
    "gem", &Account::gem, &Letter::gems, "max_transfer_gem_perday", 5, 2, 10};

namespace {

constexpr Money kChipsPerGem = 50'000;
constexpr int kGemFeePercent = 5;

const Json& rates() { return catalogue("money/exchange.json"); }

void refuseExchange(WebCall& call, const QString& reason) { call.reply({{"code", "refused"}, {"message", reason}}); }

bool takeGold(WebCall& call, Money gold) {
  if (call.account().gold < gold) return refuseExchange(call, "Bạn không đủ Gold"), false;
  call.account().gold -= gold;
  return true;
}

}  // namespace

MoneyExchange::MoneyExchange(StandIn& server) : Feature(server) {
  server.feature<SignIn>().onSignIn({this, [](Account& account, Json&) {
                                       const bool isNew = account.section("exchange").emplace("welcomed", true).second;
                                       if (isNew) account.gold += kWelcomeGold;
                                     }});
  web.api("/game/exchange", {this, [](WebCall& call) { call.reply(rates()); }});
  web.api("/event/exchangechip", {this, &MoneyExchange::sellChips});
  web.api("/event/exchangecard", {this, &MoneyExchange::sellCard});

  web.api("/userinfo/init", {this, [](WebCall& call) {
                               call.reply({{"chip_to_gem_fee", kGemFeePercent}, {"chip_to_gem_rate", kChipsPerGem}});
                             }});
  web.api("/userinfo/chiptogem", {this, &MoneyExchange::sellGems});

  web.api("/transfer/init", {this, [](WebCall& call) {
                               call.reply({{"min_chip", GiftRules::kChips.mustKeep},
                                           {"transfer_fee", GiftRules::kChips.feePercent},
                                           {"min_transfer", GiftRules::kChips.smallest},
                                           {"min_gem", GiftRules::kGems.mustKeep},
                                           {"transfer_gem_fee", GiftRules::kGems.feePercent},
                                           {"min_gem_transfer", GiftRules::kGems.smallest}});
                             }});
  zone.on("transferitem", {this, &MoneyExchange::giveChips});
  web.api("/transfer/transfergem", {this, &MoneyExchange::giveGems});
}

void MoneyExchange::sellChips(WebCall& call) {
  const Money chips = rates().at("gold_to_chip").value(call.text("gold").toStdString(), Money{0});
  if (chips == 0) return refuseExchange(call, "Gói chip không tồn tại");
  if (!takeGold(call, call.number("gold"))) return;
  call.account().chip += chips;
  call.reply({{"message", "Đổi chip thành công!"}, {"items", call.account().balances()}});
}

void MoneyExchange::sellCard(WebCall& call) {
  Account& account = call.account();
  const Money gold = rates().at("gold_to_card").at("rate").value(call.text("amount").toStdString(), Money{0});
  if (gold == 0) return refuseExchange(call, "Mệnh giá không tồn tại");
  const Json& allowances = rates().at("vip_exchange_card");
  const int level = std::min(account.vipLevel(), static_cast<int>(allowances.size()));
  if (level == 0 || allowances.at(level - 1).get<Money>() < call.number("amount")) {
    return refuseExchange(call, "Cấp VIP của bạn chưa đổi được mệnh giá này");
  }
  if (!takeGold(call, gold)) return;
  postLetter(server, account,
             {.from = "Veska",
              .title = "Thẻ cào " + call.text("provider"),
              .text = QString("Mã thẻ thử nghiệm: %1").arg(chance.range(100'000'000, 1'000'000'000))});
  call.reply({{"message", "Đổi thẻ thành công! Mã thẻ ở trong hộp thư."}, {"items", account.balances()}});
}

void MoneyExchange::sellGems(WebCall& call) {
  Account& account = call.account();
  const int gems = parseInt(call.text("gem")).value_or(0);
  if (gems <= 0) return call.refuse("Số gem không hợp lệ");
  if (!account.spend(gems * kChipsPerGem * (100 + kGemFeePercent) / 100)) return call.refuse("Bạn không đủ chip");
  account.gem += gems;
  call.reply({{"status", 1}, {"chip", account.chip}, {"gem", account.gem}});
}

void MoneyExchange::giveChips(Command& command) {
  const QString refusal = give(GiftRules::kChips, command.account(), command.params.GetString("to_user_name"),
                               command.params.GetLong("amount"), "Chúc bạn may mắn!");
  if (!refusal.isEmpty()) return command.reply(ParamObject().Put("status", -1).Put("msg", refusal));
  command.reply(ParamObject().Put("status", 1).Put("chip", command.account().chip));
}

void MoneyExchange::giveGems(WebCall& call) {
  const QString refusal =
      give(GiftRules::kGems, call.account(), call.text("to_user_name"), call.number("money"), call.text("msg"));
  if (!refusal.isEmpty()) return call.reply({{"status", -1}, {"msg", refusal}});
  call.reply({{"status", 1}, {"gem", call.account().gem}});
}

QString MoneyExchange::give(const GiftRules& rules, Account& giver, const QString& to, Money amount,
                            const QString& message) {
  Account* recipient = world.findByName(to);
  if (!recipient) return "Không tìm thấy người nhận";
  if (recipient == &giver) return "Bạn không thể tự tặng cho mình";
  const Money limit = catalogue("frame/vip.json").at(giver.vipLevel()).at("benefit").at(rules.limitKey);
  if (amount < rules.smallest || amount > limit) return "Số lượng tặng nằm ngoài hạn mức";
  if (giver.*rules.balance - amount < rules.mustKeep) return "Số dư của bạn không đủ";

  giver.*rules.balance -= amount;
  Letter letter{.from = giver.name, .title = giver.name + " tặng bạn " + rules.unit, .text = message};
  letter.*rules.enclosure = amount - amount * rules.feePercent / 100;
  postLetter(server, *recipient, letter);
  return {};
}

}  // namespace veska::standin
