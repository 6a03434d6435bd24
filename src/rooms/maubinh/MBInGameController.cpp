#include "rooms/maubinh/MBInGameController.h"

namespace veska {
namespace {

using Progress = MBPlayerView::Progress;

constexpr Seconds kDealInterval = 0.01;
constexpr Seconds kCardFlight = 0.4;
constexpr Seconds kPauseAfterDeal = 1;
constexpr Seconds kArrangingTime = 60;

}  // namespace

MBInGameController::MBInGameController(Node root)
    : StakeRoomController(root, {.exitWarning = "Ván đánh chưa kết thúc. Thoát bàn sẽ bị trừ 6 chi mỗi nhà!",
                                 .cannotPay = "Không đủ tiền chơi ván tiếp theo",
                                 .waiting = "Chờ bắt đầu ván mới",
                                 .playing = "Bàn đang chơi, vui lòng chờ giây lát",
                                 .doorSounds = false}) {
  // An invalid arrangement may be handed in too.
  onClick("sortFinish", [this] { send(GamePacket(MBCommandKey::FINISH_MOVE)); });
  btnSortAgain.onClick([this] { send(GamePacket(MBCommandKey::UNFINISH_MOVE)); });

  // No handler holds the queue, so each reply is handled as it arrives.
  using Room = MBInGameController;
  queue.queued(CommandKey::START_GAME, method(&Room::StartGame));
  queue.queued(MBCommandKey::MOVE_CARD, method(&Room::onMoveCard));
  queue.queued(MBCommandKey::FINISH_MOVE, method(&Room::onFinishMove));
  queue.queued(MBCommandKey::UNFINISH_MOVE, method(&Room::onUnFinishMove));
  queue.queued(MBCommandKey::FINISH_GAME, [this](const GamePacket& packet) {
    showResult(PushFinishGame(MBResultInfo::parse(packet.GetString(ParamKey::RESULT_GAME))));
  });
  // Kept for the end of a result like any other room's, but dropped with the rest before the room information.
  queue.delay(CommandKey::KickUser);
}

// Once the room has been drawn, the board's card places are made in a frame, then each hand's in a frame of its
// own, and then their cards, the board's first.
void MBInGameController::onUpdate(Seconds /*elapsed*/) {
  if (placesMadeAhead) return;
  if (!CardView.made()) return void(CardView.places());
  const auto unmade = std::ranges::find_if(InfoAllView, [](MBPlayerView* seat) { return !seat->hand.made(); });
  if (unmade != InfoAllView.end()) return void((*unmade)->hand.places());
  std::vector<Node> places(CardView.places().begin(), CardView.places().end());
  for (MBPlayerView* seat : InfoAllView)
    places.insert(places.end(), seat->hand.places().begin(), seat->hand.places().end());
  attachTo<CardPlaces>(root, std::move(places));
  placesMadeAhead = true;
}

// The deal

// A start that repeats the one of the running round would undo the player's arrangement.
void MBInGameController::StartGame(const GamePacket& packet) {
  if (State == TableState::Started && packet == lastStart) return;
  lastStart = packet;
  hand = packet.GetIntArray(ParamKey::CARD_LIST);
  hand.resize(kMBCards, -1);
  beginHand();
  stopArranging();
  for (const MBPlayerView* seat : InfoAllView) setReady(*seat, isJoined(*seat));
  dealing = start(DealCard());
}

Task MBInGameController::DealCard() {
  SoundManager::PlaySound(SoundManager::DEAL_MANY_CARD);
  for (int pass = 0; pass < kMBCards; ++pass) {
    for (const MBPlayerView* seat : InfoAllView) {
      if (!isReady(*seat)) continue;
      const Node back = dealtBacks.create("ui/Card.qml");
      back.set("width", dealtBacks.size().width());
      back.set("flying", true);
      back.setPosition({0, 0});
      animate(back).flyTo(seat->hand.root.worldPosition(), kCardFlight).ease(Ease::Linear);
      co_await seconds(kDealInterval);
    }
  }
  co_await seconds(kPauseAfterDeal);
  beginArranging();
}

void MBInGameController::clearDealtBacks() {
  for (const Node& back : dealtBacks.children()) back.destroy();
}

// Arranging

void MBInGameController::beginArranging() {
  clearDealtBacks();
  CountDown1.Show(kArrangingTime);
  for (MBPlayerView* seat : InfoAllView) {
    if (!isReady(*seat)) continue;
    seat->hand.root.show();
    seat->showProgress(Progress::Sorting);
  }
  showBoard(true);
  showHand();
  CardView.ResetAllBigCards();
}

void MBInGameController::stopArranging() {
  dealing.stop();
  clearDealtBacks();
  CountDown1.root.hide();
  CardView.root.hide();
  btnSortAgain.hide();
  for (MBPlayerView* seat : InfoAllView) seat->clearHand();
}

void MBInGameController::showHand() {
  verdict = MBVerdict::of(hand);
  CardView.ShowBigCards(hand);
  CardView.labels().show(verdict);
}

// The labels wait for the server's echo.
void MBInGameController::DragCardSuccess(int first, int second) {
  std::swap(hand.at(first), hand.at(second));
  CardView.ShowBigCards(hand);
  CardView.ChangeBigCards(first, second);
  send(GamePacket(MBCommandKey::MOVE_CARD).Put(ParamKey::CARD_1, first).Put(ParamKey::CARD_2, second));
}

void MBInGameController::onMoveCard(const GamePacket& packet) {
  const Cards echo = parseCards(packet.GetString(ParamKey::CARD_LIST), ',');
  if (echo.size() != kMBCards) return;
  hand = echo;
  showHand();
}

void MBInGameController::onFinishMove(const GamePacket& packet) {
  MBPlayerView* seat = viewOf(packet.GetInt(ParamKey::USER_ID));
  if (!seat) return;
  seat->showProgress(Progress::Sorted);
  // Before the first deal there is no hand to show.
  if (!seat->isOwn() || hand.empty()) return;
  player.hand.draw(hand);
  player.hand.setFaceUp(true);
  player.rows.labels().show(verdict);
  showBoard(false);
}

void MBInGameController::onUnFinishMove(const GamePacket& packet) {
  MBPlayerView* seat = viewOf(packet.GetInt(ParamKey::USER_ID));
  if (!seat) return;
  seat->showProgress(Progress::Sorting);
  if (seat->isOwn() && !hand.empty()) showBoard(true);
}

// The own cards are either on the board or, once handed in, in the small hand.
void MBInGameController::showBoard(bool arranging) {
  CardView.root.show(arranging);
  player.hand.root.show(!arranging);
  player.rows.Enable(!arranging);
  btnSortAgain.show(!arranging);
}

}  // namespace veska
