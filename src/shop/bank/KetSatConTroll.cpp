/*
 * Runs the safe box page by page. The state check decides between the page that sets a secret and
 * the deposit and withdraw pages; transactions then go out as game packets, and OnChatResponse
 * takes the new balances and turns from their answers. The balances live in myInfo(), shared with
 * the rest of the client, while TURN and the count of unanswered requests belong to this box. A
 * check has to succeed before a transaction, because TURN starts at 0 and both transactions refuse
 * at 0.
 */
#include "shop/bank/KetSatConTroll.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/text/ConstText.h"
#include "core/ui/AlertController.h"
#include "core/ui/Scenes.h"
#include "core/web/API.h"
#include "shop/Settlement.h"
#include "shop/bank/AmountButtons.h"

namespace veska {
namespace {

constexpr auto kDeposit = "mainDepositBank";
constexpr auto kWithdraw = "mainWithdrawBank";
constexpr auto kWithdrawAtTable = "withdrawBank";

// The first three are answers to the state check. The value -1 has two meanings: no secret set yet
// in that check, and failure in the answers to a new secret, a forgotten one or a transaction.
constexpr int kOpen = 1;
constexpr int kNoSecretYet = -1;
constexpr int kVipTooLow = -2;
constexpr int kFailed = -1;

constexpr int kSecretLength = 4;
constexpr auto kNoTurnsText = "Số lượt giao dịch trog ngày đã hết. Bạn cần nâng cấp mức VIP để thêm lượt!";

void say(const QString& text) { AlertController::api().showAlert(text); }

// 0 for an empty input, and for digits that do not fit.
Money amountIn(const Input& input) { return parseLong(input.text()).value_or(0); }

void Cong_Tien(const Input& input, Money amount) {
  // Limiting the old sum to the maximum less the amount keeps the addition from overflowing. With
  // 300,000 typed, a press of 500,000 gives 800,000; close to the maximum, the sum stops there.
  input.setText(QString::number(std::min(amountIn(input), std::numeric_limits<Money>::max() - amount) + amount));
}

bool isAtTable() {
  // Whatever other scene is active counts as a table.
  return std::ranges::none_of(std::array{GameScene::WaitingRoom, GameScene::HomeSceneV2, GameScene::LoginScene},
                              isActiveScene);
}

}  // namespace

KetSatConTroll::KetSatConTroll(Node root) : Component(root) {
  // With the inputs limited to four characters, the later checks test only for too few.
  for (const Input& secret : {InputMatKhau, InputXacNhanMatKhau, InputMatKhauRut}) secret.setLimit(kSecretLength);
  BtnGui.onSelect([this] { showPage(PanelGui); });
  BtnRut.onSelect([this] { showPage(PanelRut); });
  onClick("create", [this] { InitPass(); });
  onClick("forgot", [this] { QuenMatKhau(); });
  onClick("deposit", [this] { GuiChip(); });
  onClick("clear", [this] { InputCHIPgui.setText("0"); });
  onClick("withdraw", [this] { RutChip(); });
  listen(Tag::ChatController, &KetSatConTroll::OnChatResponse);
}

// A page's amount buttons are made when it is first shown.
void KetSatConTroll::makeAmountButtons(const Node& page) {
  const List amounts = page.part("amounts");
  // showPage() comes here at each change of page, and filling the list again would double its
  // buttons.
  if (!amounts.isEmpty()) return;
  bindAmountButtons(amounts, {100'000, 500'000, 1'000'000, 10'000'000},
                    {this, std::bind_front(Cong_Tien, Input(page.part("amount")))});
}

// A hidden box hears no replies, so the balance has to come another way.
void KetSatConTroll::onHidden() {
  // Zeroing the count while reading it lets one refresh serve several open requests, and a second
  // hide sends nothing.
  if (std::exchange(unanswered, 0) > 0) SFS::Instance().SendZoneRefreshData();
}

void KetSatConTroll::KiemTraKetSat() { API::Instance().RequestCheckPass({this, &KetSatConTroll::RspCheckPass}); }

void KetSatConTroll::showFromChat(const QString& checked) {
  isOpenFromChat = true;
  RspCheckPass(checked);
}

// Sorts the check's answer. A missing status, a VIP level that is too low, or an open box without
// usable balances ends in a message and onChecked(false); other answers show the box and report
// true.
void KetSatConTroll::RspCheckPass(const QString& text) {
  const WebReply reply(text);
  const std::optional<int> status = reply.status();
  // An open box names both balances: the player's and the box's.
  struct Balances {
    Money chips, inBox;
  };
  std::optional<Balances> balances;
  const std::optional<Money> chips = BalanceBlock::parse(reply).chip, inBox = reply["bank"].toLong();
  // A negative box balance counts as unreadable, so status 1 with "bank" at -1 is treated as a
  // failure.
  if (chips && inBox && *inBox >= 0) balances = Balances{*chips, *inBox};
  if (!status || status == kVipTooLow || (status == kOpen && !balances)) {
    say(status == kVipTooLow ? "Bạn cần đạt VIP " + reply["vip_required"].text() + " để mở Két!" : reply.failureText());
    // Nothing may follow this call, since the host can destroy the box in it, as SafeBoxPopup
    // does.
    return onChecked(false);
  }
  if (status == kNoSecretYet) showPage(PanelPass);
  if (status == kOpen && balances) {
    TURN = reply["turn"].asInt();
    myInfo().setCHIP(balances->chips);
    myInfo().CHIPBANK = balances->inBox;
    redrawHeader();
    showPage(isOpenFromChat ? PanelRut : PanelGui);
    KiemTraLuot();
  }
  root.show();
  onChecked(true);
}

void KetSatConTroll::showPage(const Node& page) {
  for (const Node& each : {PanelPass, PanelGui, PanelRut}) each.show(each == page);
  if (page != PanelPass) makeAmountButtons(page);
  BtnGui.parent().show(page != PanelPass);
  // The tab is set here too, because a page can also be opened by a reply and not just by its tab.
  if (page != PanelPass) (page == PanelGui ? BtnGui : BtnRut).setOn();
  showBalances();
}

void KetSatConTroll::showBalances() {
  TxtChip.setText(Utilities::GetStringMoneyByLong(myInfo().CHIP()));
  TxtChipTrongKet.setText(Utilities::GetStringMoneyByLong(myInfo().CHIPBANK));
}

void KetSatConTroll::KiemTraLuot() {
  if (TURN > 0) return TxtLuot.setText("Bạn còn " + QString::number(TURN) + " lượt giao dịch trong ngày!");
  TxtLuot.setText("Bạn đã hết lượt giao dịch trong ngày!");
  say(kNoTurnsText);
}

// The secret

void KetSatConTroll::InitPass() {
  const QString secret = InputMatKhau.text();
  if (secret.isEmpty()) return say("Bạn cần nhập mật khẩu cho KÉT SẮT!");
  if (secret.size() < kSecretLength) return say("Mật Khẩu cần 4 ký tự!");
  if (InputXacNhanMatKhau.text().isEmpty()) return say("Bạn vui lòng xác nhận mật khẩu!");
  if (InputXacNhanMatKhau.text() != secret) {
    return say("Mật khẩu xác nhận không trùng khớp. Bạn vui lòng kiểm tra lại!");
  }
  if (InputEmail.text().isEmpty()) return say("Bạn cần nhập Email phòng trường hợp quên mật khẩu!");
  API::Instance().RequestInitPass(InputEmail.text(), secret, {this, &KetSatConTroll::RspInitPass});
}

void KetSatConTroll::RspInitPass(const QString& text) {
  const WebReply reply(text);
  if (!reply.status()) return say(reply.failureText());
  if (reply.status() != kFailed) KiemTraKetSat();  // only the state tells the turns
}

void KetSatConTroll::QuenMatKhau() {
  API::Instance().RequestQuenMatKhau({this, [](const QString& text) {
                                        const WebReply reply(text);
                                        // A reply without a status counts as failed.
                                        const bool sent = reply.status().value_or(kFailed) != kFailed;
                                        say(sent ? "Mật khẩu mới đã được gửi vào Email của bạn!" : reply.failureText());
                                      }});
}

// Transactions

void KetSatConTroll::GuiChip() {
  if (TURN <= 0) return say(kNoTurnsText);
  const Money chips = amountIn(InputCHIPgui);
  if (chips <= 0) return;
  // Counted before sending and taken off in OnChatResponse(), so that onHidden() knows whether an
  // answer is still due.
  ++unanswered;
  SFS::Instance().SendZoneRequest(GamePacket(kDeposit).Put("chip", chips));
}

void KetSatConTroll::RutChip() {
  if (TURN <= 0) return say(kNoTurnsText);
  const QString secret = InputMatKhauRut.text();
  if (secret.isEmpty()) return say("Bạn cần nhập mật khẩu KÉT SẮT để rút CHIP!");
  if (secret.size() < kSecretLength) return say("Mật Khẩu KÉT SẮT cần 4 ký tự!");
  const Money chips = amountIn(InputChipRut);
  if (chips <= 0) return say("Mời bạn nhập số CHIP cần gửi!");

  ++unanswered;
  const ParamObject request = ParamObject().Put("secret", secret).Put("chip", chips);
  // Both conditions are needed: a box opened from the chat in the waiting room still withdraws
  // through the zone.
  if (isOpenFromChat && isAtTable()) return SFS::Instance().SendRoomRequest(GamePacket(kWithdrawAtTable, request));
  SFS::Instance().SendZoneRequest(GamePacket(kWithdraw, request));
}

// There is one alert, so of the server's message and "no turns left" the later one shows.
void KetSatConTroll::OnChatResponse(const GamePacket& packet) {
  const bool isDeposit = packet.cmd == kDeposit;
  if (!isDeposit && packet.cmd != kWithdraw && packet.cmd != kWithdrawAtTable) return;
  // An answer that arrives with the count at 0 leaves it there, so the next request is still
  // counted as 1.
  unanswered = std::max(unanswered - 1, 0);
  const QString message = packet.GetString("msg");
  if (packet.GetInt("status") == kFailed) return say(message);
  // takeTransaction() reads both balances without asking again, so an answer that lacks either one
  // stops here and changes neither the balances nor the turns.
  if (!packet.FindLong("chip") || !packet.FindLong("bank")) return say(ConstText::ErrorConnectionLow);

  // takeTransaction() may raise the "no turns left" alert. When the last turn is used up, a
  // withdrawal therefore ends on that alert and a deposit on the server's message.
  if (!isDeposit) say(message);
  takeTransaction(packet, isDeposit ? InputCHIPgui : InputChipRut);
  if (isDeposit) say(message);
}

// The balances and TURN are stored first, because the calls after them draw from those values.
// Setting the input back to 0 also means that a second press, with nothing new typed, sends no
// request.
void KetSatConTroll::takeTransaction(const GamePacket& packet, const Input& amount) {
  myInfo().setCHIP(packet.GetLong("chip"));
  myInfo().CHIPBANK = packet.GetLong("bank");
  TURN = packet.GetInt("turn");
  showBalances();
  redrawHeader();
  KiemTraLuot();
  amount.setText("0");
  SFS::Instance().SendZoneRefreshData();
}

}  // namespace veska
