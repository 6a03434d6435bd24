#include "support/TableJourney.h"

namespace veska {
namespace {

using protocol::ParamObject;
using testing::ElementsAre;

struct Room {
  const char* tile;
  const char* scene;
};

void PrintTo(const Room& room, std::ostream* out) { *out << room.tile; }

class JourneyCardsTableLife : public TableJourney, public testing::WithParamInterface<Room> {};

TEST_P(JourneyCardsTableLife, InviteChatThrowAndBeThrownAt) {
  reachHome();
  Peer& lan = addPeer("Lan");
  standin::Account& guarded = server.world.addAccount("Hộ Vệ");
  controls.replace("/userinfo/userAvoidItem", R"([{"user_id": ")" + guarded.id.toUtf8() + R"(", "item_id": "1"}])");
  createTable(GetParam().tile, GetParam().scene);

  tap("seat1/invite");
  tapText("Lan");
  tap("inviteList/close");
  EXPECT_TRUE(lan.take("45").GetString("ivn").startsWith(player.name));
  // Neither newcomer asks for the room information, so no game starts.
  const ParamObject seatRequest = ParamObject().Put("rid", table().setup.number).Put("gid", gameHelper().currentGid);
  for (Peer* peer : {&lan, &addPeer(guarded)}) peer->sendToZone("7", seatRequest);
  waitFor("seat2/info");

  lan.say(QString::number(lan.id) + "#2#Chào cả bàn");
  waitFor("seat1/speech");
  tap("openChat");
  tap(lookAll("emotionCell").front());
  EXPECT_TRUE(sees("seat0/emotion"));

  for (const QString seat : {"seat1", "seat2"}) {
    tap(seat + "/info");
    advance(0.4);
    tap("throw0");
    advance(2.5);
  }
  std::vector<int> kinds;
  for (const auto& command : controls.commands("bomb")) kinds.push_back(command.params.GetInt("bomb_type"));
  EXPECT_THAT(kinds, ElementsAre(0, 6));

  lan.sendToZone("bomb",
                 ParamObject().Put("sfsid_nem", lan.id).Put("sfsid_binem", myInfo().SFS_ID).Put("bomb_type", 2));
  waitFor("thrownItem");
  muteFromTheRoomSettings();
}

INSTANTIATE_TEST_SUITE_P(, JourneyCardsTableLife,
                         testing::Values(Room{"bacay", "BaiCaoScence"}, Room{"xito", "XTScene"},
                                         Room{"lieng", "LiengScene"}, Room{"maubinh", "MBScene"}));

// A balance that the server pushes, during a game or as its result plays, such as a new level's bonus, is the one
// that the results after it change.
class JourneyCardsPushedBalance : public TableJourney, public testing::WithParamInterface<Room> {};

TEST_P(JourneyCardsPushedBalance, CountsInTheResultsThatFollow) {
  // The first game brings a new level.
  player.experience = standin::Account::experienceForLevel(2) - 1;
  reachHome();
  sitDown(GetParam().tile, GetParam().scene);
  const auto results = [&] { return controls.packetsSent(player.id, "15"); };
  const int before = results();
  ASSERT_TRUE(eventually([&] { return table().isPlaying(); }, 60));
  const auto pushBonus = [&] {
    player.chip += 20'000;
    server.zone.find(player)->pushBalance();
  };
  pushBonus();
  frame();
  EXPECT_EQ(myInfo().CHIP(), player.chip);

  for (int result = 1; result <= 2; ++result) {
    ASSERT_TRUE(eventually([&] { return results() == before + result; }, 600));
    // Arrives while the room may still be playing what came before the result.
    if (result == 1) pushBonus();
    // Mậu binh shows its result row by row before the balance.
    EXPECT_TRUE(eventually([&] { return myInfo().CHIP() == player.chip; }, 40))
        << "after result " << result << ": " << myInfo().CHIP() << " in the client, " << player.chip
        << " at the stand-in";
  }
  EXPECT_EQ(player.level(), 2);
}

INSTANTIATE_TEST_SUITE_P(, JourneyCardsPushedBalance,
                         testing::Values(Room{"tlmn", "TLMNScene"}, Room{"bacay", "BaiCaoScence"},
                                         Room{"xito", "XTScene"}, Room{"maubinh", "MBScene"}));

}  // namespace
}  // namespace veska
