// A winning pair with the player's stakes on that race: the result of the race just run, or the bet history.
#pragma once

#include <map>

#include "engine/Component.h"
#include "minigames/horses/HorseRecords.h"

namespace veska {

class PanelResultEndRace : public Component {
 public:
  static constexpr auto kScene = "minigames/horses/PanelResultEndRace.qml";

  explicit PanelResultEndRace(Node root);

  // The board of the coming race, which gives the result its slots, their order and their ratios.
  void AddNewDataBoard(std::vector<SlotRatio> ratios) { board = std::move(ratios); }
  // Lists the stakes whose slot is on the board. Without a result it says that there were none.
  void showResult(const QString& heading, const std::optional<std::vector<HorseBet>>& result);
  void showHistory(const QString& heading, const std::vector<HorseBet>& bets);
  // An empty handle when the slot is not listed, or out of view.
  Node getHorseMyPetBySlot(const QString& slot) const;
  void Hide() const { root.hide(); }

 private:
  void addRow(const HorseBet& bet);
  void ShowHorseWin(const QString& heading) const;

  List lstHorseMyBet = part("rows");
  Label TxtHorseWin = part("heading");
  Node txtKhongCuoc = part("noBet");  // không cược: no stake
  std::vector<SlotRatio> board;
  std::map<QString, List::Entry> listedSlots;
};

}  // namespace veska
