/*
 * Creates chips from one QML component and counts those that lie in a container by their node
 * name.
 */
#include "minigames/common/TaiXiuBetChipManager.h"

#include "minigames/common/TXUtil.h"

namespace veska::TaiXiuBetChipManager {

Node CreateBetChip(const Node& parent, int index, const QString& text, bool isBot) {
  const Node chip = parent.create("minigames/common/BetChip.qml");
  chip.set("isBot", isBot);
  chip.set("pictureIndex", index);
  chip.set("text", text);
  chip.setPosition({0, 0});
  return chip;
}

Node createDenomination(const Node& parent, int index) {
  // The same index picks both picture and text, so it must be an index of kDenominations, 0 to 7.
  return CreateBetChip(parent, index, TXUtil::ConvertIndexToChipText(index));
}

int countBetMoney(const Node& container, bool countBot) {
  const QString kind = countBot ? "crowdChip" : "chip";
  return static_cast<int>(std::ranges::count(container.children(), kind, &Node::name));
}

}  // namespace veska::TaiXiuBetChipManager
