/*
 * Drives one round of the event room on an in-process server, with the clock moved by hand: the
 * wait before the opening, an entry without and then with event money, a stake, the last call and
 * the break. TearDown fails the test if the server noted an error meanwhile.
 */
#include "standin/events/EventRoom.h"
#include "support/Peer.h"

namespace veska::standin {
namespace {

using testing::IsEmpty;

class EventStandIn : public testing::Test {
 protected:
  EventStandIn() { lan.ask("jelt"); }
  void TearDown() override { EXPECT_THAT(server.controls.errors, IsEmpty()); }

  // Writes the entry straight into the stored event section, keyed by account id. This money is
  // apart from the account's chips: staking 3000 of 5000 leaves 2000, while the account keeps its
  // 5,000,000.
  void makeParticipant(Money chips) {
    server.world.section("event")["players"][lan.account.id.toStdString()] = {{"money", chips}, {"points", Money{0}}};
  }
  void stake(const QString& bet) { lan.send("30", ParamObject().Put("bet", bet)); }

  StandIn server;
  EventRoom& event = server.feature<EventRoom>();
  Peer lan{server, "Lan"};
};

TEST_F(EventStandIn, TheDiceRoomTakesParticipantsAndTheirStakesUntilTheLastCall) {
  const ParamObject before = lan.ask("gei");
  EXPECT_FALSE(before.GetBool("isstart"));
  EXPECT_EQ(before.GetLong("diftime"), EventRoom::kFirstOpening);

  // The time is asked for from outside the event's room too.
  lan.sendToZone("geti");
  EXPECT_EQ(lan.take("geti").GetLong("diftime"), EventRoom::kFirstOpening);

  server.advance(EventRoom::kFirstOpening);
  lan.sendToZone("geti");
  EXPECT_TRUE(lan.take("geti").GetBool("isstart"));
  lan.send("jge", ParamObject().Put("gid", 12));
  lan.take("eev");
  lan.take("jelt");

  makeParticipant(5000);
  lan.send("jge", ParamObject().Put("gid", 12));
  lan.take("241");
  lan.take("jge");
  stake("0#3000");
  EXPECT_EQ(lan.take("31").GetLong("nm"), 2000);
  EXPECT_EQ(lan.account.chip, 5'000'000);

  event.endIn(EventRoom::kLastBets - 1);
  server.advance(0.1);
  lan.take("eevn");
  stake("0#1000");
  EXPECT_EQ(lan.take("11").GetInt("nb"), 2);

  // Uses up exactly what endIn left after the 0.1 already advanced.
  server.advance(EventRoom::kLastBets - 1.1);
  lan.take("eev");
  lan.ask("jelt");
  const ParamObject after = lan.ask("gei");
  EXPECT_FALSE(after.GetBool("isstart"));
  EXPECT_FALSE(after.GetBool("is_join"));
  EXPECT_EQ(after.GetLong("diftime"), EventRoom::kBreak);
}

}  // namespace
}  // namespace veska::standin
