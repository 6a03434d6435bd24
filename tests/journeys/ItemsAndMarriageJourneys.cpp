#include "core/state/DataHelper.h"
#include "core/text/Utilities.h"
#include "standin/estate/Marriages.h"
#include "standin/estate/Wardrobe.h"
#include "standin/social/Friends.h"
#include "support/TableJourney.h"

namespace veska {
namespace {

using standin::Wardrobe;
using testing::ElementsAre, testing::SizeIs;

constexpr auto kPrincess = "5e1000000000000000000002";
constexpr auto kWizard = "5e1000000000000000000003";

class JourneyEstateItems : public TableJourney {
 protected:
  void acknowledge(const QString& text) {
    waitForText(text);
    tapText("Đồng Ý");
  }
  void picture(const QString& name) {
    advance(0.5);
    snapshot("estate/" + name);
  }
  void openWedding() {
    tapInMenu("wedding");
    waitFor("PanelWedding");
  }
};

TEST_F(JourneyEstateItems, BuysABorderAHouseAndASkin) {
  // Enough for the 10,000,000 spent below: 5,000,000 on the border and as much again on the house
  // and the skin together.
  player.chip = 20'000'000;
  player.setVipLevel(1);
  reachHome();
  const Money before = player.chip;
  tapInMenu("itemShop");
  picture("shop-borders");
  EXPECT_FALSE(look("borders").overlaps(look("worldChat")));
  tapText("VIP 3");
  // Refused, as the player is VIP 1. The later check for a fall of exactly 5,000,000 also proves
  // that this tap cost nothing.
  tap("borderBox/buy");
  acknowledge("Bạn cần đạt VIP 3 để được sỡ hữu khung Avatar này!");
  picture("shop-border-box");
  tap("borderBox/close");
  tap(lookAll("borders/border").at(1));
  tap("borderBox/buy");
  acknowledge("Giao dịch thành công!");
  EXPECT_THAT(myInfo().MY_BORDERS_AVATAR, ElementsAre(2));
  EXPECT_EQ(myInfo().CHIP(), before - 5'000'000);

  tap("houseTab");
  EXPECT_FALSE(seesText("Nhà tranh"));
  tapText("Nhà ngói");
  tap("buyPanel/chips");
  acknowledge("Giao dịch thành công.");
  tap("shopTab");
  picture("shop-estate");

  tap("skinTab");
  picture("shop-skins");
  EXPECT_EQ(textsOf("offer/name").first(), "Ông già Noel") << "event skins come first";
  tapText("Pháp sư");
  picture("shop-skin-box");
  tap("buyPanel/chips");
  acknowledge("Giao dịch thành công.");
  EXPECT_FALSE(seesText("Pháp sư"));
  tap("ShopBorderAvatar/back");
  EXPECT_EQ(textOf("header/chips"), Utilities::GetStringMoneyByLong(before - 10'000'000));

  tap("tlmn");
  waitForScene("WaitingRoom");
  tap("itemShop");
  EXPECT_THAT(lookAll("borders/border"), SizeIs(6)) << "the bought one has left the list";
}

TEST_F(JourneyEstateItems, BuysANameColourAndProtection) {
  player.setVipLevel(6);
  reachHome();
  tapInMenu("itemShop");
  tap("colourTab");
  picture("shop-colours");
  tap(lookAll("colours/colour").at(4));
  acknowledge("Bạn Muốn Mua Màu Này Với Giá 2M");
  acknowledge("Đổi Màu Vip Vip Công");
  EXPECT_EQ(dataHelper().UserColorChat.value(player.name), "110,200,255;" + player.id);

  tap("protectionTab");
  picture("shop-protection");
  tapText("Ô Hộ Mệnh");
  picture("shop-protection-box");
  // Read after the colour was paid for, so that the difference of 1,500,000 below is the price of
  // the seven days alone.
  const Money before = player.chip;
  // Earlier steps may have sent this command too, so the purchase is checked to add exactly one to
  // the count so far.
  const auto refreshes = controls.commands("122").size();
  tapText("7 NGÀY");
  picture("shop-protection-chips");
  tap("chipOffer/buy");
  acknowledge("Bạn đã mua Ô Hộ Mệnh trong 7 ngày.");
  EXPECT_EQ(myInfo().CHIP(), before - 1'500'000);
  EXPECT_THAT(controls.commands("122"), SizeIs(refreshes + 1));
  tap("chipOffer/close");
  tap("card30");
  acknowledge("Liên Hệ Admin");
  EXPECT_THAT(links->opened, ElementsAre(dataHelper().ZALO_ADD));
  tap("store60");
  tap("sandboxStore/buy");
  acknowledge("Bạn đã mua Ô Hộ Mệnh trong 60 ngày.");

  reachHome();
  EXPECT_EQ(dataHelper().UserColorChat.value(player.name), "110,200,255;" + player.id);
  tap("worldChat");
  waitForTheWorldBacklog();
  type("chat/message", "Tên mình có màu mới");
  tap("chat/send");
  waitForText("Tên mình có màu mới");
  picture("coloured-name");
  tap("chat/close");
  advance(0.5);
  createTable("tlmn", "TLMNScene");
  advance(0.2);
  EXPECT_EQ(dataHelper().DicThanBai.value(player.id), 2);
  EXPECT_GT(dataHelper().DicThanBai.size(), 1) << "some bots hold one too";
}

TEST_F(JourneyEstateItems, ProposesIsAcceptedAndDivorces) {
  standin::Account& lan = server.world.addAccount("lananh", kPassword);
  lan.gender = 2;
  server.feature<standin::Friends>().befriend(player, lan);
  // The proposal costs 7,000,000,000 in all, which this covers with 1,000,000,000 to spare.
  player.chip = 8'000'000'000;
  reachHome();
  const Money before = player.chip;
  int ringCatalogues = 0;
  // Declared after the counter and so destroyed before it: the handler registered under this owner
  // writes to ringCatalogues by reference.
  const Owner counting;
  server.web.amend("/married/ring", {&counting, [&](standin::WebCall&) { ++ringCatalogues; }});
  openWedding();
  EXPECT_EQ(ringCatalogues, 1) << "the module asks for the rings as it opens";
  picture("wedding-gender");
  tap("genderPanel/ok");
  picture("wedding-single");
  tap("propose");
  picture("wedding-friends");
  tap(lookAll("friend/choose").at(0));
  tapText("Nhẫn kim cương");
  picture("wedding-rings");
  tap("rings/next");
  type("writing/letter", "Làm vợ anh nhé! <color=red>Anh hứa</color> sẽ nhường em mọi ván bài.");
  picture("wedding-writing");
  tap("writing/next");
  picture("wedding-costs");
  EXPECT_EQ(textOf("costs/total"), "7B");
  tap("costs/next");
  picture("wedding-vow");
  EXPECT_TRUE(seesText("lấy " + lan.name + " làm vợ"));
  tap("vow/next");
  acknowledge("Đã gửi lời cầu hôn");
  EXPECT_EQ(myInfo().CHIP(), before - 7'000'000'000);

  tap("PanelWedding/back");
  logOutAndSignInAgain("lananh");
  openWedding();
  tap("openLetters");
  picture("wedding-letters");
  // Three letters are waiting. Refusing the third leaves two, and the first, which is the
  // player's, is read and accepted.
  tap(lookAll("invitation/discard").at(2));
  tap("confirm/yes");
  acknowledge("Bạn đã từ chối");
  EXPECT_THAT(lookAll("invitation"), SizeIs(2));
  tap(lookAll("invitation/read").at(0));
  picture("wedding-reading");
  tap("reading/next");
  picture("wedding-accepting");
  tap("accepting/next");
  EXPECT_TRUE(seesText("lấy " + player.name + " làm chồng"));
  tap("vow/next");
  acknowledge("Chúc mừng");
  EXPECT_EQ(player.partner, lan.name);

  tap("PanelWedding/back");
  openWedding();
  picture("wedding-married");
  // Joining the names checks their order as well: whoever is signed in comes first, so the order
  // turns round after the next change of account.
  EXPECT_EQ(textOf("ownName") + textOf("partnerName"), lan.name + player.name);
  tap("propose");
  EXPECT_TRUE(seesText("không thể cầu hôn người khác"));
  advance(5.1);
  EXPECT_FALSE(sees("speech"));
  tap("openLetters");
  waitFor("invitation");
  tap("invitation/read");
  EXPECT_FALSE(look("reading/next").get("enabled").toBool());
  tap("reading/previous");
  tap("inbox/close");

  tap("PanelWedding/back");
  logOutAndSignInAgain(player.login);
  openWedding();
  EXPECT_EQ(textOf("ownName") + textOf("partnerName"), player.name + lan.name);
  tap("divorce");
  tap("confirm/yes");
  acknowledge("Bạn đã ly hôn.");
  // The joined names are empty only if both partners are free again.
  EXPECT_EQ(player.partner + lan.partner, "");
}

TEST_F(JourneyEstateItems, BuysAGiftInChatAndGivesItAndASkinAtATable) {
  standin::Account& minh = server.world.addAccount("Minh Quân");
  minh.gender = 1;
  auto& marriages = server.feature<standin::Marriages>();
  // The other account is married beforehand, so that its card at the table has a partner's name to
  // show. wed() takes what propose() returns, and a failure ends the test here.
  ASSERT_TRUE(marriages.wed(marriages.propose(minh, *server.world.bots().at(1), "3", "")));
  // Two skins, of which the princess is worn. The gift list at the table must offer the wizard
  // alone.
  Wardrobe::of(player).update({{"skins", {kPrincess, kWizard}}, {"active", kPrincess}});
  // One gem is too little for the sixth gift and enough for the third, after which none is left.
  player.gem = 1;
  reachHome();

  tap("worldChat");
  waitForTheWorldBacklog();
  tap("worldLines/words");
  waitFor("playerInfo");
  picture("player-in-chat");
  tap("giveGift");
  tapText("Hoa hồng");
  acknowledge("Bạn cần mua vật phẩm trước khi tặng.");
  tap(lookAll("gift/buy").at(5));
  acknowledge("Số GEM hiện tại không đủ để thanh toán.");
  tap(lookAll("gift/buy").at(2));
  acknowledge("Mua vật phẩm thành công!");
  picture("player-gifts");
  const Node giftList = look("showcase/gifts/list");
  for (const Node& cell : lookAll("gift")) {
    // worldPosition() is a centre, so a cell fits when its distance from the list's centre plus
    // half its own width is within half the list. In a list 600 wide, a cell 100 wide may lie up
    // to 250 away.
    EXPECT_LE(std::abs(cell.worldPosition().x() - giftList.worldPosition().x()) + cell.size().width() / 2,
              giftList.size().width() / 2)
        << "every gift fits in its drawer";
  }
  tap("playerInfo/close");
  advance(0.5);
  tap("chat/close");
  advance(0.5);

  createTable("tlmn", "TLMNScene");
  // The other account joins the player's own table by its number, so that seat1 is the one to tap.
  addPeer(minh).sendToZone("7", protocol::ParamObject().Put("rid", table().setup.number).Put("gid", GAMEID::TLMN));
  frame();
  tap("seat1/info");
  picture("player-at-table");
  EXPECT_EQ(textOf("showcase/partnerName"), minh.partner);
  tap("giveGift");
  // Nothing can be bought at the table. The gift must be the one bought in the chat, and giving it
  // empties the player's stock.
  EXPECT_FALSE(sees("gift/buy"));
  tapText("Bánh kem");
  tap("presentAlert/give");
  acknowledge("Tặng Vật Phẩm thành công!");
  EXPECT_EQ(textOf("showcase/points"), "5");
  EXPECT_TRUE(dataHelper().DuLieu_GiftItems_SoHuu.empty());

  tap("giveSkin");
  EXPECT_THAT(textsOf("skin/name"), ElementsAre("Pháp sư"));
  tap("skins/skin");
  picture("player-skins");
  tap("presentAlert/give");
  acknowledge("Tặng Trang Phục thành công.");
  EXPECT_FALSE(sees("skins/skin"));
  EXPECT_EQ(myInfo().GEM, 0);
  EXPECT_EQ(Wardrobe::of(minh)["skins"].size(), 1u);
}

}  // namespace
}  // namespace veska
