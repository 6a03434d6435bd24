/*
 * Checks the state that outlives single screens: the player's chips and timers, the edition, the
 * saved password, VIP levels, item lists and the avatar. The tests work on the shared objects
 * behind myInfo(), dataHelper() and gameHelper(), with a fake platform under them that supplies
 * preferences, time and web replies.
 */
#include <gmock/gmock.h>

#include "core/state/DataHelper.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "support/FakePlatform.h"

namespace veska {
namespace {

// Inherits Owner so that a test can register a hook with itself as the owner, and FakePlatform so
// that http, preferences and install() can be used directly.
struct State : testing::Test, Owner, FakePlatform {};

TEST_F(State, TheChipHookRunsBeforeEveryStore) {
  std::vector<std::pair<Money, Money>> seen;
  // Reads CHIP() inside the hook to prove that the old value is still in place. Storing 5 twice
  // gives (0, 5) and (5, 5), so the hook also runs when nothing changes.
  myInfo().beforeChipChange = {this, [&](Money next) { seen.emplace_back(myInfo().CHIP(), next); }};
  myInfo().setCHIP(5);
  myInfo().setCHIP(5);
  EXPECT_THAT(seen, testing::ElementsAre(testing::Pair(0, 5), testing::Pair(5, 5)));
}

TEST_F(State, TournamentTimersRunOnRealTimeAndAreSetOnce) {
  // The first pass sets the timers at real second 30, to end at 130 and 230. The second, at second
  // 60, tries 900 and 1800 and is ignored, which leaves 70 and 170.
  for (const Seconds left : {100, 900}) {
    // Passes 0 for the first clock and 30 for the real one, so a timer on the first clock would
    // not move.
    Clock::advance(0, 30);
    myInfo().setTournamentCountDownToActive(left);
    myInfo().setTournamenToClose(left * 2);
  }
  EXPECT_EQ(myInfo().tournamentCountDownToActive(), 70);
  EXPECT_EQ(myInfo().tournamenToClose(), 170);
}

TEST_F(State, TheIdentifierSelectsTheEdition) {
  for (const auto& [identifier, kind, title] : {std::tuple{"com.kavelum.r46", GameKind::All, "VESKA"},
                                                {"com.kavelum.r46.BAUCUA", GameKind::TLMN, "TLMN"},
                                                {"com.kavelum.r46.TLDL", GameKind::TLDL, "TLĐL"},
                                                {"com.other", GameKind::Unlisted, ""}}) {
    settings().applicationId = identifier;
    EXPECT_EQ(GameHelper::getGameKind(), kind);
    EXPECT_EQ(GameHelper::getGameName(), title);
  }
}

TEST_F(State, TheSavedPasswordStaysOutOfThePreferences) {
  GameHelper::SavePass("mật khẩu");
  // Ends the run and installs the platform again, so the password has to come from storage and not
  // from memory.
  endRun();
  install();
  EXPECT_EQ(GameHelper::GetPass(), "mật khẩu");
  EXPECT_FALSE(preferences.has("pass"));
}

TEST_F(State, VipLevelsBeginAtTheirMinimum) {
  // A level begins exactly at its minimum: 9999 is level 0 and 10000 is level 1. Empty text counts
  // as level 0, and points too large for 32 bits stay at the top level, 15.
  for (const auto& [points, level] : {std::pair{"", "0"},
                                      {"9999", "0"},
                                      {"10000", "1"},
                                      {"199999999", "14"},
                                      {"200000000", "15"},
                                      {"9000000000", "15"}}) {
    EXPECT_EQ(DataHelper::GetStringVipByStringVipPoint(points), level);
  }

  // Before a configuration is set, even a million points give level 0.
  EXPECT_EQ(GameHelper::GetVipLevel(1'000'000), 0);
  GameHelper::SetVipPointConfig({10, 20, 30});
  for (const auto& [points, level] : {std::pair{9, 0}, {29, 2}, {30, 3}})
    EXPECT_EQ(GameHelper::GetVipLevel(points), level);
  // With three configured levels, level 3 needs 30 points. Levels of 0 and below need none, and
  // level 4, beyond the list, gives 100,000.
  for (const auto& [level, points] : {std::pair{-1, 0}, {0, 0}, {3, 30}, {4, 100'000}}) {
    EXPECT_EQ(GameHelper::GetMinVipPoint(level), points);
  }
}

TEST_F(State, ItemListsAreReplacedByEachInitialisation) {
  // Runs the same initialisation twice; lists that were appended to would hold two entries.
  for (int initialisation = 0; initialisation < 2; ++initialisation) {
    DataHelper::AddAvatar("a.png");
    DataHelper::AddAvoidItem(JSONNode::Parse(R"([{"id":"4","name":"Khiên","price":[{"days":3,"chip":900}]}])"));
    DataHelper::AddShopColor(JSONNode::Parse(R"({"min_vip":"2","cost":"5000000000","colors":["1,2,3"]})"));
  }
  EXPECT_EQ(dataHelper().avatarDefaultList, QStringList{"a.png"});
  ASSERT_EQ(dataHelper().AvoidItems.size(), 1u);
  EXPECT_EQ(dataHelper().AvoidItems[0].image, "/avoiditem/4.png");
  EXPECT_EQ(dataHelper().AvoidItems[0].price[0]["chip"].asInt(), 900);
  EXPECT_EQ(dataHelper().ShopColorItems.cost, 5'000'000'000);
  EXPECT_EQ(dataHelper().ShopColorItems.color, QStringList{"1,2,3"});
}

TEST_F(State, LogOutForgetsTheEstateAndLetsItsCatalogueLoadAgain) {
  DataHelper& data = dataHelper();
  // The entry with fewer gems has the first key, so finding "dear" in front shows that the array
  // is ordered by gems, highest first.
  data.DuLieuSoHuu_V2 = {{"cheap", {.idRieng = "cheap", .gem = 1}}, {"dear", {.idRieng = "dear", .gem = 9}}};
  data.DuLieuNha["house"] = {};
  data.IsInitItemShop = true;
  data.DicItemBoom[1] = 3;
  EXPECT_EQ(data.Array_DuLieuSoHuu().front().idRieng, "dear");

  DataHelper::ClearData_TaiSan();
  EXPECT_TRUE(data.Array_DuLieuSoHuu().empty());
  EXPECT_TRUE(data.DuLieuNha.empty());
  EXPECT_FALSE(data.IsInitItemShop);
  // The boom counts are not part of what is cleared.
  EXPECT_EQ(data.DicItemBoom.value(1), 3);
}

TEST_F(State, AnAvatarThatArrivesOnceAnotherAccountHasSignedInIsNotItsAvatar) {
  MyInfo& me = myInfo();
  me.ID = "u7";
  me.UpdateAvatarThread("http://faces.test/first");
  http.reply("/first", pngFile());
  EXPECT_TRUE(me.sprAvatar);

  me.sprAvatar = {};
  me.UpdateAvatarThread("http://faces.test/late");
  // The account changes between the request and its reply, so the picture belongs to u7 and must
  // not be shown for u8.
  me.ID = "u8";
  http.reply("/late", pngFile());
  EXPECT_FALSE(me.sprAvatar);
}

}  // namespace
}  // namespace veska
