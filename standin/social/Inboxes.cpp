/*
 * Serves the letters stored in each account's inbox: the web calls list and delete them, and a
 * zone command collects the gift inside. Signing in adds a welcome letter where due and reports
 * how many letters are unread. Listing marks letters as seen, while collecting marks the gift as
 * paid, so the two states are independent.
 */
#include "standin/social/Inboxes.h"

#include "standin/login/SignIn.h"
#include "standin/money/Ledger.h"

namespace veska::standin {
namespace {

constexpr Money kWelcomeGems = 10;

Json& lettersOf(Account& account) { return listIn(account.section("inbox"), "messages"); }

Json::iterator findLetter(Json& letters, const QString& id) {
  return std::find_if(letters.begin(), letters.end(),
                      [&](const Json& letter) { return letter.value("id", QString()) == id; });
}

}  // namespace

Inboxes::Inboxes(StandIn& server) : Feature(server) {
  server.feature<SignIn>().onSignIn({this, &Inboxes::greet});
  web.api("/users/inbox", {this, &Inboxes::list});
  web.api("/users/removeinbox", {this, &Inboxes::remove});
  zone.on("receiveinbox", {this, &Inboxes::collect});
}

void Inboxes::greet(Account& account, Json& signInReply) {
  const bool signedUpHere = !account.deviceHash.isEmpty();
  // The test of deviceHash comes first, so an account without one does not get the flag and can
  // still be welcomed later. Once the flag is set, emplace() returns false and no second letter
  // follows.
  if (signedUpHere && account.section("inbox").emplace("welcomed", true).second) {
    postLetter(
        server, account,
        {.from = "Veska", .title = "Chào mừng bạn đến với Veska", .text = "Chúc bạn chơi vui!", .gems = kWelcomeGems});
  }
  // Counted after the welcome letter is posted, so that the count includes it.
  const Json& letters = lettersOf(account);
  signInReply["unread_inbox"] =
      std::count_if(letters.begin(), letters.end(), [](const Json& letter) { return !letter.contains("seen"); });
}

void Inboxes::list(WebCall& call) {
  Json newestFirst = Json::array();
  for (Json& letter : lettersOf(call.account())) {
    // The loop variable is a reference, so this marks the stored letter. Each copy then goes to
    // the front: stored a, b, c is sent as c, b, a.
    letter["seen"] = true;
    newestFirst.insert(newestFirst.begin(), letter);
  }
  call.reply(newestFirst);
}

void Inboxes::remove(WebCall& call) {
  Json& letters = lettersOf(call.account());
  const auto letter = findLetter(letters, call.text("remove_id"));
  if (letter == letters.end()) return call.refuse("Không tìm thấy thư.");
  letters.erase(letter);
  call.reply({{"status", 1}});
}

void Inboxes::collect(Command& command) {
  const auto refuse = [&command](const char* reason) {
    command.reply(ParamObject().Put("status", -1).Put("msg", reason));
  };
  Account& account = command.account();
  Json& letters = lettersOf(account);
  const auto letter = findLetter(letters, command.params.GetString("inbox_id"));
  if (letter == letters.end() || !letter->contains("items")) return refuse("Thư này không có quà.");
  Json& gift = letter->at("items");
  if (gift.value("status", 0) == 1) return refuse("Bạn đã nhận quà này rồi.");

  // Written through a reference into the stored letter, this is what makes a second claim fail the
  // check above.
  gift["status"] = 1;
  const Money chips = gift.at("chip");
  account.chip += chips;
  account.gem += gift.at("gem").get<Money>();
  command.reply(ParamObject().Put("status", 1).Put("receive", chips).Put("chip", account.chip).Put("gem", account.gem));
}

}  // namespace veska::standin
