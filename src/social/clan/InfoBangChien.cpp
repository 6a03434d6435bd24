/*
 * Shows what stands between the player's clan and a rival, and walks a leader through a challenge
 * or an answer. ShowBangChien asks for the war, and onInfo then either draws the duel or, for a
 * leader without one, asks for the clans to challenge. From there control passes through
 * OnClickBang, chooseGame and onMembers to ChoseUserDau, with the rival, stake and game kept in
 * members between the replies. Accepting a challenge enters the same path at onMembers, and
 * isKhieuChien tells the two apart. IdMatchBattle, set in onInfo, names the duel that is
 * cancelled, answered or joined.
 */
#include "social/clan/InfoBangChien.h"

#include "core/net/CommandKey.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Ulti.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "engine/Markup.h"
#include "social/clan/ClanRequests.h"

namespace veska {
namespace {

using Utilities::GetStringMoneyByLongBigSmall;

// The same two values go out as the answer and come back in the reply, where OnChatResponse takes
// any other number for a failure.
constexpr int kAccept = 1;
constexpr int kRefuse = -1;

// The games a challenge may name, by their button.
const std::pair<const char*, int> kGames[]{
    {"XITO", GAMEID::XiTo}, {"MAUBINH", GAMEID::MauBinh}, {"PHOM", GAMEID::Phom},  {"TLMN", GAMEID::TLMN},
    {"TLDL", GAMEID::TLDL}, {"BAICAO", GAMEID::BaiCao},   {"LIENG", GAMEID::Lieng}};

}  // namespace

// The handlers read IdMatchBattle and the other members when pressed, not when bound, so they can
// be set up before a duel is known.
InfoBangChien::InfoBangChien(Node root) : Component(root) {
  InitRun();
  PopupListGame.hideOnClose();
  onClick("BtnHuy", [this] { sendToClan(GamePacket("cancelClanDue").Put("id", IdMatchBattle)); });
  // Accepting sends no answer yet: a fighter has to be named first. The cleared flag makes
  // ChoseUserDau send the acceptance once a member is chosen, instead of a new challenge.
  onClick("BtnDongY", [this] {
    isKhieuChien = false;
    sendToClan(CommandKey::GET_LIST_THANH_VIEN);
  });
  onClick("BtnTuChoi",
          [this] { sendToClan(GamePacket("responseClanDue").Put("response", kRefuse).Put("id", IdMatchBattle)); });
  // The buttons are kept with their game ids so that onInfo can show just the games that the
  // server offers.
  for (const auto& [name, gameId] : kGames) {
    const Node button = PopupListGame.part(name);
    Button(button).onClick([this, game = gameId] { chooseGame(game); });
    gameButtons.emplace_back(gameId, button);
  }
  bindPresets(PopupListGame.part("stakes"), [this](Money amount) { AddChipKhieuChien(amount); });
  onClick("BtnThamChien", [this] { OnClickThamChien(); });
  onClick("BtnThele", [this] { PanelThele.open(); });
  PanelThele.hideOnClose();
  onClick("BtnLichSu", [] { sendToClan("getClanWarHistory"); });
  PanelLichSu.hideOnClose();
  listen(Tag::ChatController, &InfoBangChien::OnChatResponse);
}

// Sends the request and returns; the view changes when the reply reaches onInfo. The clan id must
// already be in myInfo(), where the clan details' reply puts it.
void InfoBangChien::ShowBangChien() { sendToClan(GamePacket("getClanWarInfo").Put("clanid", myInfo().CLAN_ID)); }

// The countdown too: a finished war's time must not linger.
void InfoBangChien::InitRun() {
  part("BtnThele").show();
  // The element type is spelled out because the parts are of different types, which a plain braced
  // list could not deduce. Code that shows one of these parts has to run after InitRun, or it is
  // hidden again.
  for (const Node& each : std::initializer_list<Node>{PanelThele, PanelLichSu, ViewListBang, ViewListUser, PopupConfirm,
                                                      Node(PopupListGame), GroupButtonConfirm, GroupThamChien, BtnHuy,
                                                      TxtCountDown.root}) {
    each.hide();
  }
  TxtTitleStatus.setText({});
  TxtTitleStatus.hide();
}

// The view is emptied before the request, so nothing of the former state can be seen or pressed
// while the reply is on its way.
void InfoBangChien::refresh() {
  InitRun();
  ShowBangChien();
}

void InfoBangChien::alertThenRefresh(const QString& text) { clanAlert(text, {this, &InfoBangChien::refresh}); }

// Routes each war command to its step; a command not named here changes nothing. Most notices from
// the server end in refresh, so the state is read anew through getClanWarInfo rather than patched
// from the notice.
void InfoBangChien::OnChatResponse(const GamePacket& packet) {
  const QString& cmd = packet.cmd;
  if (cmd == "getClanWarInfo") {
    onInfo(packet);
  } else if (cmd == CommandKey::GET_CLAN_LIST) {
    onChallengeList(packet);
  } else if (cmd == CommandKey::GET_LIST_THANH_VIEN) {
    onMembers(packet);
  } else if (cmd == "sendClanDuel") {
    // Only a sent challenge leads back to the war's state. After a refusal the callback is empty,
    // so the member list stays and another fighter can be chosen.
    clanAlert(packet.GetString("message"),
              packet.GetInt("status") == 1 ? Callback<>(this, &InfoBangChien::refresh) : Callback<>());
  } else if (cmd == "responseClanDue") {
    // The reply repeats the answer: 1 and -1 show the server's message and then refresh, while 0,
    // say, gives the failure text and leaves the view as it is.
    const int response = packet.GetInt("response");
    if (response != kAccept && response != kRefuse) return clanAlert("Không thành công!");
    alertThenRefresh(packet.GetString("message"));
  } else if (cmd == "cancelClanDue") {
    // A cancelled challenge refreshes at once without an alert; a failed one shows the reason and
    // keeps the view.
    if (packet.GetInt("status") == 1) return refresh();
    clanAlert(packet.GetString("message"));
  } else if (cmd == "fightClanDue") {
    clanAlert(packet.GetString("message"));
  } else if (cmd == "getClanWarHistory") {
    onHistory(packet);
  } else if (cmd == "receiveClanDue") {
    refresh();
  } else if (cmd == "noticeClanWarMatch") {
    alertThenRefresh("2 Bang Đã Bắt Đầu Trận Chiến! Hãy Vào Kênh Chat Để Bang Chủ Cập Nhật Tình Hình");
  } else if (cmd == "noticeUserRejoin") {
    // The packet gives a name, not an id, so the player who came back is told apart by name and
    // gets no alert about themselves.
    const QString rejoined = packet.GetString("rejoinuser");
    if (rejoined != myInfo().NAME) alertThenRefresh("Người Chơi " + rejoined + " Đã Vào Để Tiếp Tục Trận Đấu");
  } else if (cmd == "endClanWarMatch") {
    alertThenRefresh(packet.GetString("noti"));
  } else if (cmd == "clanWarMatchPause") {
    alertThenRefresh("Trận Đấu Đang Tạm Dừng Do " + packet.GetString("exitusername") +
                     " Đã Rời Cuộc Chiến Nếu Không Vào Lại Đúng Giờ Người Còn Lại Sẽ Thắng Cuộc");
  } else if (cmd == "cancelClanDueCauseNotFight") {
    alertThenRefresh(packet.GetString("message"));
  }
}

void InfoBangChien::onInfo(const GamePacket& packet) {
  // Emptied here because onChallengeList only adds rows; without this, each refresh would list the
  // clans once more.
  ContentListBang.clear();
  // Read before anything else is decided: the branch below and showDuel both ask `leaders` for the
  // player's role.
  leaders = ClanLeaders::from(packet.GetSFSObject("info"));
  // A reply without the key counts as an empty offer, which hides every game button. With only
  // GAMEID::Phom offered, PHOM is shown and the other buttons are hidden.
  const std::vector<int> offered = packet.ContainKey("gameids") ? packet.GetIntArray("gameids") : std::vector<int>{};
  for (const auto& [game, button] : gameButtons) button.show(std::ranges::find(offered, game) != offered.end());
  // Without a duel, a player who does not lead gets a line of text, while a leader goes on to the
  // list of clans to challenge.
  if (!packet.ContainKey("clanduel")) {
    if (!leaders.leads(myInfo().ID)) return showStatus("Hiện Tại Bang Của Bạn Chưa Khiêu Chiến Bang Khác!");
    return sendToZone(GamePacket(CommandKey::GET_CLAN_LIST).Put("top_type", 1));
  }
  const ClanDuel duel = ClanDuel::parse(packet.GetSFSObject("clanduel"));
  // Kept for the later requests: cancelling, accepting, refusing and joining all send this id.
  IdMatchBattle = duel.id;
  // The time comes as a long: one beyond a second count is the longest wait, never a wrapped one.
  showDuel(duel, Ulti::countableSeconds(packet.GetLong("timetofight")));
}

// Draws the duel from the side of the player's clan. The status picks the text and the buttons,
// and the role and the chosen fighters decide who gets them.
void InfoBangChien::showDuel(const ClanDuel& duel, int timeToFight) {
  const QString& me = myInfo().ID;
  const QString& clanId = myInfo().CLAN_ID;
  // The clan is either the challenger or the challenged one. A duel that names it as neither is
  // not drawn, and the view stays as it was.
  const bool challenger = clanId == duel.clanDuelId;
  if (!challenger && clanId != duel.clanReceiveId) return;
  const bool leader = leaders.leads(me);
  const bool fighter = me == duel.duelMember || me == duel.fightMember;
  // Ends with the label for the fighter, so each text built from it must append that name last.
  const QString stakeAndTime = "\n Mức Cược : " + GetStringMoneyByLongBigSmall(duel.bettingMoney) +
                               "\n Vào Lúc : " + duel.createdDate + "\n Ứng Chiến : ";
  // Showing or hiding the join button also takes away the answer and cancel buttons. The duel's
  // game is taken over only with the button shown, because OnClickThamChien uses curGameChien as
  // the game to enter.
  const auto offerToJoin = [&](bool shown) {
    if (shown) curGameChien = duel.gameId;
    GroupThamChien.show(shown);
    PopupConfirm.hide();
    BtnHuy.hide();
  };

  switch (duel.status) {
    case ClanDuel::Sent: {
      const QString opening = challenger ? "Bang Của Bạn Đã Gửi Lời Khiêu Chiến Tới Bang " + duel.clanReceiveName
                                         : "Bang Của Bạn Nhận Được Lời Khiêu Chiến Từ Bang " + duel.clanDuelName;
      // The challenged clan's fighter is not chosen yet.
      showStatus(opening + stakeAndTime + (challenger ? duel.duelMemberName : duel.fightMemberName));
      // A leader of the challenging clan gets the popup with the cancel button, a leader of the
      // challenged clan gets it with accept and refuse, and a plain member just reads the status.
      PopupConfirm.show(leader);
      BtnHuy.show(leader && challenger);
      GroupButtonConfirm.show(leader && !challenger);
      if (leader) ViewListBang.hide();
      GroupThamChien.hide();
      break;
    }
    case ClanDuel::Accepted:
      showStatus("2 Bang Đã Chấp Nhận Lời Khiêu Chiến. Vui Lòng Gọi Bang Viên Được Chọn Thi Đấu Vào Tham Chiến");
      startCountdown(timeToFight);
      // An owner may join without being a fighter; a deputy sees the button only when chosen to
      // fight.
      offerToJoin(leaders.roleOf(me) == ClanRole::Owner || fighter);
      break;
    case ClanDuel::Running:
      // A fighter gets the join button without a new status text; everybody else in the clan gets
      // the text without the button.
      if (fighter) {
        offerToJoin(true);
      } else {
        showStatus("Bang Của Bạn Đang Khiêu Chiến Bang " + (challenger ? duel.clanReceiveName : duel.clanDuelName) +
                   stakeAndTime + (challenger ? duel.duelMemberName : duel.fightMemberName));
        offerToJoin(false);
        GroupButtonConfirm.hide();
      }
      startCountdown(timeToFight);
      break;
    case ClanDuel::Paused:
      showStatus(
          "Trận Đấu Đang Tạm Dừng Do 1 Trong 2 Người Chơi Rời Khỏi Phòng Vui Lòng Vào Lại Trước Khi Hết Thời Gian "
          "Nếu Không Người Còn Lại Sẽ Thắng Cuộc");
      startCountdown(timeToFight);
      offerToJoin(leaders.roleOf(me) == ClanRole::Owner || fighter);
      break;
    // Other states, such as NotFought and Finished, draw nothing here; onHistory is where those
    // two are read.
    default: break;
  }
}

// Text and visibility go together because InitRun both empties and hides the label.
void InfoBangChien::showStatus(const QString& text) {
  TxtTitleStatus.setText(text);
  TxtTitleStatus.show();
}

void InfoBangChien::startCountdown(int seconds) { TxtCountDown.initTimeCountDown(seconds); }

void InfoBangChien::onChallengeList(const GamePacket& packet) {
  for (const ParamObject& entry : packet.GetObjects("clans")) {
    const ClanListEntry clan = ClanListEntry::parse(entry);
    // The server's list can hold the player's own clan, which must not be offered as a rival.
    if (clan.id == myInfo().CLAN_ID) continue;
    ContentListBang.add([=, this](const Node& row) {
      showClanRow(row, clan);
      Button(row.part("BtnThamGia")).onClick([this, id = clan.id] { OnClickBang(id); });
    });
  }
  // The order matters: InitRun hides ViewListBang along with the rest, so the list is shown after
  // it.
  InitRun();
  ViewListBang.show();
}

// Starts a challenge to this clan. The stake goes back to 0, so an amount picked for another clan
// is not carried over.
void InfoBangChien::OnClickBang(const QString& clanId) {
  curIdBang = clanId;
  PopupListGame.open();
  chipKhieuChien = 0;
  TxtChipKhieuChien.setText("0");
}

// Presses add up rather than replace each other, until OnClickBang sets the stake back to 0.
void InfoBangChien::AddChipKhieuChien(Money amount) {
  chipKhieuChien = addMoney(chipKhieuChien, amount);
  TxtChipKhieuChien.setText(GetStringMoneyByLongBigSmall(chipKhieuChien));
}

void InfoBangChien::chooseGame(int gameId) {
  // Checked before anything is stored, so a refused stake leaves the popup open, the game
  // unchanged and no member list asked for.
  if (const auto refusal = ClanChecks::stake(chipKhieuChien, ChipToiThieuKhieuChien)) return clanAlert(*refusal);
  curGameChien = gameId;
  // Must be set before a fighter is picked: it makes ChoseUserDau send a challenge and not an
  // acceptance.
  isKhieuChien = true;
  sendToClan(CommandKey::GET_LIST_THANH_VIEN);
}

// Serves both a new challenge and an acceptance, so it closes the clan list and the game popup
// whichever way led here.
void InfoBangChien::onMembers(const GamePacket& packet) {
  ViewListBang.hide();
  PopupListGame.hide();
  ViewListUser.show();
  ContentListUser.clear();
  // This reply carries the leaders at its top level, while onInfo finds them inside "info".
  leaders = ClanLeaders::from(packet.param);
  for (const ParamObject& entry : packet.GetObjects("members")) {
    const ClanMemberEntry member = ClanMemberEntry::parse(entry);
    ContentListUser.add([=, this](const Node& row) {
      Label(row.part("TxtName")).setText(member.username);
      Label(row.part("TxtChip")).setText(GetStringMoneyByLongBigSmall(member.contribute));
      // The choice commits the stake: a touch outside must not accept it.
      Button(row.part("choose")).onClick([this, member] {
        // The id is copied into the callback, which runs after the click handler has returned. The
        // name is escaped so that characters in it are not read as markup.
        AlertController::api().showAlert(
            escapeMarkup("Bạn muốn chọn " + member.username + " làm người đại diện để thách đấu?"),
            {this, [this, id = member.userId] { ChoseUserDau(id); }}, true);
      });
    });
  }
}

// The last step of both paths. An acceptance sends just the duel's id and the fighter; a challenge
// also sends the game, the rival clan and the stake.
void InfoBangChien::ChoseUserDau(const QString& userId) {
  if (!isKhieuChien) {
    return sendToClan(
        GamePacket("responseClanDue").Put("response", kAccept).Put("id", IdMatchBattle).Put("fight_member_id", userId));
  }
  // The stake is checked again because it can change after chooseGame passed it: OnClickBang, for
  // one, sets it to 0.
  if (const auto refusal = ClanChecks::stake(chipKhieuChien, ChipToiThieuKhieuChien)) return clanAlert(*refusal);
  sendToClan(GamePacket("sendClanDuel")
                 .Put("gameid", curGameChien)
                 .Put("clan_id", curIdBang)
                 .Put("dual_user_id", userId)
                 .Put("betmoney", chipKhieuChien));
}

// The game room that the server then puts the player in opens this game's scene.
void InfoBangChien::OnClickThamChien() {
  gameHelper().currentGid = curGameChien;
  sendToClan(GamePacket("fightClanDue").Put("id", IdMatchBattle));
  sendToClan(GamePacket("getClanWarTime").Put("id", IdMatchBattle));
}

void InfoBangChien::onHistory(const GamePacket& packet) {
  PanelLichSu.open();
  // The reply holds the whole list to show, so rows from an earlier opening go first.
  ContentLichSu.clear();
  const QString& clanId = myInfo().CLAN_ID;
  for (const ParamObject& entry : packet.GetObjects("history")) {
    const ClanDuel duel = ClanDuel::parse(entry);
    ContentLichSu.add([=](const Node& row) {
      const Label fighter = row.part("TxtNameUC");
      const Label rival = row.part("TxtBangKC");
      // Each row is told from the player's side: the clan's own fighter beside the rival clan's
      // name, whichever of them sent the challenge.
      if (duel.clanDuelId == clanId) {
        fighter.setText(duel.duelMemberName);
        rival.setText(duel.clanReceiveName);
      } else if (duel.clanReceiveId == clanId) {
        fighter.setText(duel.fightMemberName);
        rival.setText(duel.clanDuelName);
      } else {
        fighter.setText({});
        rival.setText({});
      }
      const Label status = row.part("TxtStatus");
      if (duel.status == ClanDuel::NotFought) {
        status.setText("Không Đấu");
      } else if (duel.status == ClanDuel::Finished) {
        // The winner comes as an id and is turned into the name of the matching clan; an id that
        // matches neither gives an empty text.
        status.setText(duel.clanWin == duel.clanDuelId      ? duel.clanDuelName
                       : duel.clanWin == duel.clanReceiveId ? duel.clanReceiveName
                                                            : QString());
      } else {
        // Whatever is neither unfought nor finished reads as waiting, and that includes a running
        // or paused match.
        status.setText("Đang chờ");
      }
      Label(row.part("TxtChip")).setText(GetStringMoneyByLongBigSmall(duel.bettingMoney));
      Label(row.part("TxtTime")).setText(duel.createdDate);
    });
  }
}

}  // namespace veska
