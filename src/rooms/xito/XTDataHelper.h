// The words, colours and voices for what happens at a stud table.
#pragma once

#include <QColor>
#include <QString>

#include "rooms/xito/ConstXT.h"
#include "rooms/xito/XTUtils.h"

namespace veska::XTDataHelper {

struct Caption {
  QString text;
  QColor colour;
};

// The words on the banner of a Xì tố hand.
QString GetSprRow(XTType type);
// The words and the ground of a Xì tố badge. An unknown code shows as a raise.
Caption actionBadge(XTAction action);
// An unknown code has no word.
Caption GetTextActionLieng(XTAction action);
// For the server's name of a Liêng hand: "sap" (three of a kind), "lieng" (a run), "anh" (three courts) or points.
Caption resultLieng(const QString& label);

// One of the action's voice lines, at random; none for an unknown code.
void playVoice(XTAction action);
// For a bet that takes a player's last chip.
void playAllMoneyVoice();

}  // namespace veska::XTDataHelper
