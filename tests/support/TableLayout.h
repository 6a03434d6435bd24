// Where the things of a card table may lie: on the green of its felt, inside the brass rim.
#pragma once

#include <QQuickItem>
#include <QStringList>

#include "engine/Node.h"

namespace veska {

// The felt's green, in the picture's own units: a rectangle whose short sides are half circles.
inline constexpr QRectF kFeltGreen(45, 39, 1350, 562);

// Whether the item lies wholly on the green of the table's felt ("felt" in a card room). A rectangle lies in it
// when its corners do.
inline bool liesOnFelt(const Node& item, const Node& felt) {
  const QRectF bounds = felt.item()->mapRectFromItem(item.item(), item.item()->boundingRect());
  const double radius = kFeltGreen.height() / 2;
  const auto inside = [&](QPointF corner) {
    const QPointF nearest(std::clamp(corner.x(), kFeltGreen.left() + radius, kFeltGreen.right() - radius),
                          kFeltGreen.center().y());
    return QLineF(nearest, corner).length() <= radius;
  };
  return inside(bounds.topLeft()) && inside(bounds.topRight()) && inside(bounds.bottomLeft()) &&
         inside(bounds.bottomRight());
}

// What every table has that a player reads or taps, and which nothing that a game shows may cover.
inline const QStringList kTableFixtures{"avatar",   "name",       "chips",     "exit",     "tableNumber",
                                        "tableBet", "openInvite", "openRules", "openChat", "worldChat"};
// What any table may show for a while that a player must read: a seat's gain or loss and result, a gain of experience,
// a refusal.
inline const QStringList kReadAtEveryTable{"moneyChange", "result", "levelUp/plaque", "alert/toast"};

// As much as a player may say at a table, in words as they come: as long as the chat lets a player type.
inline const QString kLongestSpeech =
    "Ván này bài đẹp quá, cả bàn cẩn thận nhé! Ai thua nhiều nhất thì khao trà sữa đi";

// The names of numbered parts: "card0" to "card51".
inline QStringList numbered(const QString& name, int count) {
  QStringList names;
  for (int number = 0; number < count; ++number) names << name + QString::number(number);
  return names;
}

}  // namespace veska
