/*
 * Walks through the estate, where the player buys, places, upgrades and repairs property, and
 * through the pirate wheel that leads to attacks on other estates. Tests prepare a state by
 * writing an Estate, gems or chips into a server account, then act through the interface. They
 * check both sides: player and rival are the server's accounts, while myInfo() and dataHelper()
 * hold what the client believes. State that the client should start from is written before
 * reachHome or before the estate is opened again.
 */
#include "core/state/DataHelper.h"
#include "core/text/Utilities.h"
#include "engine/platform/Platform.h"
#include "standin/estate/Raids.h"
#include "standin/estate/Wardrobe.h"
#include "support/Journey.h"

namespace veska {
namespace {

using standin::Estate;

// These ids go to Estate::add and to the wardrobe, while the screen shows names: kHotel appears as
// "Khách sạn", kGroceryShop as "Tiệm tạp hóa" and kWizard as "Pháp sư".
constexpr auto kVilla = "5dc000000000000000000002";
constexpr auto kHotel = "5dc00000000000000000000e";
constexpr auto kSedan = "5dc000000000000000000016";
constexpr auto kGroceryShop = "5dc00000000000000000000b";
constexpr auto kWizard = "5e1000000000000000000003";

class JourneyEstateMap : public Journey {
 protected:
  // A villa, a hotel on spot 1 and a car.
  void furnish(standin::Account& owner, int shields = 0) {
    // The numbers after an id are level and spot, so the hotel starts at level 1 on spot 1. Tests
    // reach the assets by the order of adding: assets[0] is the villa, [1] the hotel, [2] the car.
    // Nothing reaches the account before saveTo.
    Estate estate{.shields = shields};
    estate.add(owner, kVilla, 3, 0);
    estate.add(owner, kHotel, 1, 1);
    estate.add(owner, kSedan, 2, 6);
    estate.saveTo(owner);
  }
  void openEstate() {
    tap("estate");
    waitFor("PanelUI_Home");
    advance(0.2);
  }
  // Hides, inside this fixture, the acknowledge that the other journeys call. The estate's notices
  // are closed by the text of their button.
  void acknowledge(const QString& text) {
    waitForText(text);
    tapText("Đồng Ý");
  }
  // Both outcomes are fixed before the spin, since the spin uses them up. The player needs a gem
  // for it, and the helper ends on the victim's map, ready for a tap on a spot.
  void spinForAttack(const standin::Account& victim) {
    controls.fix("pirateWheel", "attack");
    controls.fix("victim", victim.id);
    tap("spin");
    waitFor("prompt");
    tap("prompt/attack");
  }

  // The first bot, so bots()[1] and bots()[2] are free to serve as other victims.
  standin::Account& rival = *server.world.bots().front();
};

TEST_F(JourneyEstateMap, BuysAShopAndPlacesIt) {
  reachHome();
  const Money before = player.chip;
  openEstate();
  snapshot("estate/empty");
  tap("map/spot2");
  tapText("Khách sạn");
  tap("buyPanel/chips");
  acknowledge("Bạn không đủ CHIP mua vật phẩm này");
  tap("buyPanel/close");
  tapText("Tiệm tạp hóa");
  advance(0.2);
  snapshot("estate/buy");
  tap("buyPanel/chips");
  acknowledge("Giao dịch thành công!");
  EXPECT_EQ(myInfo().CHIP(), before - 1'000'000);
  snapshot("estate/list");

  // A placement answered with status 0 must leave the spot empty, with its add sign. The real
  // answer is then restored and the same shop is placed from the list again.
  controls.replace("/userassetsv2/placeAsset", R"({"status":0})");
  tap("ownedItem/use");
  advance(0.2);
  EXPECT_TRUE(sees("map/spot2/add"));
  controls.restore("/userassetsv2/placeAsset");
  tap("map/spot2");
  tap("ownedItem/use");
  waitFor("map/spot2/info");
  EXPECT_EQ(textOf("side/revenue"), "1.000");

  // Leaving and opening again checks that the placement outlasts the visit and is not just drawn
  // on the current map.
  tap("PanelUI_Home/back");
  openEstate();
  EXPECT_EQ(textOf("map/spot2/revenue"), "1.000");
  EXPECT_EQ(textOf("side/points"), "10");
}

// Only what stands on the estate earns: nothing is paid for an empty estate or a shop kept in the store.
TEST_F(JourneyEstateMap, IsPaidTheRevenueOfWhatStandsOnTheMapAlone) {
  const struct {
    std::vector<int> shopSlots;
    Money revenue;
  } cases[] = {{{}, 0}, {{standin::Asset::kInStore}, 0}, {{2, standin::Asset::kInStore}, 1'000}};
  for (const auto& [shopSlots, revenue] : cases) {
    Estate estate;
    for (const int slot : shopSlots) estate.add(player, kGroceryShop, 1, slot);
    estate.saveTo(player);
    // A date long past makes the daily payment due on every pass, though an earlier pass has just
    // paid it.
    player.section("daily")["paidOn"] = "2000-01-01";
    // Read before launch, because signing in is what pays.
    const Money before = player.chip;
    launch();
    platform().preferences->setInteger("rating", 3);  // past the question whether the player likes the game
    // The app may come up on the login scene or already be signing in, so the form is filled in
    // just when that scene stands without its loading sign.
    if (stage().sceneName() == "LoginScene" && !sees("loading")) signIn(player.login, kPassword);
    waitForText("Quà tặng VIP mỗi ngày");
    tap("alert/message/ok");
    EXPECT_EQ(seesText("Doanh thu mỗi ngày"), revenue > 0);
    if (revenue > 0) EXPECT_TRUE(seesText(Utilities::FormatVietnamCurrency(revenue) + " chip"));
    // The 50,000 of the VIP gift comes in every case, so the last one adds 50,000 + 1,000 =
    // 51,000.
    EXPECT_EQ(player.chip, before + 50'000 + revenue);
    dismissNotices();
    EXPECT_EQ(myInfo().CHIP(), player.chip);
  }
}

TEST_F(JourneyEstateMap, UpgradesAndAfterAnAttackRepairs) {
  furnish(player);
  player.gem = 3;
  player.chip = 50'000'000;
  reachHome();
  openEstate();
  tap("map/spot1");
  tap("ownedItem/improve");
  advance(0.2);
  snapshot("estate/upgrade");
  tap("upgradePanel/gems");
  acknowledge("Nâng Cấp Thành Công!");
  EXPECT_EQ(myInfo().GEM, 0);
  EXPECT_EQ(textOf("map/spot1/level"), "Level 2");
  EXPECT_EQ(textOf("side/revenue"), "450.000");
  // A copy taken after the upgrade and before the shot. It gives the full health to compare with
  // the client's, and the health from which the damage is worked out.
  const standin::Asset hotel = Estate::of(player).assets[1];
  EXPECT_EQ(dataHelper().DuLieuMap[1].MauTong, hotel.fullHealth);
  tap("map/spot1");
  waitFor("ownedItem/improve");
  tap("items/close");

  tap("PanelUI_Home/back");
  // The rival shoots straight on the server while the player is outside the estate, so the next
  // visit opens on a damaged hotel.
  const Money damage = hotel.health - server.feature<standin::Raids>().shoot(rival, player, hotel.id).asset.health;
  openEstate();
  snapshot("estate/map");
  EXPECT_FALSE(look("map").overlaps(look("worldChat")));
  tap("openHistory");
  waitForText("Bắn Phá: Khách sạn");
  snapshot("estate/history");
  tap("history/close");
  // Read after the shot, so that the difference below holds the price of the repair alone.
  const Money before = player.chip;
  tap("map/spot1");
  tapText("Sửa");
  advance(0.2);
  snapshot("estate/repair");
  tap("upgradePanel/chips");
  acknowledge("Sửa vật phẩm Thành Công!");
  // Repairing costs one chip for every two points of damage, rounded down: 1,001 points would cost
  // 500.
  EXPECT_EQ(myInfo().CHIP(), before - damage / 2);
  EXPECT_EQ(Gauge(look("map/spot1/health")).fill(), 1);
}

// A reply that comes once the player has left the estate still pays and records, and the next visit
// shows neither its notice nor the list it would have reopened.
TEST_F(JourneyEstateMap, ShowsNothingOfAPurchaseAnsweredAfterLeaving) {
  furnish(player);
  player.gem = 3;
  player.chip = 50'000'000;
  reachHome();
  // The order matters: the path is stalled before the request goes out and released after the
  // estate is closed, so the answer finds none of the panels that asked for it. The last half
  // second lets it arrive.
  const auto leaveWhileAsking = [this](const QString& path, const QString& send, const QString& panel) {
    controls.stall(path);
    tap(send);
    tap(panel + "/close");
    tap("items/close");
    tap("PanelUI_Home/back");
    controls.release(path);
    advance(0.5);
  };
  openEstate();
  tap("map/spot1");
  tap("ownedItem/improve");
  leaveWhileAsking("/userassetsv2/upgrade", "upgradePanel/gems", "upgradePanel");
  EXPECT_EQ(myInfo().GEM, 0);
  openEstate();
  EXPECT_FALSE(seesText("Nâng Cấp Thành Công!"));
  EXPECT_FALSE(sees("items"));
  EXPECT_EQ(textOf("map/spot1/level"), "Level 2");

  tap("map/spot2");
  tapText("Tiệm tạp hóa");
  const Money before = player.chip;
  leaveWhileAsking("/userassetsv2/buyAsset", "buyPanel/chips", "buyPanel");
  EXPECT_EQ(player.chip, before - 1'000'000);
  EXPECT_EQ(myInfo().CHIP(), player.chip);
  openEstate();
  EXPECT_FALSE(seesText("Giao dịch thành công!"));
  EXPECT_FALSE(sees("items"));
  tap("map/spot2");
  EXPECT_EQ(lookAll("ownedItem").size(), 2u);
}

TEST_F(JourneyEstateMap, SavesTheChosenLooksOnLeaving) {
  // The first border offered is 2, although the account names 5 first, so a choice's index does
  // not follow the order here.
  player.section("borders")["owned"] = {5, 2};
  standin::Wardrobe::of(player)["skins"].push_back(kWizard);
  reachHome();
  openEstate();
  tap("chooseAvatar");
  advance(0.2);
  tap(lookAll("avatars/choice").at(3));
  snapshot("estate/avatars");
  tap("closeList");
  tap("chooseBorder");
  tap(lookAll("borders/choice").at(0));
  tap("closeList");
  tap("chooseSkin");
  tapText("Pháp sư");
  advance(0.2);
  EXPECT_EQ(lookAll("skins/inUse").size(), 1u);
  snapshot("estate/skins");
  // The choices are still the client's alone. They reach the account when the estate is left, so
  // this check must come before the tap on back.
  EXPECT_EQ(player.border, -1);

  tap("PanelUI_Home/back");
  advance(0.5);
  EXPECT_EQ(myInfo().MY_BOR_AVATAR, 2);
  EXPECT_EQ(Picture(look("header/avatar/border")).sprite().image(), DataHelper::GetBoderAvatar("2").image());
  EXPECT_EQ(myInfo().AvatarName, "avatar_3.png");
  EXPECT_EQ(standin::Wardrobe::of(player)["active"], kWizard);
}

TEST_F(JourneyEstateMap, SpinsAgainForFreeAndHitsAShop) {
  furnish(rival);
  player.gem = 1;
  reachHome();
  const Money before = player.chip;
  tapInMenu("attack");
  // The two results are taken in order. One tap on spin and one gem cover both, because the free
  // result turns the wheel again by itself.
  controls.fix("pirateWheel", "freewheel");
  controls.fix("pirateWheel", "attack");
  controls.fix("victim", rival.id);
  tap("spin");
  waitFor("Brinehold/result");
  advance(0.5);
  snapshot("estate/wheel");
  // Counts steps of 30 degrees, with the pattern repeating every four: 90 gives 3, and 210 gives
  // 7, whose remainder is 3 too. A negative rotation would leave a negative remainder and fail.
  EXPECT_EQ(std::lround(look("Brinehold/wheel").rotation() / 30) % 4, 3);
  waitFor("prompt");
  snapshot("estate/prompt");
  tap("prompt/attack");
  tap("map/spot3");
  acknowledge("không có gì để bắn");

  // With the answer held back, the second tap lands before the first has an outcome. Three taps on
  // the map thus end in two commands, and the 2,2M is paid once.
  controls.stall("pirateAttack");
  tap("map/spot1");
  tap("map/spot0");
  controls.release("pirateAttack");
  waitFor("spoil");
  advance(0.5);
  snapshot("estate/hit");
  acknowledge("BẠN THU ĐƯỢC +2,2M CHIP");
  EXPECT_EQ(controls.commands("pirateAttack").size(), 2u);
  EXPECT_EQ(myInfo().CHIP(), before + 2'200'000);
  tap("spin");
  acknowledge("Bạn Không Đủ Gem Để Quay!");
}

TEST_F(JourneyEstateMap, MeetsAShieldAndDestroysAnEnemysCar) {
  furnish(rival, 1);
  furnish(player);
  // Being shot at puts the rival on the player's list of enemies, which the second half of the
  // test attacks from.
  server.feature<standin::Raids>().shoot(rival, player, Estate::of(player).assets[0].id);
  Estate worn = Estate::of(rival);
  // One point of health lets a single hit bring the car down. The shield still stops the first
  // shot, and the second one destroys it.
  worn.assets[2].health = 1;
  worn.saveTo(rival);
  player.gem = 3;
  reachHome();
  tapInMenu("attack");
  tap("openRules");
  snapshot("estate/rules");
  tap("rules/close");
  spinForAttack(rival);
  tap("map/spot6");
  acknowledge("ĐÃ CÓ KHIÊNG BẢO VỆ");

  // The victim changes twice here: the wheel gives the second bot, changeVictim the third, and the
  // enemies list finally the rival, whose shield is now spent.
  spinForAttack(*server.world.bots()[1]);
  controls.fix("victim", server.world.bots()[2]->id);
  tap("changeVictim");
  waitForText(server.world.bots()[2]->name);
  advance(0.3);
  snapshot("estate/victim");
  tap("showEnemies");
  snapshot("estate/enemies");
  tap("enemies/attack");
  advance(0.3);
  snapshot("estate/enemy-picked");
  tap("showEnemies");
  tap("map/spot6");
  waitForText("ĐÃ BẮN SẬP");
  EXPECT_FALSE(sees("map/spot6/info"));
  snapshot("estate/destroyed");
  tap("outcome/ok");
  tap("leave");
  EXPECT_FALSE(sees("Brinehold"));
  EXPECT_EQ(myInfo().GEM, 0);
}

}  // namespace
}  // namespace veska
