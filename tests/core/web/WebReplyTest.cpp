/*
 * Feeds reply texts to WebReply and checks how it judges them and which balances it passes on to
 * the player's state. Each test is a table of texts with the outcome expected. The balance tests
 * run from a parsed reply through balances() to apply(), then read myInfo().
 */
#include "core/web/WebReply.h"

#include <gmock/gmock.h>

#include "core/state/DataHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/ConstText.h"
#include "support/FakePlatform.h"

namespace veska {
namespace {

TEST(WebReply, NothingButARealAnswerIsASuccess) {
  constexpr auto kNetwork = ConstText::ErrorConnectionLow;
  // The columns are the text, succeeded(), accepted() and failureText(). A success needs a status
  // of 1, as a number or a string, while accepted() also takes an object that has neither status
  // nor code. Without a usable message, the failure text is the one for a poor connection.
  for (const auto& [text, succeeded, accepted, failure] : {
           std::tuple{"", false, false, kNetwork},
           {"<h1>Bad Gateway</h1>", false, false, kNetwork},
           {"[1]", false, false, kNetwork},
           {R"({"status":1})", true, true, kNetwork},
           {R"({"status":"1"})", true, true, kNetwork},
           {R"({"status":-1,"msg":"Sai"})", false, false, "Sai"},
           {R"({"status":0,"msg":null,"sms":"Lỗi"})", false, false, "Lỗi"},
           {R"({"code":-1,"message":"Hết lượt"})", false, false, "Hết lượt"},
           {R"({"items":{}})", false, true, kNetwork},
       }) {
    SCOPED_TRACE(text);
    const WebReply reply(text);
    EXPECT_EQ(reply.succeeded(), succeeded);
    EXPECT_EQ(reply.accepted(), accepted);
    EXPECT_EQ(reply.failureText(), failure);
  }
}

TEST(WebReply, OnlyBalancesThatArePresentAndSoundAreStored) {
  using Balances = std::array<Money, 4>;
  // Each balance is judged alone, so a bad one does not spoil its neighbours. Text that is no
  // number, null and a negative are refused, as are nine billion VIP points, though chips may
  // reach that sum.
  for (const auto& [text, expected] : std::vector<std::pair<QString, Balances>>{
           {"", {1, 2, 3, 4}},
           {R"({"items":{"chip":"9000000000","gem":0,"gold":7,"vippoint":"8"}})", {9'000'000'000, 0, 7, 8}},
           {R"({"items":{"items":{"gem":50}}})", {1, 50, 3, 4}},
           {R"({"items":{"chip":"many","gem":null,"gold":-1,"vippoint":9000000000}})", {1, 2, 3, 4}},
       }) {
    const FakePlatform run;
    // Starts the balances at 1 to 4, so one left untouched shows its own number.
    BalanceBlock{1, 2, 3, 4, {}}.apply();
    WebReply(text).balances().apply();
    EXPECT_EQ(Balances({myInfo().CHIP(), myInfo().GEM, myInfo().GOLD, myInfo().VIPPOINT}), expected);
  }
}

// A reply tells the VIP points collected and no level: the level is found in the VIP table.
TEST(WebReply, CollectedVipPointsRaiseTheLevelThatTheTableGivesThem) {
  constexpr auto kTable =
      R"([{"min": 0, "max": 9999}, {"min": "10000", "max": "49999"}, {"min": 50000, "max": 99999}])";
  // The level is the index of the row whose range holds the points, both ends included: 10000
  // falls in 10000 to 49999, which is row 1, and 99999 still belongs to row 2.
  for (const auto& [table, levelBefore, collected, expected] : {
           std::tuple{kTable, 0, "10000", 1},
           {kTable, 0, "99999", 2},
           {kTable, 2, "10000", 2},   // never lowered by points alone
           {kTable, 1, "100000", 1},  // beyond the table
           {kTable, 1, "many", 1},
           {"[]", 1, "60000", 1},
           {R"([{"min": 0, "max": 9999}, {"min": "", "max": null}])", 0, "20000", 0},
       }) {
    SCOPED_TRACE(std::string(table) + " with " + collected);
    const FakePlatform run;
    // The order of the rows gives the levels, starting at 0.
    for (int level = 0; const JSONNode entry : JSONNode::Parse(table))
      dataHelper().DicVipData[level++] = GoiVip::parse(entry);
    myInfo().MY_ID_VIP = levelBefore;
    WebReply(QString(R"({"items":{"vip_collect":"%1"}})").arg(collected)).balances().apply();
    EXPECT_EQ(myInfo().MY_ID_VIP, expected);
  }
}

}  // namespace
}  // namespace veska
