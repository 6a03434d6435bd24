/*
 * Runs the betting panel of the tournament: it asks the server for the lists, turns each reply
 * into rows, and sends the player's guesses and match stakes. Requests go out through send, and
 * the answers come back later to OnChatResponse, which picks the handler by command, so no method
 * waits for its own result. Guesses share the controller's chipDuDoan, curIdUserChose and Mincuoc,
 * while each match row composes its own stake in chipCuoc. A successful guess or stake asks for
 * its list again, so the totals on show come from the server.
 */
#include "events/gods/ThanBaiDoanController.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/ui/HostScreen.h"
#include "core/ui/PopupTweens.h"
#include "engine/Markup.h"

namespace veska {
namespace {

using gods::GuessingStatus;

// Each name serves twice: as the command of the request and as the command by which OnChatResponse
// recognises the reply.
constexpr auto kList = "godOfGamblerInit";
constexpr auto kGuess = "guessGodOfGambler";
constexpr auto kGuessHistory = "guessGodGamblerHistory";
constexpr auto kMatches = "getMatchCompetitor";
constexpr auto kStakeOnMatch = "bettingEventMatch";
constexpr auto kMatchHistory = "getBettingMatchHistory";
// This is the status of a reply to a guess or a match stake. The list reply uses the same key for
// a GuessingStatus, where 1 means Open.
constexpr int kSucceeded = 1;

void send(const GamePacket& packet) { SFS::Instance().SendZoneRequest(packet); }

// A popup that waits in a Later comes in front of the main panel with it.
void openInFront(const Owner& owner, const Popup& popup) {
  popup.parent().bringToFront();
  DoOpen(owner, popup);
}

// The text is escaped because it can come straight from a server message, whose characters would
// otherwise be read as markup.
void alert(const QString& text, Callback<> ok = {}) { AlertController::api().showAlert(escapeMarkup(text), ok); }

QString shortMoney(Money amount) { return Utilities::GetStringMoneyByLongBigSmall(amount); }

// Each increment button of the row carries its amount.
void bindIncrements(const Node& row, const std::function<void(Money)>& add) {
  for (const Node& increment : row.children()) {
    // The amount is read once, while binding, and kept in the handler; a later change of the
    // property would not reach the button.
    Button(increment).onClick([add, amount = static_cast<Money>(increment.get("amount").toDouble())] { add(amount); });
  }
}

}  // namespace

ItemUserCuocGiaiDau::ItemUserCuocGiaiDau(Node root, gods::Match match, StakeOn stake, Callback<const QString&> history)
    : Component(root), match(std::move(match)) {
  // The parameter has been moved from by now and hides the member of the same name, so the body
  // has to go through this->match.
  const gods::Match& shown = this->match;
  Label(part("time")).setText(shown.time);
  Label(part("name1")).setText(shown.player_1_name);
  Label(part("name2")).setText(shown.player_2_name);
  Label(part("total1")).setText(shortMoney(shown.totalBetPlayer1));
  Label(part("total2")).setText(shortMoney(shown.totalBetPlayer2));
  // With players 7 and 9 and winner 7, the first label reads "thắng" and the second "thua". A
  // winner that equals neither id leaves both labels empty.
  const bool firstWon = shown.winner == shown.player_1_id, secondWon = shown.winner == shown.player_2_id;
  Label(part("result1")).setText(firstWon ? "thắng" : secondWon ? "thua" : "");
  Label(part("result2")).setText(secondWon ? "thắng" : firstWon ? "thua" : "");
  txtCuoc.setText(shortMoney(chipCuoc));

  bindIncrements(part("increments"), [this](Money amount) { AddChipQuyenGop(amount); });
  // chipCuoc is read when the button is pressed, so the stake sent is the one composed by then and
  // not the one at construction.
  onClick("bet1", [this, stake] { stake(this->match, this->match.player_1_id, chipCuoc); });
  onClick("bet2", [this, stake] { stake(this->match, this->match.player_2_id, chipCuoc); });
  for (const char* button : {"history1", "history2"}) onClick(button, [this, history] { history(this->match.id); });
}

// A stake never exceeds the balance.
void ItemUserCuocGiaiDau::AddChipQuyenGop(Money amount) {
  // With a balance of 1000 and a stake of 900, adding 500 gives 1000 and not 1400. The balance is
  // read again at each press.
  chipCuoc = std::min(addMoney(chipCuoc, amount), myInfo().CHIP());
  txtCuoc.setText(shortMoney(chipCuoc));
}

ThanBaiDoanController::ThanBaiDoanController(Node root) : Component(root) {
  panel.onClose([root] { root.destroy(); });
  TabDanhSach.onSelect([this] { OnChangeTab(); });
  TabCapDau.onSelect([this] { OnChangeTab(); });
  onClick("godOfGamblers/showHistory", [this] { ShowLichSu(); });

  scrollUser.show();
  scrollCapDau.hide();
  contentUserThanBai.clear();
  // The listener is in place before the first request goes out at the end, so its reply finds a
  // handler. That request also stands in for the one OnChangeTab would send, since curTab already
  // starts at Competitors.
  listen(Tag::ChatController, &ThanBaiDoanController::OnChatResponse);
  DoOpen(*this, panel);
  send(GamePacket(kList));
}

// Commands that match none of these are ignored, as the tag may carry replies meant for others.
void ThanBaiDoanController::OnChatResponse(const GamePacket& packet) {
  if (packet.cmd == kList) return showCompetitors(packet);
  if (packet.cmd == kGuess) return onGuessed(packet);
  if (packet.cmd == kGuessHistory) return showGuesses(packet);
  if (packet.cmd == kMatches) return showMatches(packet);
  if (packet.cmd == kStakeOnMatch) return onMatchStaked(packet);
  if (packet.cmd == kMatchHistory) return showMatchStakes(packet);
}

// Both toggles end here. The comparison with curTab lets a list be requested only when the tab
// really changes; a repeated selection falls to the last branch and sends nothing.
void ThanBaiDoanController::OnChangeTab() {
  if (TabDanhSach.isOn() && curTab != Competitors) {
    curTab = Competitors;
    send(GamePacket(kList));
  } else if (TabCapDau.isOn() && curTab != Matches) {
    curTab = Matches;
    send(GamePacket(kMatches));
  } else {
    return;
  }
  scrollUser.show(curTab == Competitors);
  scrollCapDau.show(curTab == Matches);
}

// The competitors

void ThanBaiDoanController::showCompetitors(const GamePacket& packet) {
  contentUserThanBai.clear();
  // A status outside the enum reaches the default branch, which shows the server's message, adds
  // no rows and removes the whole panel once the alert is confirmed.
  switch (static_cast<GuessingStatus>(packet.GetInt("status"))) {
    case GuessingStatus::Open:
      TitleStatusGiai.setText("GIẢI ĐANG BẮT ĐẦU TỈ LỆ DỰ ĐOÁN LÀ x" + QString::number(packet.GetInt("win_ratio")));
      // The minimum is taken only while guessing is open, the one state in which the rows show
      // their guess button. CuocThanBai checks against it later.
      Mincuoc = packet.GetLong("min_betting");
      break;
    case GuessingStatus::Started: TitleStatusGiai.setText("GIẢI ĐÃ BẮT ĐẦU NGƯNG DỰ ĐOÁN"); break;
    case GuessingStatus::NotYet: TitleStatusGiai.setText("CHƯA TỚI THỜI GIAN DỰ ĐOÁN"); break;
    default: return alert(packet.GetString("msg"), {this, [this] { root.destroy(); }});
  }
  const bool mayGuess = packet.GetInt("status") == static_cast<int>(GuessingStatus::Open);
  for (const gods::Competitor& competitor : gods::readCompetitors(packet)) addCompetitor(competitor, mayGuess);
}

void ThanBaiDoanController::addCompetitor(const gods::Competitor& competitor, bool mayGuess) {
  contentUserThanBai.add([=, this](const Node& row) {
    Label(row.part("name")).setText(competitor.username);
    Label(row.part("total")).setText(shortMoney(competitor.totalBetMoney));
    Label(row.part("count")).setNumber(competitor.totalBetTimes);
    row.part("eliminated").show(competitor.status == gods::Competitor::kEliminated);
    const Button guess = row.part("guess");
    guess.show(mayGuess);
    // The handler keeps its own copy of the id, because it runs long after the competitor passed
    // in is gone.
    guess.onClick([this, id = competitor.id] { ShowPanelCuoc(id); });
  });
}

// A guess

void ThanBaiDoanController::bindGuessPanel(const Popup& made) {
  // Called when panelCuoc is first made, which is why its buttons are bound here and not in the
  // constructor. Closing only hides the popup, so these bindings serve each later opening.
  made.hideOnClose();
  bindIncrements(made.part("increments"), [this](Money amount) { AddChipQuyenGop(amount); });
  onClick("guessPanel/send", [this] { CuocThanBai(); });
}

void ThanBaiDoanController::ShowPanelCuoc(const QString& competitorId) {
  // The popup is reused between competitors, so the stake and its label go back to zero together
  // before it is shown for the next one.
  chipDuDoan = 0;
  Label(panelCuoc->part("stake")).setText("0");
  curIdUserChose = competitorId;
  openInFront(*this, *panelCuoc);
}

// Unlike a match stake, a guess is not held to the balance: the server judges it.
void ThanBaiDoanController::AddChipQuyenGop(Money amount) {
  chipDuDoan = addMoney(chipDuDoan, amount);
  Label(panelCuoc->part("stake")).setText(shortMoney(chipDuDoan));
}

void ThanBaiDoanController::CuocThanBai() {
  // With a minimum of 1000, a stake of 999 is refused here without a request, and 1000 is sent.
  if (chipDuDoan < Mincuoc) return alert("BẠN PHẢI DỰ ĐOÁN ÍT NHẤT LÀ " + shortMoney(Mincuoc) + "CHIP");
  send(GamePacket(kGuess).Put("competitor_id", curIdUserChose).Put("betmoney", chipDuDoan));
}

void ThanBaiDoanController::onGuessed(const GamePacket& packet) {
  // A refusal shows the server's reason and leaves the popup and the composed stake as they are,
  // so the player can change the stake and send again.
  if (packet.GetInt("status") != kSucceeded) return alert(packet.GetString("msg"));
  alert("DỰ ĐOÁN THÀNH CÔNG");
  // The balance is replaced only when the reply carries one; a missing value must not be taken for
  // zero. It is set before the home screen is told to redraw.
  if (const auto chips = packet.FindLong("chip")) myInfo().setCHIP(*chips);
  if (HostScreen* home = HostScreen::home()) home->UpdateInfoUser();
  // ifMade asks for the popup without creating it, unlike the arrow operator used elsewhere.
  if (const Popup* made = panelCuoc.ifMade()) made->hide();
  send(GamePacket(kList));
}

void ThanBaiDoanController::ShowLichSu() {
  openInFront(*this, *panelLichsuCuoc);
  send(GamePacket(kGuessHistory));
}

void ThanBaiDoanController::showGuesses(const GamePacket& packet) {
  // The popup outlives its closing, so the rows of the previous reply are removed before the new
  // ones are added.
  const List rows = panelLichsuCuoc->part("rows");
  rows.clear();
  for (const gods::PastGuess& guess : gods::readGuesses(packet)) {
    rows.add([=](const Node& row) {
      Label(row.part("name")).setText(guess.competitorname);
      Label(row.part("stake")).setText(shortMoney(guess.betmoney));
      Label(row.part("date")).setText(guess.created_date);
      Label(row.part("ratio")).setText("x" + QString::number(guess.win_ratio));
    });
  }
}

// The matches

void ThanBaiDoanController::showMatches(const GamePacket& packet) {
  contentUserGiaiDau.clear();
  for (const gods::Match& match : gods::readMatches(packet)) {
    contentUserGiaiDau.add([this, match](const Node& row) {
      // The row holds its own copy of the match and hands the choice back to stakeOnMatch. The
      // history request needs only the match id, and its reply arrives through OnChatResponse like
      // the others.
      attachTo<ItemUserCuocGiaiDau>(
          row, match, method(&ThanBaiDoanController::stakeOnMatch),
          Callback<const QString&>(this, [](const QString& id) { send(GamePacket(kMatchHistory).Put("id", id)); }));
    });
  }
}

// Neither a minimum nor an empty stake is refused here.
void ThanBaiDoanController::stakeOnMatch(const gods::Match& match, const QString& playerId, Money stake) {
  send(GamePacket(kStakeOnMatch).Put("id", match.id).Put("player_id", playerId).Put("betmoney", stake));
}

// The balance follows by the server's push.
void ThanBaiDoanController::onMatchStaked(const GamePacket& packet) {
  if (packet.GetInt("status") != kSucceeded) return alert(packet.GetString("msg"));
  alert("Cược " + QString::number(packet.GetLong("betmoney")) + " Thành Công");
  // Asking again rebuilds the rows with the new totals, which also starts each row's composed
  // stake at zero.
  send(GamePacket(kMatches));
}

void ThanBaiDoanController::showMatchStakes(const GamePacket& packet) {
  // This popup opens when its reply arrives, not at the click as ShowLichSu does. If it is already
  // open, only its rows are replaced.
  if (!PanelLichsuCuocCapDau->active()) openInFront(*this, *PanelLichsuCuocCapDau);
  const List rows = PanelLichsuCuocCapDau->part("rows");
  rows.clear();
  for (const gods::PastMatchStake& stake : gods::readMatchStakes(packet)) {
    rows.add([=](const Node& row) {
      Label(row.part("player")).setText(stake.playername);
      Label(row.part("winner")).setText(stake.resultPlayername.isEmpty() ? "Chờ Kết Quả" : stake.resultPlayername);
      Label(row.part("stake")).setText(shortMoney(stake.betmoney));
      Label(row.part("returned")).setNumber(stake.returnMoney);
      Label(row.part("received")).setNumber(stake.finalMoney);
      Label(row.part("date")).setText(stake.created_date);
    });
  }
}

}  // namespace veska
