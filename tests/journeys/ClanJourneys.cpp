#include "standin/social/clan/Clans.h"
#include "support/Journey.h"

namespace veska {
namespace {

using standin::Clans;

constexpr auto kOpenClan = "Long Hổ Môn";

class JourneyClan : public Journey {
 protected:
  Clans& clans() { return server.feature<Clans>(); }

  // The row of the clan list, or of the war's challenge list, that names the clan.
  Node rowOf(const QString& clanName) {
    Node row;
    EXPECT_TRUE(eventually([&] {
      for (const Node& name : lookAll("TxtTenBang")) {
        if (Label(name).text() == clanName) row = name.parent();
      }
      return static_cast<bool>(row);
    })) << clanName.toStdString();
    return row;
  }

  void openOwnClan() {
    tap("clan");
    waitFor("clan/Menu");
    waitFor("TxtTenBang");
    advance(0.5);
  }

  void ok() {
    waitFor("alerts/alert/ok");
    tap("alerts/alert/ok");
  }
};

TEST_F(JourneyClan, JoinAnOpenClanContributeAndLeave) {
  player.chip = 20'000'000;
  reachHome();
  tap("clan");
  EXPECT_TRUE(seesText("Bạn Chưa Tham Gia Vào Bang! Vui Lòng Tham Gia Vào Ít Nhất 1 Bang"));
  ok();
  waitForText(kOpenClan);
  tap("ToggleDaiBang");
  waitForText(kOpenClan);
  advance(0.5);
  snapshot("clan/list");
  tap(rowOf(kOpenClan).part("BtnThamGia"));
  waitForText("Chào mừng bạn đến với bang Long Hổ Môn!");
  ok();
  EXPECT_THAT(textsOf("BtnThamGia"), testing::IsEmpty());
  tap("clanList/close");

  openOwnClan();
  EXPECT_EQ(textOf("TxtTenBang"), kOpenClan);
  const Money vault = clans().vault(player.clanId);
  const Money chips = player.chip;
  tap("BtnQuyenGop");
  tapText("+1M");
  tapText("+1M");
  snapshot("clan/contribute");
  tap("QuyenGop");
  waitForText("Quyên Góp Thành Công 2M Vào Bang");
  EXPECT_EQ(player.chip, chips - 2'000'000);
  EXPECT_EQ(myInfo().CHIP(), player.chip);
  EXPECT_EQ(clans().vault(player.clanId), vault + 2'000'000);
  ok();
  tap("ViewQuyenGop/close");
  snapshot("clan/info");

  tap("worldChat");
  tap("clanTab");
  EXPECT_TRUE(seesText(player.name + " Đã Đóng Góp 2M Vào Bang"));
  snapshot("clan/chat-line");
  tap("chat/close");

  tap("LeaveBangHoi");
  EXPECT_TRUE(seesText("Bạn Có Chắc Muốn Rời Khỏi Bang?"));
  ok();
  waitForText("Rời Bang Thành Công!");
  ok();
  EXPECT_FALSE(sees("clan/Menu"));
  EXPECT_TRUE(player.clanId.isEmpty());
  EXPECT_TRUE(myInfo().BangChatRoomName.isEmpty());
  tapInMenu("clanList");
  waitForText(kOpenClan);
  EXPECT_FALSE(lookAll("BtnThamGia").empty());
}

}  // namespace
}  // namespace veska
