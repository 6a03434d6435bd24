// What the item shop sells: avatar borders, name colours and protection from thrown items.
#pragma once

#include <QString>
#include <QStringList>

#include "engine/JSONNode.h"
#include "engine/Text.h"

namespace veska {

// An avatar border. It has one price; the other is empty.
struct BoderAvatar {
  QString id;
  QString vip_require;
  QString chip;
  QString gem;
};

// The colours on sale for a name in chat, each "red,green,blue".
struct ShopColor {
  int minvip = 0;
  Money cost = 0;
  QStringList color;
};

// An item that turns a throw back.
struct AvoidItem {
  int id = 0;
  QString name;
  JSONNode price;  // [{"days", "chip"}]
  QString image = QString("/avoiditem/%1.png").arg(id);
};

}  // namespace veska
