/*
 * Fills one list of stakes in two ways: a result follows the slots of the board in their order,
 * while the history takes the bets as they come. Both first empty the rows and the slot lookup
 * together, as the lookup holds handles of those rows, and show the panel last.
 */
#include "minigames/horses/PanelResultEndRace.h"

namespace veska {

PanelResultEndRace::PanelResultEndRace(Node root) : Component(root) { Popup(root).hideOnClose(); }

void PanelResultEndRace::showResult(const QString& heading, const std::optional<std::vector<HorseBet>>& result) {
  lstHorseMyBet.clear();
  listedSlots.clear();
  // No result and an empty result differ: only the first shows the notice, though neither lists a
  // row.
  txtKhongCuoc.show(!result);
  if (!result) return ShowHorseWin(heading);
  for (const auto& [slot, ratio] : board) {
    const auto bet = std::ranges::find(*result, slot, &HorseBet::slot);
    // The ratio comes from the board, the chips and the win from the player's bet.
    if (bet != result->end()) addRow({slot, ratio, bet->chip, bet->chipwin});
  }
  ShowHorseWin(heading);
}

void PanelResultEndRace::showHistory(const QString& heading, const std::vector<HorseBet>& bets) {
  lstHorseMyBet.clear();
  listedSlots.clear();
  for (const HorseBet& bet : bets) addRow(bet);
  ShowHorseWin(heading);
}

Node PanelResultEndRace::getHorseMyPetBySlot(const QString& slot) const {
  const auto listed = listedSlots.find(slot);
  return listed == listedSlots.end() ? Node() : lstHorseMyBet.rowOf(listed->second);
}

void PanelResultEndRace::addRow(const HorseBet& bet) {
  // If a slot comes twice, both rows are listed but the lookup keeps the later one.
  listedSlots[bet.slot] = lstHorseMyBet.add([bet](const Node& row) {
    Label(row.part("slot")).setText(bet.slot);
    Label(row.part("ratio")).setText("x" + QString::number(bet.ratio));
    Label(row.part("bet")).setNumber(bet.chip);
    Label(row.part("won")).setNumber(bet.chipwin);
    row.part("highlight").show(bet.chipwin > 0);
  });
}

void PanelResultEndRace::ShowHorseWin(const QString& heading) const {
  root.show();
  TxtHorseWin.setColouredText(heading);
  lstHorseMyBet.scrollToStart();
}

}  // namespace veska
