/*
 * Checks how delimited text is split and how records of typed fields are validated.
 */
#include "engine/Text.h"

#include <gmock/gmock.h>

namespace veska {
namespace {

TEST(Text, SplitKeepsEmptyFieldsButAnEmptyTextHasNone) {
  EXPECT_EQ(split("a$$b$", '$'), QStringList({"a", "", "b", ""}));
  EXPECT_TRUE(split("", '$').isEmpty());
  // parseInts skips what is not a number: "x" and the empty field between the two underscores.
  EXPECT_THAT(parseInts("3_x__40", '_'), testing::ElementsAre(3, 40));
}

TEST(Text, OneBadFieldMakesARecordInvalid) {
  // 9000000000 does not fit in 32 bits, so it is valid as money in field 2 but not as the integer
  // in field 0.
  for (const auto& [record, valid] : {std::pair{"7#Lan#9000000000", true},
                                      {"7#Lan", false},
                                      {"x#Lan#1", false},
                                      {"9000000000#Lan#1", false},
                                      {"", false}}) {
    Fields fields(record, '#');
    // Reading a field is what finds it bad, so valid() is asked last.
    fields.integer(0), fields.text(1), fields.money(2);
    EXPECT_EQ(fields.valid(), valid) << record;
  }
}

}  // namespace
}  // namespace veska
