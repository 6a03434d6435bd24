// Stakes on who becomes the God of Gamblers ("thần bài"), and on single matches of his tournament,
// with the player's past stakes of both kinds. The server fixes the ratio and the minimum, and settles.
#pragma once

#include "engine/Component.h"
#include "events/gods/GodOfGamblers.h"

namespace veska {

// One match of the list, with the stake being composed on it.
class ItemUserCuocGiaiDau : public Component {
 public:
  using StakeOn = Callback<const gods::Match&, const QString& /*player id*/, Money>;

  ItemUserCuocGiaiDau(Node root, gods::Match match, StakeOn stake, Callback<const QString&> history);

 private:
  void AddChipQuyenGop(Money amount);

  const gods::Match match;
  Money chipCuoc = 0;
  Label txtCuoc = part("stake");
};

class ThanBaiDoanController : public Component {
 public:
  static constexpr auto kScene = "events/gods/PanelCuocThanBai.qml";

  explicit ThanBaiDoanController(Node root);

 private:
  enum Tab { Competitors, Matches };

  void OnChatResponse(const GamePacket& packet);
  void OnChangeTab();

  void showCompetitors(const GamePacket& packet);
  void addCompetitor(const gods::Competitor& competitor, bool mayGuess);
  void bindGuessPanel(const Popup& made);
  void ShowPanelCuoc(const QString& competitorId);
  void AddChipQuyenGop(Money amount);
  void CuocThanBai();
  void onGuessed(const GamePacket& packet);
  void ShowLichSu();
  void showGuesses(const GamePacket& packet);

  void showMatches(const GamePacket& packet);
  void stakeOnMatch(const gods::Match& match, const QString& playerId, Money stake);
  void onMatchStaked(const GamePacket& packet);
  void showMatchStakes(const GamePacket& packet);

  Popup panel = part("godOfGamblers");
  Toggle TabDanhSach = panel.part("competitorsTab");
  Toggle TabCapDau = panel.part("matchesTab");
  Label TitleStatusGiai = panel.part("status");
  Node scrollUser = panel.part("competitors");
  List contentUserThanBai = panel.part("competitors/rows");
  Node scrollCapDau = panel.part("matches");
  List contentUserGiaiDau = panel.part("matches/rows");
  // The popups, made when first opened.
  LaterParts<Popup> panelCuoc{part("guessSpot"), [this] { return Popup(part("guessPanel")); },
                              [this](const Popup& made) { bindGuessPanel(made); }};
  LaterParts<Popup> panelLichsuCuoc{part("guessesSpot"), [this] { return Popup(part("guessHistory")); },
                                    [](const Popup& made) { made.hideOnClose(); }};
  LaterParts<Popup> PanelLichsuCuocCapDau{part("stakesSpot"), [this] { return Popup(part("matchHistory")); },
                                          [](const Popup& made) { made.hideOnClose(); }};

  Tab curTab = Competitors;
  Money Mincuoc = 0;  // of a guess
  Money chipDuDoan = 0;
  QString curIdUserChose;
};

}  // namespace veska
