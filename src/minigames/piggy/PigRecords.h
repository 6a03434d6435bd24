// The piggy-bank event's kinds of pig and the web service's records of it.
#pragma once

#include <array>
#include <vector>

#include "core/web/WebReply.h"

namespace veska {

// A pig ("heo") breaks only under the hammer ("búa") of its own metal. The numbers are "id_heo".
enum class Pig { Iron = 1, Silver, Gold };

inline constexpr std::array kPigs{Pig::Iron, Pig::Silver, Pig::Gold};

constexpr int indexOf(Pig pig) { return static_cast<int>(pig) - 1; }
inline QString metalOf(Pig pig) { return std::array{"iron", "silver", "gold"}[indexOf(pig)]; }
inline QString hammerKey(Pig pig) { return metalOf(pig) + "_hammer"; }

// Nothing unless the reply has a count of that pig's hammers.
std::optional<int> hammersIn(const JSONNode& reply, Pig pig);

// One pack of hammers.
struct ItemShopDapHeo {
  QString price_vnd;  // by phone card
  QString price_usd;  // in the store
  QString turn;       // hammers
  QString StoreId;
};

struct PigOffer {
  int hammers = 0;
  Money maxChips = 0;
  QString maxWheelTurns = "0";
  Money maxCard = 0;
  std::vector<ItemShopDapHeo> packs;
};

using PigOffers = std::array<PigOffer, kPigs.size()>;

// Nothing unless the reply has all three counts.
std::optional<PigOffers> parsePigOffers(const WebReply& reply);

// What one smash has won. A text is empty where there is no such prize.
struct PigGift {
  Money chips;
  QString wheelTurns;
  QString card;
  QString borderId;
  std::optional<int> hammersLeft;
  Money finalChips;

  // Nothing unless the reply has the new balance.
  static std::optional<PigGift> parse(const WebReply& reply);
};

}  // namespace veska
