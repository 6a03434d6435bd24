/*
 * Checks, through tables of inputs and expected texts, how amounts of money, countdowns and hex
 * colours are turned into what the player sees.
 */
#include <gmock/gmock.h>

#include "core/text/Ulti.h"
#include "core/text/Utilities.h"

namespace veska {
namespace {

TEST(Formats, Money) {
  struct Case {
    Money amount;
    const char* withSign;
    const char* tight;
    const char* currency;
  };
  // Amounts from a million up are shortened with M or B, but negative ones are not: -2,000,000
  // stays -2000K in the tight form. The unit is chosen before rounding, so 999,999 becomes 1000K
  // and not 1M. Two decimals are kept at most: 12,345 gives 12,35K, while 1,125,000 gives 1,12M.
  // Zero takes no plus sign and is empty as a currency.
  for (const Case& expected : std::vector<Case>{
           {0, "0", "0K", ""},
           {-1, "-1", "0K", "-1"},
           {500, "+500", "0,5K", "500"},
           {999, "+999", "1K", "999"},
           {12'345, "+12.345", "12,35K", "12.345"},
           {100'000, "+100.000", "100K", "100.000"},
           {999'999, "+999.999", "1000K", "999.999"},
           {1'000'000, "+1M", "1M", "1.000.000"},
           {1'125'000, "+1,12M", "1,12M", "1.125.000"},
           {999'999'999, "+1000M", "1000M", "999.999.999"},
           {2'500'000'000, "+2,5B", "2,5B", "2.500.000.000"},
           {-500'000, "-500.000", "-500K", "-500.000"},
           {-2'000'000, "-2.000.000", "-2000K", "-2.000.000"},
       }) {
    EXPECT_EQ(Utilities::GetStringMoneyByLong(expected.amount, true), expected.withSign);
    EXPECT_EQ(Utilities::GetStringMoneyByLongBigSmall(expected.amount), expected.tight);
    EXPECT_EQ(Utilities::FormatVietnamCurrency(expected.amount), expected.currency);
  }
  EXPECT_EQ(Utilities::GetStringMoneyByLong(5), "5");
  // The largest amount must keep its sign and size. The pattern fixes the first six of ten digits
  // and leaves the last four open to rounding.
  EXPECT_THAT(Utilities::GetStringMoneyByLong(INT64_MAX).toStdString(), testing::MatchesRegex("922337[0-9]{4}B"));
}

TEST(Formats, Countdowns) {
  // Below an hour both forms show minutes and seconds. From 3,600 on, the brief one shows hours
  // and minutes, so 3,725 is 01:02 or 01:02:05. From a day on both show days and hours, and
  // negative times count as zero.
  for (const auto& [seconds, brief, withSeconds] : {std::tuple{-5, "00:00", "00:00"},
                                                    {59, "00:59", "00:59"},
                                                    {3'599, "59:59", "59:59"},
                                                    {3'600, "01:00", "01:00:00"},
                                                    {3'725, "01:02", "01:02:05"},
                                                    {86'400, "01d 00", "01d 00"},
                                                    {90'061, "01d 01", "01d 01"},
                                                    {8'640'000, "100d 00", "100d 00"}}) {
    EXPECT_EQ(Ulti::convertCountDownTimeToText(seconds), brief);
    EXPECT_EQ(Ulti::convertCountDownTimeToTextShowSecond(seconds), withSeconds);
  }
}

TEST(Formats, ColoursHaveTheirAlphaLast) {
  EXPECT_EQ(Ulti::ConvertHexStringToColor("ff0000"), QColor(255, 0, 0));
  // The last two digits are the alpha, so 80 gives 128. Qt's own eight-digit form puts the alpha
  // first.
  EXPECT_EQ(Ulti::ConvertHexStringToColor("00FF0080"), QColor(0, 255, 0, 128));
  // Short forms such as f00 are not expanded; whatever cannot be read becomes white.
  for (const char* bad : {"", "f", "f00", "gg0000"}) EXPECT_EQ(Ulti::ConvertHexStringToColor(bad), QColor(Qt::white));
}

}  // namespace
}  // namespace veska
