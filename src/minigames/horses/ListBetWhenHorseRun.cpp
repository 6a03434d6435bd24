/*
 * Merges the player's stakes by slot and rewrites a slot's row at each stake.
 */
#include "minigames/horses/ListBetWhenHorseRun.h"

#include "core/text/Utilities.h"

namespace veska {

void ListBetWhenHorseRun::Init() {
  // Both are emptied together, since each entry holds the handle of its row.
  lstHashSlot.clear();
  lstText.clear();
}

void ListBetWhenHorseRun::SetData(const QString& slot, int ratio, Money betmoney) {
  auto entry = std::ranges::find(lstHashSlot, slot, &Entry::slot);
  // A new slot starts with a bet of 0, so first and later stakes take the same path: 1000, then
  // 500, shows 1500.
  if (entry == lstHashSlot.end()) entry = lstHashSlot.insert(entry, {slot, ratio, 0, lstText.add(List::Fill())});
  entry->bet = addMoney(entry->bet, betmoney);
  const QString text = slot + "\n<color=#ff0000ff>x" + QString::number(entry->ratio) + "</color>\n" +
                       "<color=#ffa500ff>" + Utilities::GetStringMoneyByLongBigSmall(entry->bet) + "</color>";
  lstText.replace(entry->entry, [text](const Node& row) { Label(row.part("entry")).setColouredText(text); });
}

}  // namespace veska
