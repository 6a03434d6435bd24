#include "minigames/horses/PanelResultEndRace.h"

namespace veska {

PanelResultEndRace::PanelResultEndRace(Node root) : Component(root) { Popup(root).hideOnClose(); }

void PanelResultEndRace::showResult(const QString& heading, const std::optional<std::vector<HorseBet>>& result) {
  lstHorseMyBet.clear();
  txtKhongCuoc.show(!result);
  if (!result) return ShowHorseWin(heading);
  for (const auto& [slot, ratio] : board) {
    const auto bet = std::ranges::find(*result, slot, &HorseBet::slot);
    if (bet != result->end()) addRow({slot, ratio, bet->chip, bet->chipwin});
  }
  ShowHorseWin(heading);
}

void PanelResultEndRace::showHistory(const QString& heading, const std::vector<HorseBet>& bets) {
  lstHorseMyBet.clear();
  for (const HorseBet& bet : bets) addRow(bet);
  ShowHorseWin(heading);
}

Node PanelResultEndRace::getHorseMyPetBySlot(const QString& slot) const {
  for (const Node& row : lstHorseMyBet.rows()) {
    if (Label(row.part("slot")).text() == slot) return row;
  }
  return {};
}

void PanelResultEndRace::addRow(const HorseBet& bet) const {
  const Node row = lstHorseMyBet.addRow();
  Label(row.part("slot")).setText(bet.slot);
  Label(row.part("ratio")).setText("x" + QString::number(bet.ratio));
  Label(row.part("bet")).setNumber(bet.chip);
  Label(row.part("won")).setNumber(bet.chipwin);
  row.part("highlight").show(bet.chipwin > 0);
}

void PanelResultEndRace::ShowHorseWin(const QString& heading) const {
  root.show();
  TxtHorseWin.setColouredText(heading);
  lstHorseMyBet.scrollToStart();
}

}  // namespace veska
