// Makes the chips that lie and fly on a betting table.
#pragma once

#include "engine/Node.h"

namespace veska::TaiXiuBetChipManager {

// A chip at the centre of `parent`, with picture 0..7. The simulated crowd's chips have pictures of their own.
Node CreateBetChip(const Node& parent, int index, const QString& text, bool isBot = false);
// One chip of TXUtil::splitIntoChips.
Node createDenomination(const Node& parent, int index);

// The chips of one kind that lie directly in the container.
int countBetMoney(const Node& container, bool countBot);

}  // namespace veska::TaiXiuBetChipManager
