/*
 * Reads the event's replies into records and refuses those that lack what the event needs. Offers
 * come for every pig or not at all, and a gift needs a final balance. A count that cannot be read
 * stays empty instead of becoming 0, so callers can tell it from having no hammers.
 */
#include "minigames/piggy/PigRecords.h"

#include "core/text/Utilities.h"

namespace veska {
namespace {

// An empty optional compares as less than 0, so a missing number and -1 both give nothing, while 0
// is kept.
std::optional<int> countIn(const JSONNode& value) { return value.toInt() >= 0 ? value.toInt() : std::nullopt; }

QString textIn(const JSONNode& value) { return value.isNull() ? QString() : value.text(); }

std::vector<ItemShopDapHeo> parsePacks(const JSONNode& shop) {
  std::vector<ItemShopDapHeo> packs;
  for (const JSONNode item : shop["item"]) {
    packs.push_back({item["price_vnd"].text(), item["price_usd"].text(), item["turn"].text(), item["store_id"].text()});
  }
  return packs;
}

}  // namespace

std::optional<int> hammersIn(const JSONNode& reply, Pig pig) { return countIn(reply[hammerKey(pig)]); }

std::optional<PigOffers> parsePigOffers(const WebReply& reply) {
  PigOffers offers;
  for (const Pig pig : kPigs) {
    const auto hammers = hammersIn(reply, pig);
    if (!hammers) return std::nullopt;

    PigOffer& offer = offers[indexOf(pig)];
    const JSONNode gifts = reply.data()[indexOf(pig)]["gifts"];
    offer.hammers = *hammers;
    offer.maxChips = gifts["chip_max"].asInt();
    offer.maxCard = gifts["card_max"].asInt();
    if (gifts.has("wheel_max")) offer.maxWheelTurns = gifts["wheel_max"].text();
    // The shop's list has no entry for iron and so lies one place lower: the pig at index 1 reads
    // entry 0.
    if (pig != Pig::Iron) offer.packs = parsePacks(reply["shop"][indexOf(pig) - 1]);
  }
  return offers;
}

std::optional<PigGift> PigGift::parse(const WebReply& reply) {
  // A missing or unreadable balance becomes -1 and is refused with the negative ones; a balance of
  // 0 is valid.
  const Money balance = reply["final_chip"].toLong().value_or(-1);
  if (balance < 0) return std::nullopt;

  const JSONNode card = reply["card"];
  const QString turns = textIn(reply["wheel"]);
  // A negative win counts as 0, and "0" turns become an empty text, which hides their line in the
  // gift.
  PigGift gift{.chips = std::max(reply["chip"].asInt(), 0),
               .wheelTurns = turns == "0" ? QString() : turns,
               .card = {},
               .borderId = textIn(reply["id_avb"]),
               .hammersLeft = countIn(reply["hammer"]),
               .finalChips = balance};
  if (card.size() > 0) gift.card = Utilities::groupDigits(card["amount"].asInt()) + " " + card["provider"].text();
  return gift;
}

}  // namespace veska
