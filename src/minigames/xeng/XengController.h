// Xèng, the fruit machine, played with points of its own. The player bets on eight symbols, a
// pointer sweeps the lamps, and a win is collected or gambled on a double-up ("tài xỉu").
//
// The service's balance includes a win at once. The credit shown is that balance less the bets on
// the board and less a win that has not been collected.
#pragma once

#include "core/web/WebReply.h"
#include "minigames/xeng/PopupExchangeXeng.h"
#include "shop/catalogue/PopupShopManager.h"

namespace veska {

class XengController : public Component {
 public:
  static constexpr auto kScene = "minigames/xeng/XengScene.qml";

  explicit XengController(Node root);

 private:
  using Hints = XengView::Hints;

  void bindControls();
  void onHidden() override;
  void GetDataBarComplete(const QString& text);
  void UpdateInfoBar();
  void checkHintByBarPoint();
  void ShowExchangePanel();
  void ShopOnClick(bool byGem);

  // One point on each symbol from first to last.
  void placeBets(int first, int last);
  void Run();
  void collectWin();
  bool stakeBoard();
  void ResponseRunGameBar(const WebReply& reply);
  void abandonRun();
  Task playRunSounds();
  Task playRun(xeng::RunResult result);
  Task RunLuckyBonusAnimation(std::vector<xeng::LuckyShot> shots);
  Task AutoRunGame();
  void endTurn();

  void TaiXiu(xeng::Side side);
  Task playDoubleUp(WebReply reply);
  void RightWinPointTxiu();
  void LeftWinPointTxiu();

  XengView& view = attachTo<XengView>(root);
  HoldButtonHelper& holdButtonHelper = attachTo<HoldButtonHelper>(root);
  Lazy<PopupExchangeXeng> panelExchange{part("exchanges"), [this](PopupExchangeXeng& popup) {
                                          popup.whenClosed(method(&XengController::UpdateInfoBar));
                                        }};
  Lazy<PopupShopManager> Shop{part("popups")};
  Toggle checkAuto = part("auto");

  xeng::Bets bets{};
  bool boardWasRun = false;  // so running it again costs its points again
  bool isBet = false;        // the board holds this turn's bets, or their win is pending
  bool isNew = false;        // the next bet clears the board first
  bool isRun = false;
  bool isTaixiu = false;
  bool autoRun = false;
  bool isFirstRun = false;
  int curWin = 0;
  Tween creditCount;
};

void registerXeng();

}  // namespace veska
