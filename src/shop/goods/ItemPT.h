// One ware of the goods shop.
#pragma once

#include "engine/JSONNode.h"
#include "engine/Text.h"

namespace veska {

struct ItemPT {
  static constexpr int kUnlimited = -1;

  QString id;
  QString name;
  QString des;
  QString image;
  int bought = 0;
  int quantity = 0;  // in stock
  Money price = 0;
  Money sale = 0;  // the reduced price, if above 0

  Money unitPrice() const { return sale > 0 ? sale : price; }

  static ItemPT parse(const JSONNode& item) {
    return {.id = item["_id"].id(),
            .name = item["name"].text(),
            .des = item["description"].text(),
            .image = item["image"].text(),
            .bought = item["bought"].asInt(),
            .quantity = item["qty"].asInt(),
            .price = item["price"].asLong(),
            .sale = item["sale"].asLong()};
  }
};

}  // namespace veska
