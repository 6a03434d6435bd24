#include "standin/money/Loans.h"

#include "standin/money/Ledger.h"

namespace veska::standin {
namespace {

constexpr Money kCreditPerVipLevel = 5'000'000;
constexpr int kInterestPercent = 2;

Money creditOf(const Account& account) { return kCreditPerVipLevel * account.vipLevel(); }
// "debt" or "interest".
Money owed(Account& account, const char* what) { return account.section("loan").value(what, Money{0}); }
void addOwed(Account& account, const char* what, Money chips) {
  account.section("loan")[what] = owed(account, what) + chips;
}

void refuse(const Command& command, const QString& reason) {
  command.reply(ParamObject().Put("status", -1).Put("message", reason));
}

}  // namespace

Loans::Loans(StandIn& server) : Feature(server) {
  zone.on("credit_Info", {this, &Loans::describe});
  zone.on("credit_Borrow", {this, &Loans::lend});
  zone.on("credit_Pay", {this, &Loans::takeRepayment});
  zone.on("credit_History", {this, &Loans::tellHistory});
}

void Loans::describe(Command& command) {
  Account& account = command.account();
  const Money debt = owed(account, "debt");
  command.reply(ParamObject()
                    .Put("uservip", std::int64_t{account.vipLevel()})
                    .Put("maxcredit", creditOf(account))
                    .Put("debt", debt)
                    .Put("mortgageVip", (debt + kCreditPerVipLevel - 1) / kCreditPerVipLevel)
                    .Put("interest", owed(account, "interest")));
}

void Loans::lend(Command& command) {
  Account& account = command.account();
  const Money chips = command.params.GetLong("chipborrow");
  if (creditOf(account) == 0) return refuse(command, "Bạn cần đạt VIP 1 để vay chip");
  if (chips <= 0) return refuse(command, "Bạn chưa chọn số chip");
  if (chips > creditOf(account) - owed(account, "debt")) return refuse(command, "Số chip vượt hạn mức vay");
  account.chip += chips;
  addOwed(account, "debt", chips);
  addOwed(account, "interest", chips * kInterestPercent / 100);
  record(account, Entry::Borrowed, chips);
  command.reply();
}

// Takes no more than is owed.
void Loans::takeRepayment(Command& command) {
  Account& account = command.account();
  const Money offered = command.params.GetLong("paidchip");
  if (offered <= 0) return refuse(command, "Bạn chưa chọn số chip");
  const Money interest = std::min(offered, owed(account, "interest"));
  const Money principal = std::min(offered - interest, owed(account, "debt"));
  if (interest + principal == 0) return refuse(command, "Bạn không có khoản nợ nào");
  if (!account.spend(interest + principal)) return refuse(command, "Bạn không đủ chip để trả");
  addOwed(account, "interest", -interest);
  addOwed(account, "debt", -principal);
  record(account, Entry::InterestPaid, interest);
  record(account, Entry::PrincipalRepaid, principal);
  command.reply();
}

void Loans::record(Account& account, Entry type, Money chips) {
  if (chips == 0) return;
  Json& history = listIn(account.section("loan"), "history");
  history.insert(history.begin(), Json{{"type", type}, {"chip", chips}, {"date", timestamp(server)}});
}

void Loans::tellHistory(Command& command) {
  ParamArray history;
  for (const Json& entry : listIn(command.account().section("loan"), "history")) {
    history.Add(ParamObject()
                    .Put("type", entry.at("type").get<int>())
                    .Put("chip", entry.at("chip").get<Money>())
                    .Put("created_date", entry.at("date").get<QString>()));
  }
  command.reply(ParamObject().Put("history", history));
}

}  // namespace veska::standin
