/*
 * Drives the border shop, the marriage screen and the player popup by taps, while the tests play
 * the web service. Tests fill dataHelper() and myInfo() first, open the screen, tap, hand over a
 * reply and then read back labels and shared state. A reply answers a request that has already
 * gone out, the oldest one first when two wait on the same path. Many replies carry numbers as
 * text, lack fields or are HTML.
 */
#include "core/state/DataHelper.h"
#include "core/text/ConstText.h"
#include "core/text/Utilities.h"
#include "estate/items/ShopBorderAvatar.h"
#include "estate/marriage/WEDDINGCONTROLL.h"
#include "rooms/common/PopupInfoEnemy.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using EstateItemsScreen = ScreenTest;

TEST_F(EstateItemsScreen, ABorderIsOwnedOnlyOnceTheServiceAgrees) {
  const QString path = "/users/buyavatarborder";
  // Border "1" costs 1000 chips and border "2" 9 gems. Entry "0" gets no cell, so at(0) below is
  // "1" and at(1) is "2", one gem too dear for a player with 8.
  dataHelper().DicDataBoderAvatar = {
      {"0", {"0", "0", "1", ""}}, {"1", {"1", "0", "1000", ""}}, {"2", {"2", "0", "", "9"}}};
  myInfo().GEM = 8;
  open<ShopBorderAvatar>().open();
  frame();
  tap(lookAll("borders/border").at(1));
  tap("borderBox/buy");
  EXPECT_EQ(textOf("message/text"), "Không đủ GEM!");
  tap("message/ok");
  tap("borderBox/close");

  tap(lookAll("borders/border").at(0));
  // The status may be a number or text. An unknown status and a reply that is no JSON show no
  // text, and the box stays open for the next turn to buy again. The chip of 1 that comes with a
  // refusal must not become the balance.
  for (const auto& [reply, text] : {std::pair{R"({"status":-2})", "Khung Avatar không tồn tại!"},
                                    {R"({"status":"-4","chip":1})", "Không đủ CHIP!"},
                                    {R"({"status":7})", ""},
                                    {"<html>", ""}}) {
    tap("borderBox/buy");
    http.reply(path, reply);
    EXPECT_EQ(textsOf("message/text").join(""), text);
    if (*text) tap("message/ok");
  }
  EXPECT_EQ(myInfo().CHIP(), kChips);

  tap("borderBox/buy");
  // Success takes the balance and the owned list from the reply. The chips come as text, and of
  // the three list entries just the number 1 is kept.
  http.reply(path, R"({"status":1,"avatar_border":[1,"x",null],"chip":"4000000","gem":"0"})");
  EXPECT_EQ(textOf("ownChips"), "4M");
  EXPECT_EQ(myInfo().MY_BORDERS_AVATAR, std::vector{1});
  tap("message/ok");
  tap(lookAll("borders/border").at(0));
  tap("borderBox/buy");
  EXPECT_EQ(textOf("message/text"), "Bạn đã sở hữu khung Avatar này!");
  // Four replies in the loop and the successful one make five requests; the gem shortage and the
  // border already owned are settled without asking the service.
  EXPECT_EQ(http.count(path), 5);
}

TEST_F(EstateItemsScreen, TheShopShowsTheBalanceThatAPurchaseLeaves) {
  dataHelper().DuLieuSanPham["s"] = dataHelper().DuLieuShop["s"] = {.ten = "Tiệm", .id = "s", .chip = 1000, .gem = 1};
  dataHelper().DuLieu_Skin["k"] = {.ten = "Áo", .id = "k", .chip = 1000, .gem = 1, .isActive = true};
  myInfo().GEM = 3;
  open<ShopBorderAvatar>().open();
  for (const auto& [tab, path, reply] :
       {std::tuple{"shopTab", "/userassetsv2/buyAsset",
                   R"({"status":"1","chip":4000000,"gem":2,"asset_id":{"$id":"s"},"user_asset_id":{"$id":"a"}})"},
        {"skinTab", "/skin/buy", R"({"status":"1","chip":3000000,"gem":1,"skinId":"k"})"}}) {
    tap(tab);
    tap(lookAll("offers/offer").at(0));
    tap("buyPanel/chips");
    http.reply(path, reply);
    // Both expectations are formatted from myInfo(), so they show that label and state agree, not
    // that the reply was taken in. The fixed 3,000,000 after the loop shows that.
    EXPECT_EQ(textOf("ownChips"), Utilities::GetStringMoneyByLong(myInfo().CHIP())) << tab;
    EXPECT_EQ(textOf("ownGems"), Utilities::GetStringMoneyByLong(myInfo().GEM)) << tab;
    tap("message/ok");
  }
  EXPECT_EQ(myInfo().CHIP(), 3'000'000);

  dataHelper().ShopColorItems = {.cost = 10, .color = {"1,2,3"}};
  tap("colourTab");
  tap("colour");
  tapText("Đồng Ý");
  http.reply("/userinfo/changeColor", R"({"status":1,"chip":2000000})");
  EXPECT_EQ(textOf("ownChips"), "2M");
}

TEST_F(EstateItemsScreen, RefreshedNameColoursKeepTheirOwners) {
  auto& colours = dataHelper().UserColorChat;
  dataHelper().ShopColorItems = {.cost = 10, .color = {"1,2,3"}};
  // A value is the colour, a semicolon and the player's id. The service's list has no ids, so
  // Lan's comes from the old entry and the player's own from myInfo(). "Gone" is not in the list
  // and is dropped.
  colours = {{"Lan", "9,9,9;lan"}, {"Gone", "8,8,8;gone"}};
  myInfo().NAME = "Me";
  open<ShopBorderAvatar>().open();
  tap("colourTab");
  http.answer("/userinfo/changeColor", R"({"status":1,"chip":""})");
  // The HTML of the second turn must leave the map as the first turn built it.
  for (const char* list : {R"([{"username":"Lan","color":"7,7,7"},{"username":"Me","color":"1,2,3"}])", "<html>"}) {
    tap("colour");
    tapText("Đồng Ý");
    waitFor("message/ok");
    tap("message/ok");
    http.reply("/userinfo/usercolor", list);
    EXPECT_EQ(colours, (OrderedMap<QString, QString>{{"Lan", "7,7,7;lan"}, {"Me", "1,2,3;" + myInfo().ID}}));
  }
  EXPECT_EQ(myInfo().CHIP(), kChips);
}

TEST_F(EstateItemsScreen, FailedMarriageRequestsLeaveNothingLocked) {
  myInfo().ID_GioiTinh = 2;
  open<WEDDINGCONTROLL>();
  http.fail("/married/getmymarried");
  EXPECT_FALSE(sees("PanelWedding"));
  EXPECT_EQ(myInfo().ID_GioiTinh, 2);
  tapText("Đồng Ý");

  open<WEDDINGCONTROLL>();
  http.reply("/married/getmymarried", R"({"gender":"2","married":[]})");
  frame();
  for (const auto& [button, path, none] : {std::tuple{"propose", "/married/getfriend", "Rât tiêc!"},
                                           {"openLetters", "/married/getmarriedinvitation", "chưa nhận được"}}) {
    tap(button);
    http.fail(path);
    EXPECT_FALSE(seesText(none));
    // This tap sends a request just if the failure has released the button; otherwise the reply
    // below has nothing to answer. An empty list brings the text that a failure must not.
    tap(button);
    http.reply(path, "[]");
    EXPECT_TRUE(seesText(none));
  }
}

// The question stays until the service answers; any answer, a lost one too, is told and closes it.
TEST_F(EstateItemsScreen, TheDivorceQuestionWaitsForItsAnswer) {
  myInfo().ID = "h";
  open<WEDDINGCONTROLL>();
  http.reply("/married/getmymarried", R"({"gender":1,"married":[{"_id":{"$id":"m"},"ck":{"$id":"h"},"vk":{"$id":"w"},
                                          "ck_name":"Huy","vk_name":"Lan"}]})");
  frame();
  // The marriage stays on the screen after an answer, so the same button can ask three times. An
  // empty body and an HTML page are both told as a bad connection.
  for (const auto& [reply, told] : {std::pair{QByteArray(R"({"msg":"Bạn đã ly hôn."})"), "Bạn đã ly hôn."},
                                    {"", ConstText::ErrorConnectionLow},
                                    {"<html>502</html>", ConstText::ErrorConnectionLow}}) {
    tap("divorce");
    tap("confirm/yes");
    EXPECT_TRUE(sees("confirm")) << reply.toStdString();
    http.reply("/married/divorce", reply);
    EXPECT_FALSE(sees("confirm")) << reply.toStdString();
    EXPECT_EQ(textOf("alerts/alert/text"), told);
    tap("alerts/alert/ok");
  }
  tap("divorce");
  tap("confirm/no");
  EXPECT_FALSE(sees("confirm"));
  EXPECT_EQ(http.count("/married/divorce"), 3);
}

TEST_F(EstateItemsScreen, LateRepliesAboutOnePlayerLeaveTheNextAlone) {
  dataHelper().DuLieu_GiftItems["g"] = {.ten = "Hoa", .id = "g"};
  dataHelper().DuLieu_GiftItems_SoHuu["g"] = {.id = "g", .soluong = 2};
  auto& popup = open<PopupInfoEnemy>();
  popup.InitInChat({.userId = "a", .gender = 2}, {});
  advance(0.5);
  tap("giveGift");
  tapText("Hoa");
  tap("presentAlert/give");

  popup.InitInChat({.userId = "b"}, {});
  // These three replies belong to questions asked for "a", though the popup now shows "b".
  http.reply("/skin/userskin", R"({"point":"70"})");
  http.reply("/userassetsv2/getUserAsset", R"({"placed_assets":[{"pos":1,"id":"x","level":3}]})");
  http.reply("/skin/giveGift", R"({"status":"1","point":"71"})");
  EXPECT_EQ(textOf("showcase/points"), "...");
  EXPECT_FALSE(sees("map/spot1/info"));
  EXPECT_EQ(look("showcase/figure").get("source").toString(), "🧑");
  // The gift came out of the player's own stock, so 2 becomes 1 whoever the popup shows by now.
  EXPECT_EQ(dataHelper().DuLieu_GiftItems_SoHuu.value("g").soluong, 1);

  http.reply("/skin/userskin", R"({"point":"5"})");
  EXPECT_EQ(textOf("showcase/points"), "5");
}

TEST_F(EstateItemsScreen, SkinPointsShowOnlyWhenTheServiceNamesThem) {
  auto& popup = open<PopupInfoEnemy>();
  // A zero is a value and is shown, while null leaves the dots, as an unreadable reply does.
  for (const auto& [reply, shown] : {std::pair{"", "..."},
                                     {"<html>502</html>", "..."},
                                     {R"({"point":null})", "..."},
                                     {R"({"point":"0"})", "0"},
                                     {R"({"point":12})", "12"}}) {
    popup.InitInChat({.userId = "a"}, {});
    http.reply("/skin/userskin", reply);
    EXPECT_EQ(textOf("showcase/points"), shown) << reply;
  }
}

TEST_F(EstateItemsScreen, ABoughtGiftIsCountedOnlyByTheNumberTheServiceNames) {
  dataHelper().DuLieu_GiftItems["g"] = {.ten = "Hoa", .id = "g", .chip = 100};
  dataHelper().DuLieu_GiftItems_SoHuu["g"] = {.id = "g", .soluong = 2};
  open(GameScene::HomeSceneV2);
  open<PopupInfoEnemy>().InitInChat({.userId = "a"}, {});
  advance(0.5);
  tap("giveGift");
  // The qty is the new total: 2 becomes 3, not 5. Without it the purchase still goes through, but
  // the count stays at 2.
  for (const auto& [reply, count] : {std::pair{R"({"status":"1","chip":4000000,"gem":0,"giftId":"g"})", 2},
                                     {R"({"status":"1","chip":3000000,"gem":0,"giftId":"g","qty":3})", 3}}) {
    tap("gifts/buy");
    http.reply("/skin/buyGift", reply);
    EXPECT_EQ(dataHelper().DuLieu_GiftItems_SoHuu.value("g").soluong, count);
    tap("presentAlert/ok");
  }
}

}  // namespace
}  // namespace veska
