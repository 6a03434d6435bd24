/*
 * Checks the estate's sums, the reading of the service's replies and the screens that show them.
 * The tests put catalogues and the player's money into the shared dataHelper() and myInfo(), then
 * read a reply directly or tap through a screen and answer it. Answers come by http.reply for web
 * requests and by push for game server packets, and a test chooses when they arrive, so it can
 * close a panel or change the account first. A catalogue entry is set before the reply that names
 * it is read, because earnings are worked out from its price.
 */
#include "estate/EstateData.h"
#include "estate/TestItemInHome.h"
#include "estate/attack/FortuneWheelManager.h"
#include "estate/home/EstateControll.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

TEST(EstateRules, AmountsTruncateAsTheServiceDoes) {
  // The division is cut off before the level multiplies: 1999 / 1000 is 1, times level 2 is 2,
  // whereas 3998 / 1000 would give 3.
  EXPECT_EQ(revenueAt({.chip = 1999}, kShop, 2), 2);
  // A car with a gem price earns by its gems, 5000 each per level: 3 * 5000 * 2 = 30,000. Its 7000
  // chips add nothing.
  EXPECT_EQ(revenueAt({.chip = 7000, .gem = 3}, kCar, 2), 30'000);
  // A gem counts as 5,000,000 chips, so 2 gems are 10,000,000, and the 0.25 of level 1 adds
  // 2,500,000. The shares of 9 would show at once if another level's entry were used.
  EXPECT_EQ(valueAt({.gem = 2}, 1, {{0, 9.f}, {1, 0.25f}, {2, 9.f}}), 12'500'000);
  // Level 0 is worth the bare price, even when a share is listed for it.
  EXPECT_EQ(valueAt({.chip = 1000}, 0, {{0, 9.f}}), 1000);
  // 0.7f lies slightly below 0.7. The product rounds to 7 as a float, but the same product kept as
  // a double and cut off would give 6.
  EXPECT_EQ(upgradeGems({.gem = 10}, kCar, 0.7f), 7);
  // A price in chips is turned into gems: a fifth of 100,000,000 is 20,000,000, which is 4 gems at
  // 5,000,000 each.
  EXPECT_EQ(upgradeGems({.chip = 100'000'000}, kShop, 0.2f), 4);
  // Three points of health are missing, and half a chip for each makes 1.5, cut off to 1.
  EXPECT_EQ(repairChips(7, 10), 1);
  // A maximum of 0 must give 0 and not a division by zero.
  EXPECT_EQ(healthShare(0, 0), 0);
}

TEST(EstateRules, Descriptions) {
  // Each paragraph becomes a line, and a fourth is dropped. Text without a whole paragraph, even
  // one cut off inside its tag, comes back as it was.
  for (const auto& [markup, lines] : {std::pair{"<p>A</p><p>B</p>", "A\nB"},
                                      {"<p>A</p><p>B</p><p>C</p><p>D</p>", "A\nB\nC"},
                                      {"plain", "plain"},
                                      {"<p", "<p"}})
    EXPECT_EQ(XuLyChuoiThongTin(markup), lines);
  EXPECT_EQ(skinDescription("a:1#b:2#c:3"), "<color=red>a</color>1\n<color=red>b</color>2\n<color=red>c</color>3");
  // One part without a colon leaves the entire text as it was, including the parts that could be
  // read.
  EXPECT_EQ(skinDescription("a:1#b"), "a:1#b");
}

using EstateScreen = ScreenTest;

// An owned item given as {id, catalogue id, level}, with full health.
QString owned(const QString& id, const QString& idTong, int level) {
  return QString(R"({"id":{"$id":"%1"},"asset_id":{"$id":"%2"},"level":%3,"health":10,"max_health":10})")
      .arg(id, idTong)
      .arg(level);
}

// The level is passed as text and pasted in without quotes, so that a test can put null there.
// Unlike in an owned item, the id is a plain string here and only the catalogue id is wrapped in
// an object.
QString placed(int slot, const QString& id, const QString& idTong, const QString& level = "1") {
  return QString(R"({"pos":%1,"id":"%2","id_asset":{"$id":"%3"},"level":%4,"health":10,"max_health":10})")
      .arg(slot)
      .arg(id, idTong, level);
}

QString ownEstate(const QStringList& assets, const QStringList& placedAssets) {
  return R"({"shield":2,"assets":[)" + assets.join(',') + R"(],"placed_assets":[)" + placedAssets.join(',') + "]}";
}

TEST_F(EstateScreen, TheOwnMapHoldsOnlyWhatIsOwned) {
  dataHelper().DuLieuShop["s"] = {.id = "s", .chip = 5000};
  // Two spots name owned items, one of them spot 9, beyond the usual eight. The other three name
  // an unknown item, nothing, and the default house, which is not among the owned items.
  const QString reply = ownEstate({owned("a", "s", 2), owned("b", "s", 1)},
                                  {placed(1, "a", "s", "2"), placed(4, "gone", "s"), placed(5, "", ""),
                                   placed(3, kDefaultHouseId, kDefaultHouseId), placed(9, "b", "s")});
  ASSERT_TRUE(readOwnEstate(reply));
  // The map's spots are 0 to 7 and whatever else the service names.
  EXPECT_EQ(dataHelper().DuLieuMap.size(), 9);
  EXPECT_TRUE(dataHelper().DuLieuSoHuu_V2.find("b")->InMad);
  // A price of 5000 earns 5 per level: 10 for the item at level 2 and 5 for the one at level 1.
  EXPECT_EQ(myInfo().DOANHTHU, 15);
  EXPECT_EQ(dataHelper().DuLieuMap[4].id, "");
  // Each spot that names no owned item is cleared on the service too.
  QStringList cleared;
  for (const SentRequest& request : http.requests)
    if (request.path == "/userassetsv2/placeAsset") cleared << request.field("location") + request.field("asset_id");
  // The spots come in the order of the reply, not sorted. Each entry is the location joined to an
  // empty asset_id, which is how a spot is cleared.
  EXPECT_THAT(cleared, testing::ElementsAre("4", "5", "3"));

  for (const char* broken : {"", "<html>", "[]"}) EXPECT_FALSE(readOwnEstate(broken));
  EXPECT_EQ(dataHelper().DuLieuMap[1].id, "a");

  // With something owned, a null list of placed items means that nothing is placed: spot 1 is
  // emptied, spot 0 gets the default house and the item's InMad goes back to false.
  ASSERT_TRUE(readOwnEstate(R"({"assets":[)" + owned("a", "s", 2) + R"(],"placed_assets":null})"));
  EXPECT_EQ(dataHelper().DuLieuMap[1].id, "");
  EXPECT_EQ(dataHelper().DuLieuMap[0].id, kDefaultHouseId);
  EXPECT_FALSE(dataHelper().DuLieuSoHuu_V2.find("a")->InMad);
}

// A number that is not one ends the reading where it stands: what came before it is kept, and the estate stays shut.
TEST_F(EstateScreen, AnUnreadableNumberStopsTheReading) {
  dataHelper().DuLieuShop["s"] = {.id = "s", .chip = 5000};
  dataHelper().DuLieuDiemTaiSan["s"] = 3;
  ASSERT_TRUE(readOwnEstate(ownEstate({owned("a", "s", 1)}, {placed(1, "a", "s")})));
  // Reset by hand after the good reading, so that a failed one which set it again would be
  // noticed.
  dataHelper().IsInitShopVatPham = false;

  const QString badLevel = R"({"id":{"$id":"c"},"asset_id":{"$id":"s"},"level":"2x","health":1,"max_health":1})";
  EXPECT_FALSE(readOwnEstate(ownEstate({owned("b", "s", 1), badLevel, owned("d", "s", 1)}, {})));
  EXPECT_TRUE(dataHelper().DuLieuSoHuu_V2.contains("b"));
  EXPECT_FALSE(dataHelper().DuLieuSoHuu_V2.contains("d"));
  // One item of this kind brings 3 points; had the item after the bad one been counted as well,
  // there would be 6.
  EXPECT_EQ(dataHelper().MY_DiemTaiSan, 3);
  EXPECT_FALSE(dataHelper().IsInitShopVatPham);

  EXPECT_FALSE(readOwnEstate(ownEstate({owned("a", "s", 1)}, {placed(2, "a", "s"), placed(1, "a", "s", "null")})));
  EXPECT_EQ(dataHelper().DuLieuMap[2].id, "a");
  // The spot is absent rather than empty or left from the first reading: the old map was dropped,
  // and a reading that stops does not fill in the spots it never reached.
  EXPECT_FALSE(dataHelper().DuLieuMap.contains(1));
  EXPECT_FALSE(dataHelper().IsInitShopVatPham);
}

// A catalogue with a number that is not one counts as not loaded, so that the next visit of home loads it.
TEST_F(EstateScreen, ACatalogueWithAnUnreadableNumberIsAskedForAgain) {
  // The number is pasted in as raw JSON, so a caller that wants a string there has to bring the
  // quotes along.
  const auto shop = [](const char* points) {
    return QString(R"({"data":[{"type":"shop","id":"s","price":{"chip":5000,"gem":1},"asset_point":%1}]})")
        .arg(points)
        .toUtf8();
  };
  const auto gift = [](const char* point) {
    return QString(R"([{"id":"g","name":"Hoa","chip":1000,"gem":0,"point":%1}])").arg(point).toUtf8();
  };
  requestEstateCatalogues();
  http.reply("/userassetsv2/getasset", shop("\"many\""));
  http.reply("/skin/gifts", gift("null"));
  EXPECT_FALSE(dataHelper().IsInitItemShop || dataHelper().IsInit_GiftInfo);

  // Asking again must send both requests anew, since neither flag was set by the bad replies.
  requestEstateCatalogues();
  http.reply("/userassetsv2/getasset", shop("4"));
  http.reply("/skin/gifts", gift("2"));
  EXPECT_EQ(dataHelper().DuLieuShop.value("s").diemtaisan, 4);
  EXPECT_EQ(dataHelper().DuLieu_GiftItems.value("g").point, 2);
}

// Owning nothing, the map keeps what it held and gets the default house where it held nothing.
TEST_F(EstateScreen, OwningNothingKeepsTheMapThatWasThere) {
  ASSERT_TRUE(readOwnEstate("false"));
  EXPECT_EQ(dataHelper().DuLieuMap.size(), 8);
  EXPECT_EQ(dataHelper().DuLieuMap[0].id, kDefaultHouseId);

  dataHelper().DuLieuShop["s"] = {.id = "s", .chip = 5000};
  ASSERT_TRUE(readOwnEstate(ownEstate({owned("a", "s", 1)}, {placed(1, "a", "s")})));
  // Both forms of owning nothing are accepted. Afterwards the map can name an item that
  // DuLieuSoHuu_V2 no longer holds, so a lookup from a spot to its item may find nothing.
  for (const char* nothing : {"false", R"({"assets":[],"placed_assets":null})"}) {
    ASSERT_TRUE(readOwnEstate(nothing));
    EXPECT_EQ(dataHelper().DuLieuMap[1].id, "a");
    EXPECT_EQ(dataHelper().MY_DiemTaiSan, 0);
    EXPECT_TRUE(dataHelper().DuLieuSoHuu_V2.empty());
  }
}

// An item earns by its own kind wherever it stands; a slot that is cleared earns by the slot's.
TEST_F(EstateScreen, AnItemEarnsByItsOwnKind) {
  dataHelper().DuLieuNha["h"] = {.id = "h", .chip = 300'000, .gem = 1};
  dataHelper().DuLieuXe["c"] = {.id = "c", .chip = 7000, .gem = 2};
  // The house stands on spot 3 and the car on spot 1. The house earns by chips, 300,000 / 1000 * 2
  // = 600, its gem price ignored; the car earns by gems, 2 * 5000 = 10,000.
  ASSERT_TRUE(readOwnEstate(
      ownEstate({owned("x", "h", 2), owned("y", "c", 1)}, {placed(3, "x", "h", "2"), placed(1, "y", "c")})));
  EXPECT_EQ(dataHelper().DuLieuMap[3].DoanhThu, 600);
  EXPECT_EQ(dataHelper().DuLieuMap[1].DoanhThu, 10'000);
  EXPECT_EQ(myInfo().DOANHTHU, 10'600);
}

TEST_F(EstateScreen, APurchaseCountsOnlyOnSuccessEvenIfThePanelHasGone) {
  auto& panel = open<TestItemInHome>();
  // The price equals all the chips the player has, so a deduction made before the answer would
  // show.
  panel.Show(Skin_info{.id = "k", .chip = kChips});
  // The last of these reports success but names no new balance, and so must not count either.
  for (const char* refusal : {R"({"status":0,"msg":"Hết hàng"})", "", R"({"status":1})"}) {
    tap("buyPanel/chips");
    http.reply("/skin/buy", refusal);
    tap("message/ok");
    EXPECT_EQ(myInfo().CHIP(), kChips);
  }
  tap("buyPanel/chips");
  // The panel is destroyed between the request and its answer, so handling the answer must not
  // depend on the panel. The status also comes as a string this time.
  panel.root.destroy();
  http.reply("/skin/buy", R"({"status":"1","chip":4000000,"gem":0,"skinId":"k"})");
  EXPECT_EQ(myInfo().CHIP(), 4'000'000);
  EXPECT_TRUE(dataHelper().DuLieu_SkinSoHuu.contains("k"));
}

TEST_F(EstateScreen, LeavingSavesTheLooksOnlyWhenTheServiceAnswers) {
  dataHelper().avatarDefaultList = {"avatar_1.png", "avatar_2.png"};
  DataHelper::AddBoderAvatar("4", "Icon/borderAvatar");
  myInfo().MY_BORDERS_AVATAR = {4};
  myInfo().AvatarName = "mine.png";
  auto& estate = open<EstateControll>();
  // Picks the second avatar and the first border. Going back is what sends both requests, so each
  // round has to leave the screen before it can be answered.
  const auto chooseAndLeave = [&] {
    estate.open();
    tap("chooseAvatar");
    tap(lookAll("avatars/choice").at(1));
    tap("closeList");
    tap("chooseBorder");
    tap(lookAll("borders/choice").at(0));
    tap("closeList");
    tap("PanelUI_Home/back");
  };
  // The last answer names a valid border but has a failing status, so the status has to be checked
  // before the border is taken.
  for (const char* broken : {"", "<html>502</html>", "{}", R"({"status":-1,"avatar_border":4})"}) {
    chooseAndLeave();
    http.reply("/users/update", broken);
    http.reply("/users/chooseavatarborder", broken);
  }
  EXPECT_EQ(myInfo().AvatarName, "mine.png");
  EXPECT_EQ(myInfo().MY_BOR_AVATAR, -1);

  // Answers that come once another account has signed in are not that account's looks.
  chooseAndLeave();
  // The answers below arrive under another account. The old id is kept and put back, so that the
  // final round differs from this one only in who is signed in.
  const QString player = std::exchange(myInfo().ID, "other");
  http.reply("/users/update", R"({"avatar":"avatar_2.png"})");
  http.reply("/users/chooseavatarborder", R"({"status":1,"avatar_border":4})");
  EXPECT_EQ(myInfo().AvatarName, "mine.png");
  EXPECT_EQ(myInfo().MY_BOR_AVATAR, -1);
  myInfo().ID = player;

  chooseAndLeave();
  http.reply("/users/update", R"({"avatar":"avatar_2.png"})");
  http.reply("/users/chooseavatarborder", R"({"status":1,"avatar_border":4})");
  EXPECT_EQ(myInfo().AvatarName, "avatar_2.png");
  EXPECT_EQ(myInfo().MY_BOR_AVATAR, 4);
}

TEST_F(EstateScreen, ARepairIsCheckedAgainstTheChips) {
  dataHelper().DuLieuShop["s"] = {.ten = "Tiệm", .id = "s", .chip = 5000};
  ASSERT_TRUE(readOwnEstate(
      R"({"assets":[{"id":{"$id":"a"},"asset_id":{"$id":"s"},"level":1,"health":0,"max_health":1000}],
          "placed_assets":null})"));
  // Repairing 1000 missing points costs 500 chips, so 499 is one too few. The many gems show that
  // they do not stand in for chips.
  myInfo().setCHIP(499);
  myInfo().GEM = 1'000;
  open<EstateControll>().open();
  tap("map/spot1");
  tapText("Sửa");
  tap("upgradePanel/chips");
  EXPECT_TRUE(seesText("Bạn không đủ CHIP sửa vật phẩm này"));
  // The refusal comes from the client alone, before anything is sent.
  EXPECT_EQ(http.count("/userassetsv2/fix"), 0);
}

// A purchase shows the list of the bought item's kind, wherever the player has gone meanwhile.
TEST_F(EstateScreen, APurchaseShowsTheListOfItsKind) {
  dataHelper().DuLieuShop["s"] = {.ten = "Tiệm", .id = "s", .chip = 5000};
  dataHelper().DuLieuXe["c"] = {.ten = "Xe đạp", .id = "c", .gem = 1};
  ASSERT_TRUE(readOwnEstate("false"));
  open<EstateControll>().open();
  tap("map/spot1");
  tapText("Tiệm");
  // The request goes out here and stays unanswered while the player closes the shop list and opens
  // that of the cars.
  tap("buyPanel/chips");
  tap("buyPanel/close");
  tap("items/close");
  tap("map/spot6");
  EXPECT_EQ(look("items").get("title").toString(), "Xe");
  http.reply("/userassetsv2/buyAsset",
             R"({"status":"1","chip":1000,"gem":0,"asset_id":{"$id":"s"},"user_asset_id":{"$id":"n"}})");
  // The list is looked at only after a frame has passed since the answer.
  frame();
  EXPECT_EQ(look("items").get("title").toString(), "Cửa hàng");
  EXPECT_TRUE(textOf("PanelUI_Home/alert/message/text").startsWith("Giao dịch thành công!"));
}

// The history button stays above the list and closes it as the list's own close button does, asking nothing.
TEST_F(EstateScreen, TheHistoryButtonOpensAndClosesTheHistory) {
  const GamePacket attacks =
      GamePacket("pirateAttackHistory")
          .Put(
              "history",
              ParamArray().Add(
                  ParamObject().Put("attackerName", "Minh").Put("createdDate", "30/12").Put("assetName", "Khách sạn")));
  open<EstateControll>().open();
  // The second round shows that closing leaves the list able to open again, with one row and not
  // two.
  for (int round = 0; round < 2; ++round) {
    server.forgetSent();
    tap("openHistory");
    EXPECT_EQ(server.commands(), QStringList{"pirateAttackHistory"});
    push(attacks);
    EXPECT_EQ(textsOf("history/list/item"), QStringList{"Bắn Phá: Khách sạn"});
    server.forgetSent();
    tap("openHistory");
    EXPECT_FALSE(sees("history"));
    EXPECT_TRUE(server.commands().isEmpty());
  }
}

TEST_F(EstateScreen, ClosingTheWheelInMidSpinSilencesIt) {
  myInfo().GEM = 5;
  open<FortuneWheelManager>();
  tap("spin");
  push(GamePacket("pirateWheel").Put("status", 1).Put("result", "lucky"));
  // Without this check the last one would also pass if the sound had never started.
  EXPECT_TRUE(sounds.isPlaying("Sounds/Brinehold/WheelLoop"));
  tap("leave");
  EXPECT_FALSE(sounds.isPlaying("Sounds/Brinehold/WheelLoop"));
}

TEST_F(EstateScreen, TheWheelKeepsTheGemsAReplyCannotName) {
  myInfo().GEM = 5;
  open<FortuneWheelManager>();
  // Three replies that must not touch the gems: a negative amount, a plain integer where a Money
  // is expected, and no amount at all.
  for (const GamePacket& reply :
       {GamePacket("changeVictim").Put("status", 1).Put("gem", Money{-1}),
        GamePacket("changeVictim").Put("status", 1).Put("gem", 2), GamePacket("changeVictim").Put("status", 1)})
    push(reply);
  EXPECT_EQ(myInfo().GEM, 5);
  push(GamePacket("changeVictim").Put("status", 1).Put("gem", Money{4}));
  EXPECT_EQ(myInfo().GEM, 4);
}

class AttackWheel : public ScreenTest {
 protected:
  static constexpr auto kEstateOf = "/userassetsv2/getUserAsset";

  // A spin whose prize is an attack, answered and turned to its end, and the weapon readied.
  void spinToAnAttack() {
    // The wheel must already be open. The gems are set on every call, so a test may spin again
    // without caring what was spent.
    myInfo().GEM = 5;
    tap("spin");
    push(GamePacket("pirateWheel").Put("status", 1).Put("victimid", "v").Put("result", "attack"));
    advance(6);
    tap("prompt/attack");
  }
};

// The victim's estate is made when first shown, and keeps the victim that was named before.
TEST_F(AttackWheel, TheVictimsEstateIsMadeWhenFirstShown) {
  const Node module = open<FortuneWheelManager>().root;
  EXPECT_FALSE(module.find("map"));
  // This names a victim but wins a shield, so no estate is needed yet. The attack that follows
  // sends an id without a name, which is why the earlier name is still shown.
  push(GamePacket("pirateWheel").Put("status", 1).Put("victimname", "Gia Huy").Put("result", "shield"));
  advance(6);
  EXPECT_FALSE(module.find("map"));
  spinToAnAttack();
  EXPECT_TRUE(sees("map"));
  EXPECT_EQ(textOf("victim"), "Gia Huy");
  // No enemies were sent, so there is no button for them.
  EXPECT_FALSE(sees("showEnemies"));
  tap("closeMap");
  EXPECT_FALSE(sees("map"));
  EXPECT_TRUE(sees("spin"));
}

// The rules are made when first opened, and the attack's popups with the victim's estate; the enemies named before
// fill their list then.
TEST_F(AttackWheel, ItsPopupsAreMadeWhenFirstNeeded) {
  const Node module = open<FortuneWheelManager>().root;
  for (const char* popup : {"rules", "prompt", "enemies", "outcome"}) EXPECT_FALSE(module.find(popup)) << popup;
  tap("openRules");
  EXPECT_TRUE(sees("rules"));
  tap("rules/close");
  EXPECT_FALSE(sees("rules"));
  myInfo().GEM = 5;
  tap("spin");
  const ParamArray enemies = ParamArray().Add(ParamObject().Put("id", "e1").Put("username", "Hắc Long"));
  push(GamePacket("pirateWheel").Put("status", 1).Put("victimid", "v").Put("enemy", enemies).Put("result", "attack"));
  // The names have already arrived, but their list does not exist until the wheel stops, so they
  // have to be kept in between.
  EXPECT_FALSE(module.find("enemies"));
  advance(6);
  EXPECT_TRUE(sees("prompt") && module.find("outcome"));
  tap("prompt/attack");
  // The button stays above the list that it opens, and closes it again.
  tap("showEnemies");
  EXPECT_TRUE(seesText("Hắc Long"));
  tap("showEnemies");
  EXPECT_FALSE(sees("enemies"));
  tap("showEnemies");
  tap("enemies/list/attack");
  EXPECT_EQ(textOf("victim"), "Hắc Long");
  EXPECT_TRUE(sees("weapon"));
}

// Picking an enemy makes it the victim and takes its row away; the list stays open until its button closes it.
TEST_F(AttackWheel, APickedEnemyLeavesAnOpenList) {
  open<FortuneWheelManager>();
  myInfo().GEM = 5;
  tap("spin");
  const ParamArray enemies = ParamArray()
                                 .Add(ParamObject().Put("id", "e1").Put("username", "Hắc Long"))
                                 .Add(ParamObject().Put("id", "e2").Put("username", "Bạch Hổ"));
  push(GamePacket("pirateWheel").Put("status", 1).Put("victimid", "v").Put("enemy", enemies).Put("result", "attack"));
  advance(6);
  tap("prompt/attack");
  tap("showEnemies");
  tap(lookAll("enemies/list/attack").at(0));
  EXPECT_TRUE(sees("enemies"));
  EXPECT_THAT(textsOf("enemies/list/name"), testing::ElementsAre("Bạch Hổ"));
  EXPECT_EQ(textOf("victim"), "Hắc Long");
  // Picking an enemy also asks the service for that enemy's estate.
  EXPECT_EQ(http.last(kEstateOf).field("user_id"), "e1");
  tap("showEnemies");
  EXPECT_FALSE(sees("enemies"));
  tap("map/spot1");
  // The weapon is still ready after the change of victim, so a tap on a spot attacks without
  // another spin.
  EXPECT_EQ(lastSent().cmd, "pirateAttack");
}

TEST_F(AttackWheel, AnAttackAnsweredOnceTheEstateIsLeftShowsNoSpoil) {
  const Node module = open<FortuneWheelManager>().root;
  const GamePacket hit = GamePacket("pirateAttack")
                             .Put("status", 1)
                             .Put("health", Money{5})
                             .Put("maxAssetHealth", Money{10})
                             .Put("spoilAmount", Money{3000});
  // An answer that no attack asked for must do no harm, even before the estate has been made.
  push(hit);  // to no attack at all
  spinToAnAttack();
  const Node spoil = module.part("spoil");
  tap("map/spot1");
  ASSERT_EQ(lastSent().cmd, "pirateAttack");
  tap("closeMap");
  push(hit);
  // Long enough for a spoil that is shown with a delay to turn up; its text would start with a
  // plus sign.
  advance(10);
  EXPECT_FALSE(spoil.get("text").toString().startsWith('+'));
}

// A victim change opens the estate of the victim it names, also once the player has gone back to the wheel; of two
// changes, the last one's.
TEST_F(AttackWheel, AVictimChangeOpensTheNewVictimsEstate) {
  const auto changed = [](const char* id) {
    return GamePacket("changeVictim").Put("status", 1).Put("victimid", id).Put("victimname", QString(id).toUpper());
  };
  open<FortuneWheelManager>();
  spinToAnAttack();
  // Both changes are asked for before either is answered, so the first answer must not settle the
  // matter.
  tap("changeVictim");
  tap("changeVictim");
  push(changed("w1"));
  push(changed("w2"));
  EXPECT_EQ(http.last(kEstateOf).field("user_id"), "w2");
  EXPECT_EQ(textOf("victim"), "W2");

  tap("changeVictim");
  // Leaving the map does not cancel the change: its answer opens the map again, and the attack is
  // still to be used there.
  tap("closeMap");
  EXPECT_TRUE(sees("spin"));
  push(changed("w3").Put("gem", Money{3}));
  EXPECT_EQ(myInfo().GEM, 3);
  EXPECT_TRUE(sees("map"));
  EXPECT_EQ(textOf("victim"), "W3");
  EXPECT_EQ(http.last(kEstateOf).field("user_id"), "w3");
  tap("map/spot1");
  EXPECT_EQ(lastSent().cmd, "pirateAttack");

  // A refused change only shows its message. The last estate asked for is still w3's, so nothing
  // was loaded again.
  push(GamePacket("changeVictim").Put("status", -1).Put("msg", "Không đổi được"));
  EXPECT_EQ(textOf("alerts/alert/text"), "Không đổi được");
  EXPECT_EQ(http.last(kEstateOf).field("user_id"), "w3");
}

}  // namespace
}  // namespace veska
