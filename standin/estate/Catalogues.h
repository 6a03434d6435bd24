// What the estate's, the skins' and the gifts' catalogues have in common.
#pragma once

#include "standin/frame/Painter.h"
#include "standin/frame/WebCall.h"

namespace veska::standin {

inline constexpr auto kCannotAfford = "Số dư của bạn không đủ.";

// Null when the catalogue file has no such entry.
inline const Json* findEntry(const char* file, const QString& id) {
  for (const Json& entry : catalogue(file))
    if (entry.at("id").get<QString>() == id) return &entry;
  return nullptr;
}

// An entry's picture is named after its id.
inline QString pictureName(const Json& entry) { return entry.at("id").get<QString>() + ".png"; }

inline void servePicture(const char* file, WebCall& call) {
  if (const Json* entry = findEntry(file, call.fileStem())) call.replyPicture(paintIcon(entry->at("emoji")));
}

inline bool spendGems(Account& account, Money gems) {
  if (account.gem < gems) return false;
  account.gem -= gems;
  return true;
}

// Takes the entry's price in "chip" or "gem". A price of 0 means that it is not sold for that.
inline bool payFor(Account& account, const Json& entry, const QString& currency) {
  if (currency != "chip" && currency != "gem") return false;
  const Money price = entry.at(currency.toStdString());
  return price > 0 && (currency == "chip" ? account.spend(price) : spendGems(account, price));
}

// Reports success with the new balances.
inline void replyPaid(WebCall& call, Json details) {
  details.update({{"status", 1}, {"chip", call.account().chip}, {"gem", call.account().gem}});
  call.reply(std::move(details));
}

inline Json objectId(const Json& id) { return Json::object({{"$id", id}}); }

}  // namespace veska::standin
