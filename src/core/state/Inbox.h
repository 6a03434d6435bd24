// One message of the player's inbox.
#pragma once

#include <QString>

#include "engine/JSONNode.h"

namespace veska {

struct Inbox {
  static constexpr int kCollected = 1;

  QString Id;
  QString Title;
  QString Content;
  QString Author;
  bool HaveItem = false;  // carries a gift
  int Status = 0;         // kCollected once the gift was taken
  JSONNode Items;         // the gift: "chip" and "gem"
  QString CreatedDate;    // date and time with a blank between, or "null"

  static Inbox parse(const JSONNode& message) {
    const JSONNode items = message["items"];
    return {.Id = message["id"].id(),
            .Title = message["title"].text(),
            .Content = message["desc"].text(),
            .Author = message["from_name"].text(),
            .HaveItem = items.exists() && !items.isNull(),
            .Status = items["status"].asInt(),
            .Items = items,
            .CreatedDate = message["created_date"].text()};
  }
};

}  // namespace veska
