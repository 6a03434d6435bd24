/*
 * Plays the fruit machine turn by turn: bets leave the shown credit as they are placed, a request
 * runs the board, and coroutines then show the answer, its bonus shots and the double-up.
 * view.credit and view.win hold the amounts in play, while myInfo().BAR_POINT holds the balance
 * from the last good reply. The flags isRun, isTaixiu, isBet, isNew and autoRun decide which
 * controls respond at a given moment. A win waits in view.win until it is collected or lost, and
 * endTurn then frees the board for the next turn.
 */
#include "minigames/xeng/XengController.h"

#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/Scenes.h"
#include "core/ui/SoundManager.h"
#include "core/web/API.h"
#include "engine/Random.h"

namespace veska {
namespace {

using Sound = SoundManager;

// Indexed by the last symbol of a bet, less one: symbol 1 plays BAR_BET0, and a bet on all symbols
// plays the sound of the highest.
constexpr std::array kBetSounds{Sound::BAR_BET0, Sound::BAR_BET1, Sound::BAR_BET2, Sound::BAR_BET3,
                                Sound::BAR_BET4, Sound::BAR_BET5, Sound::BAR_BET6, Sound::BAR_BET7};
constexpr auto kOutOfPoints = "Bạn Không Đủ Điểm Để Chơi Vui Lòng Quy Đổi Kim Cương Để Lấy Điểm Chơi Tiếp!";
constexpr auto kNoBet = "Bạn Chưa Chọn Cược";

// The "status" of a refused run.
constexpr int kTooFewPoints = -1;
constexpr int kEmptyBoard = -2;

constexpr Seconds kCountUpTime = 0.1;
constexpr Seconds kLuckySuspense = 2;
constexpr Seconds kLuckyShotTime = 1.8;
constexpr Seconds kAutoPause = 1.8;
constexpr Seconds kAutoPauseAfterWin = 1;
// Twenty flashes of 0.1 s keep the draw rolling for about 2 seconds.
constexpr int kDrawFlashes = 20;
constexpr Seconds kDrawFlashTime = 0.1;

void say(const QString& text) { AlertController::api().showAlert(text); }

bool isRefusal(const WebReply& run) { return run.status() == kTooFewPoints || run.status() == kEmptyBoard; }
bool isPlayableRun(const WebReply& run) { return !isRefusal(run) && xeng::RunResult::parse(run); }
// Only the presence of the balance is tested, not its value, so a double-up that leaves 0 points
// still counts as played.
bool isPlayedDoubleUp(const WebReply& reply) { return reply.succeeded() && reply["current_point"].toInt(); }

// Stores the points that a good reply names, even when the machine has been left meanwhile.
onCallBackString storingPoints(bool (*isGood)(const WebReply&), Callback<const WebReply&> done) {
  return {&myInfo(), [=](const QString& text) {
            const WebReply reply(text);
            // Stored before done runs, so the handlers can already take BAR_POINT for the new
            // balance.
            if (isGood(reply)) myInfo().BAR_POINT = reply["current_point"].asInt();
            done(reply);
          }};
}

}  // namespace

void registerXeng() { registerScene<XengController>(GameScene::XengHoaQua); }

// Without a login nothing is bound or requested. Otherwise the info bar shows the balance at hand
// until GetDataBarComplete brings the reply.
XengController::XengController(Node root) : Component(root) {
  if (!gameHelper().IS_LOAD_LOGIN) {
    ChangeScene(GameScene::LoginScene);
    return;
  }
  LoadingManager::ENABLE(false);
  bindControls();
  view.Hint(Hints::DimOnly);
  UpdateInfoBar();
  Sound::PlaySound(Sound::BAR_BgXeng, true);
  API::Instance().RequestGetBarGameData({this, &XengController::GetDataBarComplete});
  PopupShopManager::requestPriceLists();
}

void XengController::bindControls() {
  for (int symbol = 1; symbol <= xeng::kSymbols; ++symbol) {
    holdButtonHelper.bind(view.betPlace(symbol), {this, [this, symbol] { placeBets(symbol, symbol); }});
  }
  holdButtonHelper.bind(part("betAll"), {this, [this] { placeBets(1, xeng::kSymbols); }});
  onClick("go", [this] { Run(); });
  // isFirstRun is set by the first run that is sent and stays set. Until then the switch only
  // holds its position, which Run() reads itself. Afterwards it takes effect at once, so switching
  // it off during a run keeps AutoRunGame from going on.
  checkAuto.onChange([this](bool on) { autoRun = isFirstRun && on; });
  onClick("xiu", [this] { TaiXiu(xeng::Side::Xiu); });
  onClick("tai", [this] { TaiXiu(xeng::Side::Tai); });
  onClick("winLeft", [this] { LeftWinPointTxiu(); });
  onClick("winRight", [this] { RightWinPointTxiu(); });
  onClick("openExchange", [this] { ShowExchangePanel(); });
  onClick("buyGems", [this] { ShopOnClick(true); });
  onClick("back", [] {
    LoadingManager::ENABLE(true);
    ChangeScene(GameScene::HomeSceneV2);
  });
}

// Sounds outlive scenes.
void XengController::onHidden() {
  // These are the sounds started with true, which go on until they are stopped. A new one belongs
  // in this list too.
  for (const char* loop : {Sound::BAR_BgXeng, Sound::BAR_OverRun, Sound::BAR_WaitLuckyShoot, Sound::BAR_TaiXiu}) {
    Sound::StopSound(loop);
  }
}

void XengController::GetDataBarComplete(const QString& text) {
  const WebReply reply(text);
  if (!reply.succeeded()) return;
  // A rate that cannot be read leaves the last good one.
  const auto rate = [](const JSONNode& value, int earlier) {
    const auto given = value.toInt();
    return given && *given > 0 ? *given : earlier;
  };
  XengRates& rates = perRun<XengRates>();
  rates = {.GemToPoint = rate(reply["gem_to_point"]["out"], rates.GemToPoint),
           .PointToGem = rate(reply["point_to_gem"]["in"], rates.PointToGem)};
  view.showRatios(reply.data());
  if (isBet || isRun) return;  // a late reply must not hand back the points on the board
  view.credit.set(myInfo().BAR_POINT);
  checkHintByBarPoint();
}

void XengController::UpdateInfoBar() {
  view.credit.set(myInfo().BAR_POINT);
  view.txtDiamond.setNumber(myInfo().GEM);
}

void XengController::checkHintByBarPoint() {
  if (myInfo().BAR_POINT > 0) return view.Hint(Hints::BetOrGo);
  view.Hint(Hints::DimOnly);
  say(kOutOfPoints);
  autoRun = false;
  isNew = true;
}

void XengController::ShowExchangePanel() {
  // Closing the popup runs UpdateInfoBar, which sets the credit to BAR_POINT. With bets on the
  // board or a win pending, that would hand those points back.
  if (isBet || isRun || view.win.value() > 0) return say("Không Thể Quy Đổi Khi Đang Chạy. Vui Lòng Đợi Kết Thúc Ván!");
  panelExchange->Show();
}

void XengController::ShopOnClick(bool byGem) {
  Shop->Init({this, [this] { view.txtDiamond.setNumber(myInfo().GEM); }}, {this, [this] { Shop->Hide(); }}, false);
  Shop->Show(byGem);
}

// A turn

void XengController::placeBets(int first, int last) {
  if (isRun || autoRun) return;
  Sound::StopSound(Sound::BAR_BgXeng);
  // Played before the checks below, so a press that cannot bet is still heard.
  Sound::PlaySound(kBetSounds.at(last - 1));
  // A pending win has to be collected first. The count-up rewrites the credit at its steps, so a
  // bet taken off meanwhile would be lost from the display.
  if (view.win.value() != 0 || creditCount.running()) return;
  // Symbol 3 alone costs 3 - 3 + 1 = 1 point, all eight cost 8 - 1 + 1 = 8.
  const int cost = last - first + 1;
  if (view.credit.value() < cost) {
    return say("Bạn Không Đủ Điểm Để Đặt! Vui Lòng Quy Đổi Kim Cương Để Lấy Thêm Điểm!");
  }

  // These bets are paid for below, so stakeBoard must not charge for them again.
  boardWasRun = false;
  // The exchange is reached only while isBet is false, so the first bet of a turn clears the old
  // board and later ones add to it. Until that first bet the old board stays and can be run again.
  if (!isBet && std::exchange(isNew, false)) bets = {};
  for (int symbol = first; symbol <= last; ++symbol) ++bets[symbol - 1];
  isBet = true;
  view.showBets(bets);
  view.credit.add(-cost);
  view.HideEffectWin();
  view.Hint(Hints::BetOrGo);
}

// The button has two uses: with a win pending it only collects, otherwise it stakes the board and
// asks for a run. One press does not do both.
void XengController::Run() {
  if (isRun || isTaixiu || creditCount.running()) return;
  view.HideEffectWin();
  if (view.win.value() > 0) return collectWin();
  if (!stakeBoard()) return;

  view.txtTaiXiu.setText("0");
  view.Hint(Hints::None);
  // Set before the request leaves, so that neither a second press nor a new bet gets in while the
  // answer is awaited.
  isRun = isFirstRun = true;
  autoRun = checkAuto.isOn();
  API::Instance().RequestRunBarGame(xeng::XengBetList(bets),
                                    storingPoints(isPlayableRun, {this, &XengController::ResponseRunGameBar}));
}

// BAR_POINT already includes the win. With a balance of 100 and bets of 5 the credit shows 95; a
// win of 20 makes the balance 115, and the credit counts from 95 to 115. Counting to the balance
// instead of adding the win also keeps points moved by RightWinPointTxiu from being counted twice.
void XengController::collectWin() {
  creditCount = animate(root).value(view.credit.value(), myInfo().BAR_POINT, kCountUpTime,
                                    [this](double points) { view.credit.set(static_cast<Money>(points)); });
  endTurn();
  view.Hint(Hints::BetOrGo);
}

// Fresh bets have left the credit as they were placed.
bool XengController::stakeBoard() {
  const int total = std::reduce(bets.begin(), bets.end());
  if (total == 0) {
    say(kNoBet);
    return false;
  }
  // The first run of a board passes free and marks it; from then on a run takes the total again. A
  // board of 3 points run again at a credit of 97 leaves 94.
  if (!std::exchange(boardWasRun, true)) return true;
  if (view.credit.value() >= total) {
    view.credit.add(-total);
    return true;
  }
  say(kOutOfPoints);
  isNew = true;
  autoRun = false;
  return false;
}

void XengController::ResponseRunGameBar(const WebReply& reply) {
  if (isRefusal(reply)) say(reply.status() == kTooFewPoints ? "Bạn Không Đủ Điểm Để Cược" : kNoBet);
  // A refusal and a reply that does not parse both abandon the run, but only the refusal is
  // explained to the player.
  const auto run = isRefusal(reply) ? std::nullopt : xeng::RunResult::parse(reply);
  if (!run) return abandonRun();
  Sound::StopSound(Sound::BAR_BgXeng);
  start(playRunSounds());
  start(playRun(*run));
}

// storingPoints kept BAR_POINT unchanged for such a reply, so setting the credit to it returns the
// stake. boardWasRun stays true, and running the same board again takes the stake anew.
void XengController::abandonRun() {
  isRun = autoRun = false;
  endTurn();
  view.credit.set(myInfo().BAR_POINT);
  view.Hint(Hints::BetOrGo);
}

// Timed to the pointer: it gathers speed, whirls, slows and strikes.
Task XengController::playRunSounds() {
  // The delays add up to 1.8 + 1.1 + 1.3 = 4.2 s, so the hit sounds shortly before the pointer's
  // turn of 5 s ends. Nothing links the two: whoever changes kTurnTime in the view must change
  // these as well.
  Sound::PlaySound(Sound::BAR_StarRun);
  co_await seconds(1.8);
  Sound::StopSound(Sound::BAR_StarRun);
  Sound::PlaySound(Sound::BAR_OverRun, true);
  co_await seconds(1.1);
  Sound::StopSound(Sound::BAR_OverRun);
  Sound::PlaySound(Sound::BAR_PrepairEndRun);
  co_await seconds(1.3);
  Sound::PlaySound(Sound::BAR_HitResult);
}

// Takes the result by value, because the coroutine still uses it long after ResponseRunGameBar has
// returned.
Task XengController::playRun(xeng::RunResult result) {
  // curWin holds the whole win from the start, while the display begins with firstWin and grows
  // with the shots. A negative win counts as none.
  curWin = std::max(result.win, 0);
  co_await view.turnPointerTo(result.lamp);
  Sound::PlaySound(Sound::BAR_EndRun);
  view.win.set(result.firstWin);
  view.ShowEffectGlowXengWin(result.symbol);

  if (!result.luckyBonus.empty() || xeng::kLamps[result.lamp].symbol == xeng::kLucky) {
    co_await RunLuckyBonusAnimation(result.luckyBonus);
  }
  if (curWin > 0) {
    view.Hint(Hints::CollectOrDouble);
  } else {
    endTurn();
    // This can switch autoRun off, so it has to come before autoRun is read below.
    checkHintByBarPoint();
  }

  if (autoRun) co_await seconds(kAutoPause);
  // Run() returns at once while isRun is set, so the flag must fall before AutoRunGame calls it.
  // Until here it also keeps the player's buttons out of the pause.
  isRun = false;
  co_await AutoRunGame();
}

// Without any shot the lucky lamp swallows the stake.
Task XengController::RunLuckyBonusAnimation(std::vector<xeng::LuckyShot> shots) {
  Sound::PlaySound(Sound::BAR_WaitLuckyShoot, true);
  co_await seconds(kLuckySuspense);
  Sound::StopSound(Sound::BAR_WaitLuckyShoot);
  if (shots.empty()) co_return Sound::PlaySound(Sound::BAR_Nuot);

  for (const xeng::LuckyShot& shot : shots) {
    view.lightLamp(shot.lamp);
    view.win.add(shot.points);
    view.ShowEffectGlowXengWin(shot.symbol);
    Sound::PlaySound(Sound::BAR_LuckyShoot);
    co_await seconds(kLuckyShotTime);
  }
  // The reply's total has the last word: a first win of 10 with shots of 5 and 20 shows 10, 15 and
  // 35, and then curWin replaces the sum.
  view.win.set(curWin);
}

// With a win pending, the first Run() collects and the second starts the next turn. The pause of 1
// s outlasts the count-up of 0.1 s, during which Run() would do nothing. autoRun is read again
// afterwards, since the player may have switched it off.
Task XengController::AutoRunGame() {
  if (autoRun && view.win.value() > 0) {
    Run();  // which only collects
    co_await seconds(kAutoPauseAfterWin);
  }
  if (autoRun) Run();
}

// Leaves the bets in place for another run of the same board, and leaves the credit to the caller.
void XengController::endTurn() {
  view.win.set(0);
  isNew = true;
  isBet = false;
}

// The double-up

void XengController::TaiXiu(xeng::Side side) {
  if (view.win.value() <= 0 || autoRun || isTaixiu || isRun) return;
  isTaixiu = true;
  view.HideEffectWin();
  const auto play = [this](const WebReply& reply) { start(playDoubleUp(reply)); };
  API::Instance().RequestBarTaiXiu(static_cast<int>(side), static_cast<int>(view.win.value()),
                                   storingPoints(isPlayedDoubleUp, {this, play}));
}

// The reply is taken by value, since it is read again after the flashes, when the callback that
// delivered it has returned.
Task XengController::playDoubleUp(WebReply reply) {
  if (!isPlayedDoubleUp(reply)) {
    // The win stays on display and can still be collected or staked.
    isTaixiu = false;
    co_return checkHintByBarPoint();
  }

  Sound::PlaySound(Sound::BAR_TaiXiu, true);
  for (int flash = 0; flash < kDrawFlashes; ++flash) {
    // These numbers are only for show; the reply's luckypoint replaces them.
    view.txtTaiXiu.setNumber(Random::range(1, xeng::kHighestDraw + 1));
    co_await seconds(kDrawFlashTime);
  }
  Sound::StopSound(Sound::BAR_TaiXiu);
  view.txtTaiXiu.setText(reply["luckypoint"].text());
  isTaixiu = false;

  if (const int won = reply["point"].asInt(); won > 0) {
    // curWin follows the new win, because LeftWinPointTxiu measures its limit from it.
    view.win.set(curWin = won);
    Sound::PlaySound(Sound::BAR_WinSicBo);
    view.Hint(Hints::CollectOrDouble);
  } else {
    endTurn();
    // With neither bets nor a win outstanding, the credit equals the stored balance.
    view.credit.set(myInfo().BAR_POINT);
    Sound::PlaySound(Sound::BAR_Nuot);
    checkHintByBarPoint();
  }
}

// Both moves change only the displays, and so the stake of the next double-up.

void XengController::RightWinPointTxiu() {
  if (isRun || autoRun || view.win.value() <= 0) return;
  // The sum of win and credit stays the same, so collecting still ends at BAR_POINT.
  view.win.add(-1);
  view.credit.add(1);
}

void XengController::LeftWinPointTxiu() {
  // Reckoned from curWin and not from the display, so pressing again does not double again. With a
  // win of 20 and a balance of 115, the win becomes 40 and the credit 115 - 40 = 75.
  const Money doubled = Money{2} * curWin;
  if (isRun || autoRun || view.win.value() <= 0 || view.win.value() > doubled) return;
  view.win.set(doubled);
  view.credit.set(myInfo().BAR_POINT - doubled);
}

}  // namespace veska
