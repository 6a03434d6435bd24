/*
 * Runs the lottery screen: Init() resets it, asks the server for the betting window and starts the
 * download of results, and OnSFSResponse() hands each reply to the panel concerned. Panel says
 * which view is in front, OnDatCuoc whether the bet panel is open or waits behind the history, and
 * EndBetTime whether bets are refused. To change views, call closePanel() first and OnMID() or
 * OffMID() after it, because closePanel() chooses what to hide by the old value of Panel.
 */
#include "lottery/PopupLotteryManager.h"

#include "core/net/CommandKey.h"
#include "core/net/Messages.h"
#include "core/net/ParamKey.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/ui/HostScreen.h"
#include "core/ui/SoundManager.h"
#include "core/web/Downloads.h"

namespace veska {
namespace {

using enum LotteryPanel;

constexpr int kBetAccepted = 1;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

// Empty for a code that is no refusal.
QString refusalText(int code) {
  switch (code) {
    case -1: return "Bạn không có đủ tiền cược, vui lòng kiểm tra lại mức cược hoặc nạp thêm chip nhé!";
    case -2: return "Đặt cược không hợp lệ, vui lòng kiểm tra lại!";
    case -3: return "Tiền cược tối thiểu là 1000 chip, vui lòng kiểm tra lại";
    // Takes in the accepted code as well, so an empty text means only that the bet was not
    // refused.
    default: return {};
  }
}

// Splits seconds into two-digit fields and hides leading units that are zero: 3725 shows 01, 02
// and 05, while 45 shows the seconds alone.
void drawTime(const Node& box, std::int64_t time) {
  const auto write = [&box](const char* name, std::int64_t value) {
    Label(box.part(name)).setText(QString::number(value).rightJustified(2, '0'));
  };
  write("hours", time / kHour);
  write("minutes", time % kHour / kMinute);
  write("seconds", time % kMinute);
  box.part("hours").show(time >= kHour);
  box.part("minutes").show(time >= kMinute);
}

}  // namespace

// BtnBet gets no handler here, since Init() and ShowCountdownTime() give it different ones.
PopupLotteryManager::PopupLotteryManager(Node root) : Component(root) {
  listen(Tag::Lottery, &PopupLotteryManager::OnSFSResponse);
  onClick("back", [this] { BtnBackOnClick(); });
  BtnQuit.onClick([this] { BtnHomeLotteryOnClick(); });
  BtnBetPanel.onClick([this] { showPanelBet(); });
  onClick("history", [this] { OnHistoryButtonClick(); });
  onClick("statistics", [this] { OffMID(ThongKe), Statistical.AppearNumber(); });
  onClick("results", [this] { OffMID(KetQua), Result.ShowPanelResult(); });
  onClick("openShop", [] {
    if (HostScreen* home = HostScreen::current()) home->ShopOnClick();
  });
  onClick("openSettings", [] {
    if (HostScreen* home = HostScreen::current()) home->ModuleOnClick();
  });
}

void PopupLotteryManager::Init() {
  root.show();
  UserName.setText(myInfo().NAME);
  ChangeTextUserChip();
  avata.showMe();

  // Ends the tasks of an earlier opening before new ones start, so that an old countdown cannot
  // write over the new one.
  stopTasks();
  ThongTinDat.hide();
  // Betting counts as closed until the reply to LotteryInit says otherwise.
  setBettingOpen(false);
  BtnBet.onClick([this] { BtnBetLotteryOnClick(); });
  // Also closes a panel left open last time and clears OnDatCuoc.
  BtnHomeLotteryOnClick();
  ResultNotification.hide();
  Result.OnThangThua = false;
  Bet.forgetSentBets();
  feed.clear();

  askLottery(CommandKey::LotteryInit);
  start(LoadDataResult());
}

// Bets, refunds, winnings and the shop all change the balance.
void PopupLotteryManager::onUpdate(Seconds) {
  if (chipsShown != myInfo().CHIP()) ChangeTextUserChip();
}

void PopupLotteryManager::ChangeTextUserChip() {
  chipsShown = myInfo().CHIP();
  UserChip.setText(Utilities::GetStringMoneyByLong(chipsShown));
}

// A task, so that closing the screen drops a download that is under way.
Task PopupLotteryManager::LoadDataResult() {
  const Owner download;
  std::optional<QString> text;
  // The callback writes to a local of this task, and its owner is a local too, so both end
  // together. Even an empty answer sets the optional and ends the wait.
  downloadText(settings().resultsFeed, {&download, [&text](const QString& answer) { text = answer; }});
  co_await until([&text] { return text.has_value(); });
  feed.read(*text);  // NOLINT(bugprone-unchecked-optional-access): the wait ends only once the text has come
}

void PopupLotteryManager::OnSFSResponse(const GamePacket& packet) {
  if (packet.cmd == CommandKey::LotteryInit) return onLotteryInit(packet);
  if (packet.cmd == CommandKey::LotteryBet) return onLotteryBetting(packet);
  if (packet.cmd == LotteryCommand::History) return History.SetDataTenDay(packet);
  if (packet.cmd == CommandKey::USER_EXIT) return leave();
  // Whatever no branch above has claimed goes to the statistics, including their three number
  // commands. A new command needs its branch before this line.
  if (packet.cmd != CommandKey::ResultBet) return Statistical.SetArrayRepones(packet);
  const TodaysBets bets = TodaysBets::parse(packet);
  Result.SetBetResult(bets);
  History.SetDataBet(bets);
}

void PopupLotteryManager::onLotteryBetting(const GamePacket& packet) {
  const int code = packet.GetInt("grs");
  const QString refusal = refusalText(code);
  // The reply is matched to a bet by order alone, so every reply must settle exactly one. A code
  // that is neither accepted nor a known refusal settles it as not refused and shows no message.
  Bet.settleOldestBet(!refusal.isEmpty());
  if (!refusal.isEmpty()) alertManager.Show(refusal);
  if (code == kBetAccepted) {
    alertManager.Show("Đặt cược thành công, hãy chờ xem kết quả nhé!", {this, &PopupLotteryManager::AfterBetSuccess});
  }
}

void PopupLotteryManager::AfterBetSuccess() {
  Bet.OffPanelXacNhan();
  alertManager.Hide();
  // After a slow answer the player may be reading another panel already.
  if (Panel == DatCuoc || Panel == Main) OnHistoryButtonClick();
}

void PopupLotteryManager::leave() {
  Result.ClearDicData();
  root.hide();
  if (HostScreen* home = HostScreen::current()) home->UpdateInfoUser();
}

void PopupLotteryManager::onLotteryInit(const GamePacket& packet) {
  // A repeated reply would otherwise leave two countdowns drawing in turn.
  countdown.stop();
  if (!packet.GetBool(ParamKey::LOTTERY_ENABLE)) return ShowCountdownTime(0);
  // The remaining time is cut to whole seconds: 90500 becomes 90.
  countdown = start(CountdownTime(packet.GetLong(ParamKey::REMAIN_TIME) / 1000));
}

// Each step waits before it draws, so 90 first appears as 89. The last step passes 0, which closes
// betting. As the body runs before the test, a start at 0 also closes it, one second later.
Task PopupLotteryManager::CountdownTime(std::int64_t secondsLeft) {
  do {
    co_await seconds(1);
    ShowCountdownTime(--secondsLeft);
  } while (secondsLeft > 0);
}

// Greying alters the look only; taps still arrive, and their handlers check EndBetTime or show the
// alert.
void PopupLotteryManager::setBettingOpen(bool open) {
  EndBetTime = !open;
  BtnBet.set("greyed", !open);
  BtnBetPanel.set("greyed", !open);
  ThongTinDat.set("open", open);
  ImgBgTime.show(open);
  ImgBgTime_Top.show(open && Panel != Main);
}

void PopupLotteryManager::ShowCountdownTime(std::int64_t time) {
  ThongTinDat.show();
  setBettingOpen(time > 0);
  // From here on a tap on BtnBet brings the alert; Init() puts the opening handler back.
  if (time <= 0) return BtnBet.onClick([] { showAlertTimeOutBet(); });
  drawTime(ImgBgTime, time);
  drawTime(ImgBgTime_Top, time);
}

void PopupLotteryManager::showAlertTimeOutBet() {
  AlertController::api().showAlert("Đã hết thời gian đặt cược vui lòng quay lại vào ngày mai");
}

void PopupLotteryManager::OnMID() {
  Panel = Main;
  BtnQuit.hide();
  BtnBet.hide();
  ImgBgTime_Top.hide();
  MID.show();
}

void PopupLotteryManager::OffMID(LotteryPanel panel) {
  Panel = panel;
  MID.hide();
  BtnQuit.show();
  BtnBet.show(panel != DatCuoc);
  // Shows the clock at once instead of at the next tick of the countdown.
  ImgBgTime_Top.show(!EndBetTime);
}

// Leaves Panel as it is; the caller sets it next through OnMID() or OffMID().
void PopupLotteryManager::closePanel() {
  switch (Panel) {
    case DatCuoc: return Bet.root.hide();
    case LichSu: return History.Hide();
    case ThongKe: return Statistical.BackUpInit();
    case KetQua: return Result.BackUpInit();
    case Main: return;
  }
}

void PopupLotteryManager::showPanelBet() {
  // Tested before anything is closed, so a refusal leaves the current panel in place.
  if (EndBetTime) return showAlertTimeOutBet();
  closePanel();
  OnDatCuoc = true;
  OffMID(DatCuoc);
  Bet.Init();
}

void PopupLotteryManager::OnHistoryButtonClick() {
  closePanel();
  OffMID(LichSu);
  History.Show();
}

// The main view only asks to leave; the screen closes in leave() when the server answers. The
// results panel handles the step itself while OnThangThua is false. A history opened from the bet
// panel leads back there, without running Bet.Init() again; otherwise the way leads to the main
// view.
void PopupLotteryManager::BtnBackOnClick() {
  if (Panel == Main) return askLottery(CommandKey::USER_EXIT);
  if (Panel == KetQua && !Result.OnThangThua) return Result.CheckOnPanelResult();
  if (Panel != LichSu || !OnDatCuoc) return BtnHomeLotteryOnClick();
  closePanel();
  OffMID(DatCuoc);
  Bet.root.show();
}

void PopupLotteryManager::BtnHomeLotteryOnClick() {
  closePanel();
  // Reads and clears the flag in one step, so the confirmation is put away only if the bet panel
  // had been opened, even when the history now covers it.
  if (std::exchange(OnDatCuoc, false)) Bet.OffPanelXacNhan();
  OnMID();
}

// Silent until the server has said whether betting is open.
void PopupLotteryManager::BtnBetLotteryOnClick() {
  // EndBetTime is also true before the first reply, when showPanelBet() would wrongly announce
  // that time is up.
  if (EndBetTime) return;
  SoundManager::PlaySound(SoundManager::BUTTON_CLICK);
  showPanelBet();
}

}  // namespace veska
