/*
 * Runs the home screen: it sets up the view, binds the buttons, shows the notices of a visit and
 * lets the sections add their own buttons. Entering a game takes two steps: a tap sends a request
 * through SFS, and the scene changes when the reply reaches OnSFSResponse. In between,
 * gameHelper().currentGid keeps the game of a quick game or an invitation, and onTableJoined reads
 * it. Several notices and replies share popupAlert, so the order in which they show and hide it
 * matters.
 */
#include "app/home/HomeControllerV2.h"

#include "app/home/HomeSections.h"
#include "core/net/SFS.h"
#include "core/state/DataHelper.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/ui/BaseController.h"
#include "core/ui/ChatButton.h"
#include "core/ui/DontDestroyManager.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/Scenes.h"
#include "engine/platform/Platform.h"

namespace veska {
namespace {

// The command of both the request and its reply.
constexpr auto kBlessing = "blessingGodCard";
// Compared with the count before the visit, so the prompt comes on the third: the visits read 0, 1
// and then 2.
constexpr int kVisitsBeforeRatingPrompt = 2;
// The border pictures are downloaded after the sign-in, and may still be on their way.
constexpr Seconds kBorderWait = 1;
// The news opens by itself on the first three visits of a run; the first visit waits longest.
constexpr int kNewsPerRun = 3;
constexpr Seconds kFirstNewsWait = 7;
constexpr Seconds kLaterNewsWait = 2;

// The edition's own game.
int GetGameID() {
  switch (gameHelper().gameKind) {
    case GameKind::TLMN: return GAMEID::TLMN;
    case GameKind::MB: return GAMEID::MauBinh;
    case GameKind::XT: return GAMEID::XiTo;
    case GameKind::Phom: return GAMEID::Phom;
    case GameKind::TLDL: return GAMEID::TLDL;
    default: return GAMEID::None;
  }
}

void enterGame(int gid) {
  // A game whose scene is not registered stops here, before the loading cover goes up. A game that
  // has no scene at all, such as the lottery, passes and is requested.
  if (const auto scene = sceneOfGame(gid); scene && !isRegistered(sceneName(*scene))) {
    return AlertController::api().showNoneActiveFeature();
  }
  SFS::Instance().RequestJoinGameLobbyRoom(gid);
  LoadingManager::ENABLE(true);
}

// Adds one to a counter in the preferences and gives its value before.
int countVisit(const QString& key) {
  // With 2 stored, this writes 3 and gives 2.
  const int visits = platform().preferences->integer(key);
  platform().preferences->setInteger(key, visits + 1);
  return visits;
}

}  // namespace

HomeControllerV2::HomeControllerV2(Node root) : MenuScreen(root) {
  // From here on the edition with all games counts as the one of Tiến lên đếm lá.
  if (gameHelper().gameKind == GameKind::All) gameHelper().gameKind = GameKind::TLDL;
  // Needs the game kind as changed above: TLDL has a style of its own, while All would fall back
  // to "tlmn".
  View.visibleStyleGameByGameKind();
  View.showOpenFeatures();
  ShowThanBai();
  UpdateInfoUser();
  after(kBorderWait, [this] { UpdateInfoUser(); });

  bindGames();
  Module.InitHome({this, &HomeControllerV2::LogOutOnClick});
  onClick("blessing", [this] { ChucPhucThanBai(); });
  listen(Tag::GameController, &HomeControllerV2::OnSFSResponse);
  listen<KeyReleased>(kKeyboard, [](KeyReleased key) {
    if (key == KeyReleased::Return) DontDestroyManager::instance().askToQuit(false);
  });

  LoadingManager::ENABLE(false);
  greetVisitor();
  ChatButton::api().ShowChatButton();
  // The sections reach the view and the popup layer through this object, so they come after both
  // are set up. What they bind in the fold-out menu waits until that is made.
  attachMoneySection(*this);
  attachMiniGameSection(*this);
  attachLotterySection(*this);
  attachSocialSection(*this);
  attachEstateSection(*this);
  attachEventSection(*this);
  attachTournamentSection(*this);
}

void HomeControllerV2::UpdateInfoUser() {
  MenuScreen::UpdateInfoUser();
  // The level may have changed since the sign-in: the loans' summary brings the one the service counts.
  View.showRank(myInfo().GetVipName(), myInfo().FV_POINT);
}

void HomeControllerV2::OnExChanged(const QString& msg) {
  popupAlert.Show(msg);
  UpdateInfoUser();
}

void HomeControllerV2::bindGames() {
  for (const Button tile : View.gameTiles()) {
    // The tile's game is read once, here; a `gameID` changed later would not be noticed.
    tile.onClick({this, [this, gid = tile.get("gameID").toInt()] { RequestJoinGameLobbyRoom(gid); }});
  }
  // An edition without a game of its own leads to XiTo. The game kind is read at the tap, not at
  // the binding.
  const auto enterOwnGame = [] { enterGame(GetGameID() == GAMEID::None ? GAMEID::XiTo : GetGameID()); };
  onClick("joinLobby", enterOwnGame);
  onClick("quickGame", [this] { RqQuickGame(); });
  onClick("editionQuickGame", [this] { RqQuickGame(); });
}

void HomeControllerV2::RequestJoinGameLobbyRoom(int gid) {
  // While CHANGE_TLMN is 0, a tile for TLMN opens TLDL instead; other games pass unchanged.
  enterGame(gid == GAMEID::TLMN && myInfo().CHANGE_TLMN == 0 ? GAMEID::TLDL : gid);
}

void HomeControllerV2::RqQuickGame() {
  gameHelper().currentGid = GetGameID();
  SFS::Instance().SendZoneRequest(GamePacket(CommandKey::QUICK_GAME).Put(ParamKey::GAME_ID, GetGameID()));
}

void HomeControllerV2::joinInvitedTable(const InvitationRecord& invitation) {
  // Set before the request goes out, because onTableJoined picks the scene from it.
  gameHelper().currentGid = invitation.gameId;
  GamePacket request(CommandKey::JOIN_GAME_ROOM);
  if (!invitation.password.isEmpty()) request.Put(ParamKey::ROOM_PASSWORD, invitation.password);
  request.Put(ParamKey::ROOM_ID, invitation.roomId).Put(ParamKey::GAME_ID, invitation.gameId);
  SFS::Instance().SendZoneRequest(request);
  LoadingManager::ENABLE(true);
}

void HomeControllerV2::LogOutOnClick() {
  myInfo().forgetChatRooms();
  SFS::Instance().LogOut();
}

// The notices of a visit

void HomeControllerV2::greetVisitor() {
  // The mark is written when the welcome is shown, not when it is closed, so quitting with it open
  // does not bring it back.
  if (platform().preferences->integer("First") == 0) {
    welcomeShown = true;
    View.showWelcome({this, [this] {
                        welcomeShown = false;
                        // If the news falls due after 7 seconds and the player closes the welcome
                        // after 10, the news opens at 10. If he closes it after 4, nothing waits
                        // yet and the timer opens the news at 7. Clearing the flag keeps it from
                        // opening twice.
                        if (std::exchange(newsWaits, false)) openNews();
                      }});
    platform().preferences->setInteger("First", 1);
  }
  // countVisit stands first so that the visit counts even with payments off. If they are off on
  // the third visit, the count moves past 2 and the prompt does not come later.
  if (countVisit("rating") == kVisitsBeforeRatingPrompt && gameHelper().EnablePayment) {
    AlertController::api().showAlert("Bạn có thích Veska không? hãy cho chúng tôi biết ý kiến của bạn về game nhé!",
                                     {this, [] { platform().links->open(GameHelper::getAppStoreURL()); }}, true);
  }
  offerFirstPurchase();
  countVisit("SpecWheel");
  showDailyNotices();
  // Has to follow the daily notices: with nothing to tell they end by hiding popupAlert, which
  // could take the promotion away at once.
  if (myInfo().PROMOTION_IN_APP["value"].asInt() > 1) popupAlert.showAlertPromotion();
  checkMoney();
  scheduleNews();
}

// Counts every opening, so that the room list, which counts the first, keeps the news to three a run.
void HomeControllerV2::scheduleNews() {
  // The count lives in dataHelper(), so it outlasts this screen: 0 waits 7 seconds, 1 and 2 wait 2
  // seconds, and from 3 on nothing is scheduled.
  const int shown = dataHelper().FIST_NEW;
  if (!gameHelper().EnablePayment || shown >= kNewsPerRun) return;
  after(shown == 0 ? kFirstNewsWait : kLaterNewsWait, [this] {
    // Counted when the wait is over, not when it is scheduled.
    ++dataHelper().FIST_NEW;
    // The news does not bury the welcome that the player has still to read: it follows it.
    welcomeShown ? void(newsWaits = true) : openNews();
  });
}

void HomeControllerV2::openNews() {
  if (isRegistered(Modules::TinTuc)) openModule(Modules::TinTuc, popupLayer());
}

void HomeControllerV2::showDailyNotices() {
  if (gameHelper().IsHaveBonusDaily <= 0) return CheckBonusDaily_item();
  // Set to 0 as it is read, so that the next visit does not announce the same gift. The daily
  // revenue follows from this alert's callback, since both use popupAlert.
  const Money gift = std::exchange(gameHelper().IsHaveBonusDaily, 0);
  popupAlert.Show("Quà tặng VIP mỗi ngày\n" + Utilities::FormatVietnamCurrency(gift) + " chip",
                  {this, &HomeControllerV2::CheckBonusDaily_item});
}

void HomeControllerV2::CheckBonusDaily_item() {
  // When this runs as the gift's callback, hiding also takes the gift's alert away.
  if (gameHelper().IsHaveBonusDaily_item <= 0) return popupAlert.Hide();
  const Money revenue = std::exchange(gameHelper().IsHaveBonusDaily_item, 0);
  popupAlert.Show("Doanh thu mỗi ngày\n" + Utilities::FormatVietnamCurrency(revenue) + " chip");
}

// The God of Gamblers ("thần bài") takes the title's place, and blesses ("chúc phúc") his own clan.

void HomeControllerV2::ShowThanBai() {
  if (!gameHelper().EnablePayment || dataHelper().MasterThanBai.name.isEmpty()) return;
  requestOwnClan({this, [this] {
                    const ThanBaiMaster& master = dataHelper().MasterThanBai;
                    // Without the check for an empty ID_BANG, a player without a clan would match
                    // a master whose clan_id is empty too.
                    View.showMaster(master.name, !myInfo().ID_BANG.isEmpty() && myInfo().ID_BANG == master.clan_id);
                  }});
}

void HomeControllerV2::ChucPhucThanBai() {
  // The flag is set by a successful reply, not by the tap, so a refused blessing can be asked for
  // again.
  if (!isChucPhuc) SFS::Instance().SendZoneRequest(GamePacket(kBlessing));
}

void HomeControllerV2::onBlessing(const GamePacket& packet) {
  if (packet.GetInt("status") != 1) return AlertController::api().showAlert(packet.GetString("msg"));
  isChucPhuc = true;
  AlertController::api().showAlert("Chúc Phúc Thành Công! Bạn Nhận Được " +
                                   Utilities::GetStringMoneyByLong(packet.GetLong("received_chip")) + " chip");
  // CHIP replaces the balance, while received_chip above is just the gain to show. A reply without
  // CHIP leaves the balance as it is.
  if (const auto chips = packet.FindLong(ParamKey::CHIP)) myInfo().setCHIP(*chips);
  UpdateInfoUser();
}

// The game server's replies

void HomeControllerV2::OnSFSResponse(const GamePacket& packet) {
  // Commands not named here are ignored. The lottery's section listens to the same tag and handles
  // JOIN_GAME_ROOM for itself as well.
  if (packet.cmd == CommandKey::ERROR) return RspError(packet);
  if (packet.cmd == CommandKey::JOIN_GAME_LOBBY_ROOM) return LoadWatingRoom(packet.GetInt(ParamKey::GAME_ID));
  if (packet.cmd == CommandKey::JOIN_GAME_ROOM) return onTableJoined(packet);
  if (packet.cmd == CommandKey::POPUP_PRIZE) return onServerMessage(packet);
  if (packet.cmd == CommandKey::QUICK_GAME) return ChangeScene(GetGameID());
  if (packet.cmd == CommandKey::INVITE) return RspInvited(packet);
  if (packet.cmd == kBlessing) return onBlessing(packet);
}

void HomeControllerV2::RspError(const GamePacket& packet) {
  // Comes before the check for an empty text, so that a refusal with nothing to say still uncovers
  // the screen.
  LoadingManager::ENABLE(false);
  const QString text = refusalText(static_cast<JoinRefusal>(packet.GetInt(ParamKey::REASON)));
  if (text.isEmpty()) return;
  // The refused table may have come from an invitation, so its popup closes along with the alert.
  popupAlert.Show(text, {this, [this] {
                           popupAlert.Hide();
                           popupInvited.Hide();
                         }});
}

// The lottery has no scene: its section opens it over this screen.
void HomeControllerV2::onTableJoined(const GamePacket& packet) {
  // A reference, so the change below is kept in gameHelper() for the scene that opens. At an
  // event's table the tournament's status serves as the game's number, except for DuaNgua, which
  // keeps its own.
  int& gid = gameHelper().currentGid;
  if (gid != GAMEID::DuaNgua && packet.GetBool("is_room_event")) gid = static_cast<int>(myInfo().tournamentStatus);
  ChangeScene(gid);
}

void HomeControllerV2::onServerMessage(const GamePacket& packet) {
  popupAlert.Show(packet.GetString(ParamKey::Message));
  MyInfo& me = myInfo();
  // The packet may carry any of the three values; one that is missing leaves the player's own
  // untouched.
  if (const auto chips = packet.FindLong(ParamKey::CHIP)) me.setCHIP(*chips);
  if (const auto gold = packet.FindLong(ParamKey::GOLD)) me.GOLD = *gold;
  if (packet.ContainKey(ParamKey::VIPPOINT)) me.VIPPOINT = packet.GetInt(ParamKey::VIPPOINT);
  UpdateInfoUser();
}

}  // namespace veska
