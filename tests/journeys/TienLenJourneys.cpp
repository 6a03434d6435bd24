#include "core/text/Utilities.h"
#include "standin/login/StartUp.h"
#include "support/CardNames.h"
#include "support/TableJourney.h"

namespace veska {
namespace {

using protocol::ParamObject;
using testing::Contains, testing::ElementsAre, testing::SizeIs;

class JourneyTienLen : public TableJourney {
 protected:
  // Taps are added to whatever is selected already, so a refused choice has to be cleared before
  // the next call. One tap can also select a whole combination: the chop tests name a single card
  // of it.
  void play(const QString& cards) {
    for (const CardId card : cardsOf(cards)) tapCard(card);
    tap("play");
  }
  void waitForOwnTurn() { waitFor("seat0/timer", 90); }
  // The pile at seat1 shows before the deal has settled; the extra time lets it finish before
  // anyone plays.
  void waitForDeal() {
    waitFor("seat1/pile");
    advance(2.5);
  }
  // Takes the number of the table that is open now, so the player must have created it first.
  Peer& seatPeer(const QString& name) {
    Peer& peer = addPeer(name);
    peer.sitAt(table().setup.number);
    return peer;
  }
  // Goes past the client's buttons and checks. The caller has to name the type that fits the
  // cards; the single cards played here are type 0.
  static void playAs(Peer& peer, const QString& cards, int type) {
    peer.send("12", ParamObject().Put("cl", cardsOf(cards)).Put("t", type));
  }
};

TEST_F(JourneyTienLen, AWholeGameAgainstBots) {
  controls.fixDeal({cardsOf("3s 4c 5d 6h 7s 8c 9d Th Js Qc Kd Ks 2h")});
  reachHome();
  tap("tlmn");
  waitForScene("WaitingRoom");
  tap("quickJoin");
  waitForScene("TLMNScene");
  const Money chipsBefore = player.chip;
  advance(1);
  snapshot("tienlen/countdown");
  ASSERT_TRUE(eventually([this] { return sees("card" + QString::number(cardsOf("3s").front())); }));
  advance(0.1);
  snapshot("tienlen/deal-flight");
  waitFor("seat1/pile");
  advance(0.5);
  snapshot("tienlen/deal");

  waitForOwnTurn();
  advance(0.5);
  play("2h");
  EXPECT_TRUE(seesText("Bài chọn không hợp lệ")) << "a table's first game opens with the lowest card";
  // Without this the 2h would stay selected and go out with the run below.
  tap("unselect");
  // Dragging from the 3s to the 6h selects the cards in between too, so 4c and 5d join without a
  // tap of their own.
  drag(look("card2").worldPosition(), look("card44").worldPosition());
  snapshot("tienlen/own-turn");
  tap("play");
  EXPECT_EQ(controls.commands("12").back().params.GetIntArray("cl"), cardsOf("3s 4c 5d 6h"));
  advance(6);
  snapshot("tienlen/playing");

  // From here on the player passes, or lets the server lead for them.
  ASSERT_TRUE(eventually(
      [this] {
        // There is no pass button when the player has to lead; then nothing is tapped and the turn
        // runs out.
        if (sees("seat0/timer") && sees("pass")) tap("pass");
        return sees("seat0/result");
      },
      600));
  advance(1);
  snapshot("tienlen/result");
  EXPECT_NE(player.chip, chipsBefore);
  EXPECT_EQ(myInfo().CHIP(), player.chip);
  EXPECT_TRUE(sees("seat0/rank"));
  advance(10);
  EXPECT_FALSE(sees("rank"));
  EXPECT_FALSE(sees("card40"));
}

TEST_F(JourneyTienLen, FourSevensChopATwo) {
  controls.fixDeal(
      {cardsOf("4s 5c 7s 7c 7d 7h 9s Th Jd Qh Kh Ad Ah"), cardsOf("3s 3c 4d 6d 8s 8c Ts Js Qs Ks As 2s 2h")});
  reachHome();
  createTable("tlmn", "TLMNScene");
  Peer& lan = seatPeer("Lan");
  const Money chipsBefore = player.chip;
  waitForDeal();

  // Lan holds the 3s, the lowest card dealt, and so has to open the first game.
  playAs(lan, "3s", 0);
  waitForOwnTurn();
  play("4s");
  playAs(lan, "2s", 0);
  advance(1.5);
  // Tapping one seven brings in the other three, as the TỨ QUÝ below shows.
  play("7d");
  advance(1);
  snapshot("tienlen/chop");
  EXPECT_TRUE(seesText("TỨ QUÝ"));
  // The chop is paid at once, one bet for the 2s, long before the game has a result.
  EXPECT_EQ(myInfo().CHIP(), chipsBefore + kBet);
  EXPECT_EQ(textOf("seat1/chips"), Utilities::GetStringMoneyByLong(lan.account.chip));

  waitFor("seat0/result", 600);
  // If the client added the chop again with the result, it would be one bet ahead of the server
  // here.
  EXPECT_EQ(myInfo().CHIP(), player.chip) << "the result must not pay the chop again";
}

TEST_F(JourneyTienLen, FourPairsChopOutOfTurn) {
  controls.fixDeal({cardsOf("4s 4c 5s 5c 6s 6c 7s 7c 9s Th Jd Qh Kh"),
                    cardsOf("3s 3c 4d 6d 8s 8c Ts Js Qs Ks As 2s 2h"),
                    cardsOf("3d 4h 5d 6h 7d 8d Tc Td Jc Qc Kc Ac 2c")});
  reachHome();
  createTable("tlmn", "TLMNScene");
  Peer& lan = seatPeer("Lan");
  Peer& binh = seatPeer("Bình");
  waitForDeal();

  playAs(lan, "3s", 0);
  playAs(binh, "Ac", 0);
  advance(1.5);
  // The player gives up this round on purpose: the chop below has to work for someone who has
  // already passed.
  tap("pass");
  playAs(lan, "2s", 0);
  // With Bình out as well, nobody is left to answer Lan's 2s in turn, and only then is the player
  // offered the chance to cut in.
  binh.send("13");
  waitForText("Chờ cướp lượt...");
  EXPECT_FALSE(sees("pass"));
  snapshot("tienlen/four-pair-chance");
  // The 4s alone selects all eight cards of the four pairs, 4s 4c to 7s 7c.
  play("4s");
  advance(1);
  EXPECT_TRUE(seesText("4 ĐÔI THÔNG"));
  EXPECT_FALSE(seesText("Chờ cướp lượt..."));
  EXPECT_EQ(myInfo().CHIP(), player.chip);
}

TEST_F(JourneyTienLen, InviteChatAndReadTheRules) {
  reachHome();
  createTable("tldl", "TLMNScene");
  EXPECT_EQ(textOf("title"), "TIẾN LÊN ÐẾM LÁ");
  tap("seat2/invite");
  waitFor("inviteList/player");
  snapshot("tienlen/invite");
  // Read before the tap, because an invited player drops out of the list.
  const QString invited = textsOf("inviteList/name").front();
  tap(lookAll("inviteList/player").front());
  EXPECT_THAT(textsOf("inviteList/name"), testing::Not(Contains(invited)));
  tap("inviteList/close");
  waitFor("seat1/name");
  // The invitation was sent from seat2, but the guest takes the first free seat.
  EXPECT_EQ(textOf("seat1/name"), invited);

  tap("openChat");
  snapshot("tienlen/emotions");
  tap(lookAll("emotionCell")[3]);
  tap("openChat");
  type("tableChat/input", "xin chào");
  tap("tableChat/send");
  // Typing a message of one's own needs Vip 3; the ready-made phrase below goes through without
  // it.
  EXPECT_TRUE(seesText("Bạn Phải Đạt Vip 3 Mới Có Thể Dùng Tính Năng Này"));
  tap("alerts/ok");
  tap("phraseTab");
  snapshot("tienlen/phrases");
  tapText("Chào người mới!");
  EXPECT_EQ(textOf("seat0/speech"), "Chào người mới!");
  EXPECT_TRUE(sees("seat0/emotion"));
  snapshot("tienlen/speech");

  tap("openRules");
  snapshot("tienlen/rules");
  tap("rulesPanel/close");
  advance(3);
  EXPECT_FALSE(sees("bubble"));
  muteFromTheRoomSettings();
}

TEST_F(JourneyTienLen, ThrowAtThreeKindsOfTargetAndKickALowerVip) {
  player.setVipLevel(2);
  reachHome();
  standin::Account& guarded = server.world.addAccount("Hộ Vệ");
  standin::Account& noble = server.world.addAccount("Bang Chủ");
  noble.clanId = server.feature<standin::StartUp>().master().clanId;
  controls.replace("/userinfo/userAvoidItem", R"([{"user_id": ")" + guarded.id.toUtf8() + R"(", "item_id": "1"}])");
  createTable("tlmn", "TLMNScene");
  // They never ask for the room information, so no game starts.
  Peer& plain = addPeer("Lan");
  for (Peer* peer : {&plain, &addPeer(guarded), &addPeer(noble)}) {
    peer->sendToZone("7", ParamObject().Put("rid", table().setup.number).Put("gid", GAMEID::TLMN));
  }

  frame();
  for (const QString seat : {"seat1", "seat2", "seat3"}) {
    tap(seat + "/info");
    advance(0.4);
    if (seat == "seat1") snapshot("tienlen/player-info");
    tap("throw1");
    advance(0.6);
    if (seat == "seat2") snapshot("tienlen/reflected-throw");
    advance(2);
  }
  std::vector<int> kinds;
  for (const auto& command : controls.commands("bomb")) kinds.push_back(command.params.GetInt("bomb_type"));
  // Only the plain player is hit by the item picked, type 1. For the two protected ones it goes
  // out as type 6.
  EXPECT_THAT(kinds, ElementsAre(1, 6, 6));
  EXPECT_EQ(plain.take("bomb").GetInt("sfsid_binem"), plain.id);
  EXPECT_FALSE(sees("thrownItem") || sees("cannon"));

  tap("seat1/info");
  advance(0.4);
  tap("kick");
  advance(0.4);
  EXPECT_TRUE(plain.tryTake("kubh"));
  EXPECT_TRUE(sees("seat1/invite"));
}

TEST_F(JourneyTienLen, LeavingMidGameCostsChipsAndABrokePlayerIsPutOut) {
  reachHome();
  sitDown("tlmn", "TLMNScene");
  const Money chipsBefore = player.chip;
  waitForDeal();
  tap("exit");
  snapshot("tienlen/leave");
  tap("confirm/yes");
  waitForScene("WaitingRoom");
  EXPECT_THAT(controls.commands("110"), SizeIs(1));
  EXPECT_LT(player.chip, chipsBefore);

  tap("quickJoin");
  waitForScene("TLMNScene");
  waitForDeal();
  // Emptied only after the deal, when the player is already seated with chips, so it is the end of
  // this game that puts them out.
  player.chip = 0;
  waitForText("Bạn bị mời ra khỏi bàn vì không đủ tiền", 900);
  tap("alert/message/ok");
  waitForScene("WaitingRoom");
}

}  // namespace
}  // namespace veska
