/*
 * Runs the shared half of a bet panel: tabs, type buttons, digit pickers and the scale set the
 * type, number and stake, and the labels are redrawn from them. CheckStateType and setStake both
 * end in ProcessWinMoney, because the preview depends on type and stake alike. Confirming fills
 * and opens the popup; its place button then calls the panel's own SendLotteryInfoRequest, which
 * goes out through sendBet.
 */
#include "lottery/bet/BetForm.h"

#include "core/net/CommandKey.h"
#include "core/net/SFS.h"

namespace veska {
namespace {

using enum LotteryBetType;

// The types behind the two buttons of each tab.
constexpr std::array<std::array<LotteryBetType, 2>, 4> kGroups{
    {{Lo2So, Lo3So}, {BaCang, BaCang}, {DeDau, DeDacBiet}, {Dau, Duoi}}};

}  // namespace

BetForm::BetForm(Node root) : Component(root) {
  for (int group = 0; group < std::ssize(kGroups); ++group) {
    onClick(QString("group%1").arg(group), [this, group] { CheckStateType(kGroups[group][0]); });
  }
  for (int place = 0; place < std::ssize(btnType); ++place) {
    // The tab is looked up at the click, not at wiring, so one pair of buttons serves all the
    // tabs: with Type in group 2, button 1 picks DeDacBiet.
    Button(btnType[place]).onClick([this, place] { CheckStateType(kGroups[betKind(Type).group][place]); });
  }
  for (const Dropdown& picker : DrNum) picker.onChange([this](int) { ChangeTxtBetNumber(); });
  ScrMoney.onChange([this](double share) { setStake(stakeAt(static_cast<float>(share))); });
  onClick("confirm", [this] { ConFirmBet(); });
  onClick("confirmation/place", [this] { SendLotteryInfoRequest(); });
  onClick("confirmation/cancel", [this] { OffPanelXacNhan(); });
}

// Needs a finished panel: setStake calls the pure virtual stakeText, so the BetForm constructor
// cannot use this. The stake is set after the scale, so it stands whatever the scale's handler
// made of the zero.
void BetForm::resetForm() {
  resetDigits();
  ScrMoney.setValue(0);
  setStake(kMinLotteryStake);
  CheckStateType(Lo2So);
}

void BetForm::resetDigits() {
  for (const Dropdown& picker : DrNum) picker.setIndex(0);
}

void BetForm::CheckStateType(LotteryBetType type) {
  Type = type;
  const BetKind& kind = betKind(type);
  const auto& group = kGroups[kind.group];
  Toggle(part(QString("group%1").arg(kind.group))).setOn();
  btnType[type == group[0] ? 0 : 1].setOn();
  for (int place = 0; place < std::ssize(btnType); ++place) {
    // BaCang fills both places of its group, which leaves nothing to choose, so the pair is
    // hidden.
    btnType[place].show(group[0] != group[1]);
    btnType[place].set("text", QString(betKind(group[place]).caption));
  }
  for (int place = 0; place < std::ssize(DrNum); ++place) {
    DrNum[place].show(place < kind.digits);
    // betNumber skips hidden pickers, but zeroing them keeps an old digit from coming back: 4, 5,
    // 6 cut to two digits and widened again gives 450, not 456.
    if (place >= kind.digits) DrNum[place].setIndex(0);
  }
  txtHuongDan.setText(kind.help);
  txtLoaiDe.setText(kind.title);
  ChangeTxtBetNumber();
  ProcessWinMoney();
}

QString BetForm::betNumber() const {
  QString number;
  for (int place = 0; place < betKind(Type).digits; ++place) number += QString::number(DrNum[place].index());
  return number;
}

void BetForm::setStake(Money stake) {
  BetMoney = stake;
  txtTongTien.setText(stakeText());
  ProcessWinMoney();
}

void BetForm::ProcessWinMoney() {
  txtTienCon.setText(amountText(BetMoney / betKind(Type).units));
  txtTienThang.setText(amountText(previewPayout(Type, BetMoney)));
}

void BetForm::ConFirmBet() {
  const int type = static_cast<int>(Type);
  logLine(QString("Loai de = %1 So Danh = %2 Tien Dat = %3").arg(type).arg(intBetNumber()).arg(BetMoney));
  Label(PanelXacNhan.part("type")).setText(GetStringTypeByIndex(type));
  Label(PanelXacNhan.part("number")).setNumber(intBetNumber());
  Label(PanelXacNhan.part("stake")).setText(stakeText());
  Label(PanelXacNhan.part("left")).setText(amountText(addMoney(funds(), -BetMoney)));
  PanelXacNhan.open();
}

// Takes the number as text because the panels write it differently: for the digits 0 and 7,
// BetLotteryManager passes "07" and BetLotteryManager4 passes "7".
void BetForm::sendBet(const QString& number) const {
  SFS::Instance().SendRoomRequest(GamePacket(CommandKey::LotteryBet)
                                      .Put("Type", static_cast<int>(Type))
                                      .Put("BetNumber", number)
                                      .Put("BetMoney", BetMoney));
}

}  // namespace veska
