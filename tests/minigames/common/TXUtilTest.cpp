/*
 * Checks TXUtil's conversions as plain calls without a screen: broken bet and dice texts must give
 * no value, and unknown bet types an empty name.
 */
#include "minigames/common/TXUtil.h"

namespace veska {
namespace {

using namespace TXUtil;

TEST(TXUtil, ReadsStakesInTheirOrderAndRefusesBrokenLists) {
  EXPECT_EQ(ConvertStringToBets("17:1000000:9$-1:50000"), (BetList{{17, 1'000'000}, {-1, 50'000}}));
  // One bad entry refuses the whole list: "5:100$" fails for its empty last entry and
  // "5:100$5:200" for naming type 5 twice.
  for (const char* text : {"", "5:100$", "5", "5:x", "5:100$5:200"}) EXPECT_FALSE(ConvertStringToBets(text)) << text;
  EXPECT_EQ(GetDifferenceMoney({{1, 30}}, {{2, 50}}, 1), -30);
  EXPECT_EQ(GetDifferenceMoney({{1, 30}}, {{2, 50}}, 2), 50);
}

TEST(TXUtil, ReadsThreeFacesThatADieHas) {
  EXPECT_EQ(ConvertStringToDiceResult("6_1_5_9"), (Dice{6, 1, 5}));
  for (const char* text : {"", "1_2", "1_x_3", "0_1_2", "1_2_7"}) EXPECT_FALSE(ConvertStringToDiceResult(text)) << text;
}

TEST(TXUtil, NamesBetsByTheirServerType) {
  // Types 14 and 27 name sums ten lower, 4 and 17. The types -2 and 28 have no name, yet survive
  // the way to the client and back.
  const std::pair<int, QString> taiXiu[]{{-2, ""},       {-1, "XỈU"},     {0, "TÀI"}, {6, "XÍ NGẦU 6"},
                                         {14, "TỔNG 4"}, {27, "TỔNG 17"}, {28, ""}};
  for (const auto& [type, name] : taiXiu) {
    EXPECT_EQ(ConvertBetTypeToString(ToClientBetType(type)), name);
    EXPECT_EQ(ToServerBetType(ToClientBetType(type)), type);
  }
  const std::pair<int, QString> bauCua[]{{0, ""}, {5, "CUA"}, {7, ""}, {62, "GÀ:TÔM"}, {26, ""}};
  for (const auto& [type, name] : bauCua) EXPECT_EQ(ConvertBetTypeToStringBauCua(type), name);
}

TEST(TXUtil, SplitsAnAmountIntoAHandfulOfChips) {
  // The chips are indices, largest first: 12,345,000 is 5M + 5M + 2M, three 100K, four 10K and one
  // 5K. 40,010,000 holds eight times 5M but shows five such chips, and its remainder of 10,000
  // still gets its own.
  const std::pair<Money, std::vector<int>> cases[]{
      {999, {}},
      {-20'000, {}},
      {12'345'000, {7, 7, 6, 3, 3, 3, 2, 2, 2, 2, 1}},
      {1'501'000, {5, 4, 0}},
      {40'010'000, {7, 7, 7, 7, 7, 2}},
  };
  for (const auto& [money, chips] : cases) EXPECT_EQ(splitIntoChips(money), chips) << money;
  EXPECT_EQ(ConvertIndexToChipText(6), "2M");
  EXPECT_EQ(ConvertIndexToChipText(8), "");
  EXPECT_EQ(ConvertBetMoneyToSpriteIndex(10'000'000), 4);
  EXPECT_EQ(ConvertBetMoneyToSpriteIndex(2'000'000), -1);
}

TEST(TXUtil, ShortTextsCountWholeUnits) {
  const std::pair<Money, QString> written[]{
      {-5'000, "0"}, {999, "0"}, {999'999, "999K"}, {1'500'000, "1M"}, {2'500'000'000, "2B"}};
  for (const auto& [money, text] : written) EXPECT_EQ(ConvertMoneyToShortText(money), text);
  // A fraction is dropped and a missing or lower-case unit counts as zero, but a text without
  // digits has no value.
  const std::pair<const char*, std::optional<Money>> read[]{
      {"10K", 10'000}, {"2.5M", 2'000'000}, {"1B", 1'000'000'000}, {"500", 0}, {"10k", 0}, {"", {}}, {"K", {}}};
  for (const auto& [text, money] : read) EXPECT_EQ(ConvertShortTextToMoney(text), money) << text;
}

}  // namespace
}  // namespace veska
