/*
 * Gives away chips and wheel turns for accumulated top-ups, gift codes and watched videos. Tiers
 * and codes can be claimed once per account, which addOnce() enforces with lists in the account's
 * "rewards" section, and pay() then credits them. Videos work in two calls: an offer issues a key,
 * and the reward call spends that key before any chips are added. Prizes come from the rewards
 * catalogue, apart from the fixed sum for global videos.
 */
#include "standin/money/ChipRewards.h"

#include <QLocale>

#include "standin/money/Ledger.h"

namespace veska::standin {
namespace {

const Json& rewards(const char* kind) { return catalogue("money/rewards.json").at(kind); }

Money toppedUp(Account& account) { return account.section("payments").value("total", Money{0}); }

// False when the list has the entry already.
bool addOnce(Json& list, const Json& entry) {
  if (std::find(list.begin(), list.end(), entry) != list.end()) return false;
  list.push_back(entry);
  return true;
}

// Pays a prize of "chip" and "wheel", and gives the new totals under the same keys.
Json pay(Account& account, const Json& prize) {
  account.chip += prize.at("chip").get<Money>();
  return {{"chip", account.chip}, {"wheel", addWheelTurns(account, prize.at("wheel"))}};
}

}  // namespace

ChipRewards::ChipRewards(StandIn& server) : Feature(server) {
  web.api("/users/getpaymentaccumulation", {this, &ChipRewards::listTiers});
  web.api("/users/receiveaccumulation", {this, &ChipRewards::claimTier});
  web.api("/event/giftcode", {this, &ChipRewards::redeemCode});
  web.api("/users/requestads", {this, &ChipRewards::offerVideo});
  web.api("/users/rewardads", {this, &ChipRewards::payVideo});
  web.api("/users/requestglobalads", {this, [this](WebCall& call) { globalVideoKeys.offer(call); }});
  web.api("/users/rewardglobalads", {this, &ChipRewards::payGlobalVideo});
}

void ChipRewards::listTiers(WebCall& call) {
  call.reply({{"status", 1},
              {"total", toppedUp(call.account())},
              {"receive_index", listIn(call.account().section("rewards"), "tiers")},
              {"config", rewards("tiers")}});
}

void ChipRewards::claimTier(WebCall& call) {
  Account& account = call.account();
  const auto index = call.number("receive_index");
  // Tiers are numbered from 0, and the range is checked before the lookup.
  if (index < 0 || index >= std::ssize(rewards("tiers"))) return call.reply({{"status", -3}});
  const Json& tier = rewards("tiers").at(index);
  if (toppedUp(account) < tier.at("total").get<Money>()) return call.reply({{"status", -4}});
  // Has to be the last check, since it records the claim as it tests for it. Placed before the
  // top-up check, it would use up a tier that the player has not reached yet.
  if (!addOnce(listIn(account.section("rewards"), "tiers"), index)) return call.reply({{"status", -2}});
  call.reply({{"status", 1}, {"bonus", tier}, {"final", pay(account, tier)}});
}

void ChipRewards::redeemCode(WebCall& call) {
  // Spaces around the code and its case are ignored, so " abc1 " is looked up as "ABC1". A code in
  // the catalogue therefore has to be in capitals to be found.
  const std::string code = call.text("code").trimmed().toUpper().toStdString();
  if (!rewards("giftCodes").contains(code)) return call.reply({{"status", -1}, {"msg", "Mã quà tặng không tồn tại"}});
  if (!addOnce(listIn(call.account().section("rewards"), "codes"), code)) {
    return call.reply({{"status", -1}, {"msg", "Bạn đã dùng mã quà tặng này rồi"}});
  }
  const Json& gift = rewards("giftCodes").at(code);
  Json reply = pay(call.account(), gift);
  reply.update({{"status", 1}, {"chip_receive", gift.at("chip")}, {"wheel_receive", gift.at("wheel")}});
  call.reply(reply);
}

Json ChipRewards::videoOffer(Account& account) const {
  const Json& prizes = rewards("videos");
  const Json& videos = account.section("videos");
  const int watched = countToday(server, videos);
  // The number of videos watched today is also the index of the next prize. With 5 prizes and 4
  // watched, "car" shows the fifth prize and "nar" shows "Max".
  const auto prizeText = [&](int view) {
    return view < std::ssize(prizes) ? QLocale(QLocale::Vietnamese).toString(prizes.at(view).get<qint64>()) : "Max";
  };
  Json offer = {{"status", 1},           {"at", 1},       {"car", prizeText(watched)}, {"nar", prizeText(watched + 1)},
                {"amax", prizes.size()}, {"asc", watched}};
  const qint64 wait = videos.value("nextAt", qint64{0}) - server.clock.dateTime().toSecsSinceEpoch();
  // Present only while the player still has to wait, and offerVideo() takes its absence as leave
  // to issue a key.
  if (wait > 0) offer["adsd"] = wait;
  return offer;
}

void ChipRewards::offerVideo(WebCall& call) {
  Json offer = videoOffer(call.account());
  if (offer.at("asc") >= offer.at("amax")) return call.refuse("Bạn đã hết lượt xem hôm nay");
  if (!offer.contains("adsd")) offer["adsk"] = videoKeys.issue(call.account());
  call.reply(offer);
}

void ChipRewards::payVideo(WebCall& call) {
  if (!videoKeys.spend(call)) return call.refuse("Lượt xem không hợp lệ");
  Account& account = call.account();
  Json& videos = account.section("videos");
  // Uses the count from before this video, so the first of the day pays entry 0. Counting it first
  // would skip that entry.
  account.chip += rewards("videos").at(countToday(server, videos)).get<Money>();
  addToToday(server, videos);
  videos["nextAt"] = server.clock.dateTime().toSecsSinceEpoch() + kSecondsBetweenVideos;

  // Built after the count and the wait are stored, so it describes the next video and normally
  // carries the full wait of 30 seconds.
  Json reply = videoOffer(account);
  reply["chip"] = account.chip;
  call.reply(reply);
}

// Pays the same sum each time, and neither counts towards the daily videos nor starts their wait.
void ChipRewards::payGlobalVideo(WebCall& call) {
  if (!globalVideoKeys.spend(call)) return call.refuse("Lượt xem không hợp lệ");
  call.account().chip += kGlobalVideoReward;
  call.reply({{"status", 1}, {"chip", call.account().chip}});
}

}  // namespace veska::standin
