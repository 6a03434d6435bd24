/*
 * Drives the clan screens as one player while other accounts, some of them real clients, act on
 * the same server. Each journey sets up membership on the server or joins through the list, taps
 * its way through a popup, and then checks both the text on screen and the server's records.
 * Accounts that must start in a clan are enrolled before their client signs in. The war journeys
 * build on one another's steps: a challenge is sent, answered, fought at a table and settled
 * between the two vaults.
 */
#include "standin/social/clan/ClanWars.h"
#include "standin/social/clan/Clans.h"
#include "support/Journey.h"

namespace veska {
namespace {

using standin::Clans;

// The screen shows clans by name while the server calls take ids: this one is "clan0" and the next
// is "clan1". The server's starting data must keep these pairs, or the journeys would look at one
// clan and check another.
constexpr auto kOpenClan = "Long Hổ Môn";
constexpr auto kApprovalClan = "Ưng Vương Các";

class JourneyClan : public Journey {
 protected:
  Clans& clans() { return server.feature<Clans>(); }
  standin::World& world() { return server.world; }

  // The row of the clan list, or of the war's challenge list, that names the clan.
  Node rowOf(const QString& clanName) { return rowWith("TxtTenBang", clanName); }

  // The row whose label of that name reads `text`, scrolled into view as a player would scroll to it.
  Node rowWith(const QString& label, const QString& text) {
    Node row;
    // The label's parent is taken as the row, so that callers can reach its buttons with part().
    // If several labels read the same, the last one wins.
    const auto find = [&] {
      for (const Node& name : lookAll(label)) {
        if (Label(name).text() == text) row = name.parent();
      }
      return static_cast<bool>(row);
    };
    // The whole search is repeated, since the list may still be empty when it starts. With no
    // label there is no node to climb from, the loop is skipped, and the next attempt looks again.
    EXPECT_TRUE(eventually([&] {
      if (find()) return true;
      // Any label of that name will do as a start, because the way up from it leads to the list.
      // The climb stops at the nearest ancestor that has the marks of a list, so an outer one is
      // not scrolled.
      for (Node list = lookAll(label).empty() ? Node() : lookAll(label).front().parent(); list; list = list.parent()) {
        if (list.get("ownsParts").toBool() && list.get("row").isValid()) {
          const List rows = list;
          // An earlier search may have left the list anywhere, so the scan starts at the top;
          // otherwise rows above the current position would be missed.
          rows.scrollToStart();
          // The search comes before each scroll, so the list stops where the row was found and the
          // row can be tapped there.
          while (!find() && rows.scrollTowardsEnd(300)) {
          }
          break;
        }
      }
      return static_cast<bool>(row);
    })) << text.toStdString();
    // A failed EXPECT does not end the test, so a row that was not found is returned as an empty
    // node.
    return row;
  }

  // The player must be in a clan: without one, the same button brings an alert and the list of
  // clans instead.
  void openOwnClan() {
    tap("clan");
    waitFor("clan/Menu");
    waitFor("TxtTenBang");
    advance(0.5);
  }

  // Notices and questions share this button. The wait is needed because many of them follow a
  // reply from the server, and an open alert keeps taps from what lies under it.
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
  const QString membersBefore = Label(rowOf(kOpenClan).part("TxtThanhvien")).text();
  tap(rowOf(kOpenClan).part("BtnThamGia"));
  waitForText("Chào mừng bạn đến với bang Long Hổ Môn!");
  ok();
  EXPECT_THAT(textsOf("BtnThamGia"), testing::IsEmpty());
  // The label reads like "12/50", and the part before the slash is the number of members, so 12
  // must become 13. The row is looked up again, as joining may have rebuilt the list.
  const int membersAfter = Label(rowOf(kOpenClan).part("TxtThanhvien")).text().section('/', 0, 0).toInt();
  EXPECT_EQ(membersAfter, membersBefore.section('/', 0, 0).toInt() + 1) << "was " << membersBefore.toStdString();
  tap("clanList/close");

  openOwnClan();
  EXPECT_EQ(textOf("TxtTenBang"), kOpenClan);
  // Read after joining and just before the gift, so that the two taps on +1M account for the whole
  // difference: 2M out of the player's chips and 2M into the vault.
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

  tap("clan/close");  // the chat button takes no taps over a popup
  tap("worldChat");
  tap("clanTab");
  EXPECT_TRUE(seesText(player.name + " Đã Đóng Góp 2M Vào Bang"));
  snapshot("clan/chat-line");
  tap("chat/close");
  openOwnClan();

  tap("LeaveBangHoi");
  EXPECT_TRUE(seesText("Bạn Có Chắc Muốn Rời Khỏi Bang?"));
  ok();
  waitForText("Rời Bang Thành Công!");
  ok();
  EXPECT_FALSE(sees("clan/Menu"));
  EXPECT_TRUE(player.clanId.isEmpty());
  EXPECT_TRUE(myInfo().BangChatRoomName.isEmpty());
  // The list is opened from the menu this time, and its join buttons, hidden while the player was
  // a member, must be back.
  tapInMenu("clanList");
  waitForText(kOpenClan);
  EXPECT_FALSE(lookAll("BtnThamGia").empty());
}

TEST_F(JourneyClan, AnOwnerAdmitsPromotesDemotesVisitsAndKicks) {
  // Enrolled before the client signs in, so the clan is already there when the home screen opens.
  clans().enrol(player, "clan1", Clans::Role::Owner);
  reachHome();
  openOwnClan();
  tap("Choduyet");
  waitFor("ViewChoDuyet/txtTen");
  const QString newcomer = textOf("ViewChoDuyet/txtTen");
  advance(0.5);
  snapshot("clan/approvals");
  tap("ViewChoDuyet/DongY");
  EXPECT_EQ(world().findByName(newcomer)->clanId, "clan1");

  tap("Thanhvien");
  waitForText(newcomer);
  tapText(newcomer);
  advance(0.3);
  snapshot("clan/member-menu");
  tap("BtnNangCap");
  waitForText("Thăng Chức Thành Công");
  ok();
  EXPECT_EQ(clans().roleOf(*world().findByName(newcomer)), Clans::Role::Deputy);
  waitForText(newcomer);
  snapshot("clan/members");

  // Two deputies at most: the server refuses a third.
  const QStringList roles = textsOf("txtChucvu");
  // Both lists run in the order of the rows, so an index in one names the same member in the
  // other. They are read after the promotion, so the first plain member found is not the newcomer.
  // At least one must be left, as indexOf would otherwise give -1.
  const QStringList names = textsOf("txtTen");
  tapText(names.at(roles.indexOf("Thành Viên")));
  tap("BtnNangCap");
  waitForText("Thăng Chức Thất Bại");
  ok();

  tapText(newcomer);
  tap("BtnGiangCap");
  waitForText("Giáng Chức Thành Công");
  ok();
  // The list is waited for after the change of role, and the member is picked again to open the
  // menu.
  waitForText(newcomer);
  tapText(newcomer);
  tap("BtnXemTaiSan");
  waitFor("Mad/map");
  advance(1);
  snapshot("clan/member-estate");
  tap("Mad/close");
  // The menu still belongs to the newcomer once the estate is closed, so no name is tapped again.
  tap("BtnKickMember");
  waitForText("Kick Thành Viên Thành Công");
  ok();
  EXPECT_TRUE(world().findByName(newcomer)->clanId.isEmpty());
}

TEST_F(JourneyClan, AKickedMemberReadsWhyAndJoinsAnotherClan) {
  clans().enrol(player, "clan0");
  player.setVipLevel(3);
  reachHome();
  standin::Account& boss = server.world.addAccount("bangchu", kPassword);
  clans().enrol(boss, "clan0", Clans::Role::Owner);
  // The owner is a second client, so the player learns of the kick from the server's message, with
  // no clan page open.
  Peer& owner = addPeer(boss);
  owner.sendToZone("kickMember", protocol::ParamObject().Put("memberid", player.id));
  waitForText("Bạn Đã Bị Kick Ra Khỏi Bang!");
  snapshot("clan/kicked");
  ok();
  EXPECT_TRUE(myInfo().BangChatRoomName.isEmpty());
  tap("clan");
  ok();
  tap(rowOf("Sói Đêm").part("BtnThamGia"));
  waitForText("Chào mừng bạn đến với bang Sói Đêm!");
  ok();
  tap("clanList/close");
  openOwnClan();
  EXPECT_EQ(textOf("TxtTenBang"), "Sói Đêm");
}

TEST_F(JourneyClan, TheRuleAndTheSettingsBothStay) {
  clans().enrol(player, "clan0", Clans::Role::Owner);
  reachHome();
  openOwnClan();
  tap("ShowNoiQuy");
  type("InputNoiQuy", "Mỗi tuần đóng góp 5M. Không bỏ bàn giữa trận bang chiến.");
  snapshot("clan/rule");
  tap("BtnCapNhatNoiQuy");
  waitForText("Cấu Hình Bang Hội Thành Công!");
  ok();
  tap("Cauhinh");
  Toggle(look("ToggleDuyet")).setOn(true);
  Dropdown(look("DropDownVip")).setIndex(2);
  type("MaxChipCuuTro", "5000000");
  snapshot("clan/settings");
  tap("ViewCauHinh/DongY");
  waitForText("Cấu Hình Bang Hội Thành Công!");
  ok();
  tap("clan/close");

  // The popup is opened afresh, so the values come from what was saved. The rule was saved first
  // and the settings after it; finding both shows that neither save overwrote the other.
  openOwnClan();
  tap("ShowNoiQuy");
  EXPECT_EQ(Input(look("InputNoiQuy")).text(), "Mỗi tuần đóng góp 5M. Không bỏ bàn giữa trận bang chiến.");
  tap("closeRule");
  tap("Cauhinh");
  EXPECT_TRUE(Toggle(look("ToggleDuyet")).isOn());
  EXPECT_EQ(Dropdown(look("DropDownVip")).index(), 2);
  EXPECT_EQ(Input(look("MaxChipCuuTro")).text(), "5000000");

  // A deputy changes the rule and the notice, and nothing else.
  standin::Account& second = server.world.addAccount("bangpho", kPassword);
  clans().enrol(second, "clan0", Clans::Role::Deputy);
  Peer& deputy = addPeer(second);
  const protocol::ParamObject settings = protocol::ParamObject()
                                             .Put("is_public", 1)
                                             .Put("min_vip", 0)
                                             .Put("is_deputyhelp", 0)
                                             .Put("max_deputyhelp", Money{0})
                                             .Put("clan_rule", "Luật của phó")
                                             .Put("clan_notice", "Tin của phó");
  // The request succeeds as a whole although part of it is ignored. The deputy asks for min_vip 0
  // and is_public 1, yet the owner's 2 and 0 stay; the 0 comes from switching on approval above.
  EXPECT_EQ(deputy.ask("setUpConfig", settings).GetInt("status"), 1);
  const standin::Json& clan = *clans().find("clan0");
  EXPECT_EQ(clan.at("rule").get<QString>(), "Luật của phó");
  EXPECT_EQ(clan.at("min_vip").get<int>(), 2);
  EXPECT_EQ(clan.at("is_public").get<int>(), 0);
}

TEST_F(JourneyClan, ALeaderGrantsAidFromTheChatAndReadsTheLog) {
  clans().enrol(player, "clan0", Clans::Role::Owner);
  reachHome();
  standin::Account& poor = server.world.addAccount("thanhvien", kPassword);
  clans().enrol(poor, "clan0");
  Peer& member = addPeer(poor);
  EXPECT_EQ(member.ask("requestHelp").GetInt("status"), 1);
  // Read after the request and before the grant, so the difference below is the grant alone.
  const Money poorChips = poor.chip;

  tap("tlmn");
  waitForScene("WaitingRoom");
  tap("worldChat");
  tap("utilitiesTab");
  tap("clanAid");
  waitForText(poor.name);
  // Opened from the chat in the lobby, the aid requests must come up without the clan's own menu.
  EXPECT_FALSE(sees("clan/Menu"));
  snapshot("clan/aid-requests");
  tapText(poor.name);
  tap("BtnHelpMember");
  type("TxtChipCuuTro", "3000000");
  snapshot("clan/aid-form");
  tap("CuuTroClick");
  waitForText("Cứu Trợ Thành Công!");
  ok();
  EXPECT_EQ(poor.chip, poorChips + 3'000'000);
  member.sync();
  EXPECT_EQ(member.take("receiveClanHelp").GetLong("receive_chip"), 3'000'000);
  // The member is told twice: once of the amount received, and once of the new balance, which must
  // match the account.
  EXPECT_EQ(member.take("122").GetLong("chip"), poor.chip);
  tap("clan/close");
  tap("closeUtilities");
  tap("chat/close");

  tap("exit");
  waitForScene("HomeSceneV2");
  dismissNotices();
  openOwnClan();
  tap("BtnLichSuCuuTro");
  waitForText(poor.name);
  EXPECT_EQ(textOf("ContainerLichsu/TxtChip"), "3M");
  snapshot("clan/aid-log");
  // The log is shown by day. The grant stands under the current day, so one step back must show an
  // empty one.
  tap("BackDay");
  waitForText("Không Có Cứu Trợ");
}

TEST_F(JourneyClan, ChallengeCancelThenAcceptAChallenge) {
  clans().enrol(player, "clan0", Clans::Role::Owner);
  reachHome();
  openOwnClan();
  tap("BangChien");
  tap(rowOf(kApprovalClan).part("BtnThamGia"));
  // Each tap adds to the stake, so two make 1,000,000,000.
  tapText("+500M");
  tapText("+500M");
  tap("PHOM");
  waitFor("choose");
  snapshot("clan/war-fighters");
  tap("choose");
  ok();
  waitForText("Đã gửi lời khiêu chiến tới bang Ưng Vương Các.");
  ok();
  waitForText("Bang Của Bạn Đã Gửi Lời Khiêu Chiến Tới Bang Ưng Vương Các", 5);
  snapshot("clan/war-sent");
  tap("BtnHuy");
  waitFor("BtnThamGia");
  // A cancelled challenge must be gone from the server too, and not just from the screen;
  // current() gives null when the clan has no duel.
  EXPECT_EQ(server.feature<standin::ClanWars>().current("clan0"), nullptr);

  standin::Account& rivalOwner = server.world.addAccount("chubangkhac", kPassword);
  clans().enrol(rivalOwner, "clan1", Clans::Role::Owner);
  Peer& rival = addPeer(rivalOwner);
  const protocol::ParamObject challenge = protocol::ParamObject()
                                              .Put("gameid", 5)
                                              .Put("clan_id", "clan0")
                                              .Put("dual_user_id", rivalOwner.id)
                                              .Put("betmoney", Money{2'000'000'000});
  EXPECT_EQ(rival.ask("sendClanDuel", challenge).GetInt("status"), 1);
  waitForText("Bang Ưng Vương Các gửi lời khiêu chiến tới bang của bạn!");
  waitFor("BtnDongY");
  snapshot("clan/war-received");
  tap("BtnDongY");
  waitFor("choose");
  tap(lookAll("choose").front());
  ok();
  waitForText("Đã nhận lời khiêu chiến. Hãy gọi người thi đấu vào bàn!");
  ok();
  waitFor("BtnThamChien");
  snapshot("clan/war-accepted");
  const standin::Json* duel = server.feature<standin::ClanWars>().current("clan0");
  // An ASSERT, because the next line dereferences the pointer.
  ASSERT_NE(duel, nullptr);
  EXPECT_EQ(duel->at("status").get<int>(), 1);
}

TEST_F(JourneyClan, FightTheMatchThroughAPauseToItsEnd) {
  clans().enrol(player, "clan0", Clans::Role::Owner);
  standin::Account& rivalOwner = server.world.addAccount("chubangkhac", kPassword);
  clans().enrol(rivalOwner, "clan1", Clans::Role::Owner);
  standin::Account& second = server.world.addAccount("bangpho", kPassword);
  clans().enrol(second, "clan0", Clans::Role::Deputy);
  reachHome();
  Peer& rival = addPeer(rivalOwner);
  Peer& deputy = addPeer(second);
  const protocol::ParamObject challenge = protocol::ParamObject()
                                              .Put("gameid", 5)
                                              .Put("clan_id", "clan0")
                                              .Put("dual_user_id", rivalOwner.id)
                                              .Put("betmoney", Money{1'000'000'000});
  ASSERT_EQ(rival.ask("sendClanDuel", challenge).GetInt("status"), 1);
  const QString duel = server.feature<standin::ClanWars>().current("clan0")->at("id").get<QString>();
  const protocol::ParamObject accept =
      protocol::ParamObject().Put("response", 1).Put("id", duel).Put("fight_member_id", player.id);
  // The deputy accepts and names the player as the fighter, so the player's client has taken no
  // part in it and learns of the war from the server.
  ASSERT_EQ(deputy.ask("responseClanDue", accept).GetInt("response"), 1);
  waitForText("Bang Ưng Vương Các gửi lời khiêu chiến tới bang của bạn!");
  tap("alerts/notice/close");

  openOwnClan();
  tap("BangChien");
  waitFor("BtnThamChien");
  tap("BtnThamChien");
  waitForScene("TLMNScene");
  ok();
  waitFor("clanWar");
  EXPECT_EQ(textOf("clanWar/caption"), "Chờ Đối Thủ Vào Lại");
  // The clock must stand still while the rival is away: the same text is read again 3 seconds
  // later. Once the rival has entered, the opposite is checked.
  const QString frozen = textOf("clanWar/time");
  advance(3);
  EXPECT_EQ(textOf("clanWar/time"), frozen);
  snapshot("clan/war-waiting");

  const protocol::ParamObject id = protocol::ParamObject().Put("id", duel);
  rival.sendToZone("fightClanDue", id);
  rival.sendToZone("getClanWarTime", id);
  waitForText("Bang Chiến Kết Thúc Sau");
  const QString running = textOf("clanWar/time");
  advance(2);
  EXPECT_NE(textOf("clanWar/time"), running);
  snapshot("clan/war-running");

  rival.sendToZone("110");
  waitForText("Chờ Đối Thủ Vào Lại", 5);
  snapshot("clan/war-paused");
  // Read while the match is paused, before the prize is paid. The rival does not return, so the
  // clan wins when the time to rejoin runs out, and the vault grows by exactly the stake.
  const Money vault = clans().vault("clan0");
  waitForText("Bang Long Hổ Môn đã thắng bang chiến với bang Ưng Vương Các!", standin::ClanWars::kTimeToRejoin + 5);
  EXPECT_FALSE(sees("clanWar"));
  EXPECT_EQ(clans().vault("clan0"), vault + 1'000'000'000);
  snapshot("clan/war-end");
  tap("alerts/notice/close");

  tap("exit");
  // The question before leaving does not have to appear here, so it is answered only if it is
  // shown.
  if (sees("confirm/yes")) tap("confirm/yes");
  waitForScene("WaitingRoom");
  tap("exit");
  waitForScene("HomeSceneV2");
  dismissNotices();
  openOwnClan();
  tap("BangChien");
  tap("BtnLichSu");
  waitFor("ContentLichSu/TxtStatus");
  // The first label names the winner and the second the challenger, which is the rival's clan, as
  // it sent the challenge.
  EXPECT_EQ(textOf("ContentLichSu/TxtStatus"), kOpenClan);
  EXPECT_EQ(textOf("ContentLichSu/TxtBangKC"), kApprovalClan);
  snapshot("clan/war-history");
}

// A newcomer of a clan that bots lead becomes its deputy, and a clan of bots takes up his challenge
// and fights it: one player alone can play a war through, to the end of its time.
TEST_F(JourneyClan, ANewcomerFightsAClanOfBotsUntilTheTimeIsUp) {
  using standin::ClanWars;
  reachHome();
  tap("clan");
  ok();
  tap(rowOf(kOpenClan).part("BtnThamGia"));
  waitForText("Chào mừng bạn đến với bang Long Hổ Môn!");
  ok();
  EXPECT_EQ(clans().roleOf(player), Clans::Role::Deputy);
  tap("clanList/close");

  openOwnClan();
  tap("BangChien");
  tap(rowOf(kApprovalClan).part("BtnThamGia"));
  tapText("+500M");
  tapText("+500M");
  tap("TLMN");
  // The player picks his own row, not just the first one, since he has to be the fighter to enter
  // the match himself.
  tap(rowWith("TxtName", player.name).part("choose"));
  ok();
  waitForText("Đã gửi lời khiêu chiến tới bang Ưng Vương Các.");
  ok();
  waitForText("Bang Ưng Vương Các đã nhận lời khiêu chiến!", ClanWars::kBotAnswerDelay + 5);
  tap("alerts/notice/close");
  tapWhenShown("BtnThamChien");
  waitForScene("TLMNScene");
  ok();
  waitForText("Bang Chiến Kết Thúc Sau", 5);
  snapshot("clan/war-against-bots");

  const QString rival = server.feature<Clans>().find("clan1")->at("owner").get<QString>();
  // Read while the match runs, when the stake has not yet moved. At the end it passes from one
  // vault to the other, so the sum must stay the same.
  const Money vaults = clans().vault("clan0") + clans().vault("clan1");
  const Money ownVault = clans().vault("clan0");
  waitForText("đã thắng bang chiến", ClanWars::kMatchLength + 5);
  EXPECT_FALSE(sees("clanWar"));
  EXPECT_EQ(clans().vault("clan0") + clans().vault("clan1"), vaults);
  // Either side may win, so the message above is matched without a clan's name, and the change may
  // be plus or minus the stake. No change at all would fail.
  EXPECT_THAT(clans().vault("clan0") - ownVault, testing::AnyOf(1'000'000'000, -1'000'000'000));
  EXPECT_TRUE(server.world.find(rival)->bot);
  snapshot("clan/war-against-bots-end");
}

}  // namespace
}  // namespace veska
