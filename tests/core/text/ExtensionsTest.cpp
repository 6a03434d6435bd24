/*
 * Checks the small helpers for Base64, text lists, splitting into chunks and random picks.
 */
#include "core/text/Extensions.h"

#include <gmock/gmock.h>

namespace veska {
namespace {

TEST(Extensions, Texts) {
  EXPECT_EQ(Extensions::TOBase64("Lê"), "TMOq");
  EXPECT_EQ(Extensions::FromBase64("TMOq"), "Lê");
  // Text that is not valid Base64 comes back unchanged.
  for (const char* plain : {"", "abc", "a b!"}) EXPECT_EQ(Extensions::FromBase64(plain), plain);
  // Changing b.x to b.y creates a duplicate, which is kept once, at its first place.
  EXPECT_EQ(Extensions::Repace({"b.x", "a.y", "b.y"}, ".x", ".y"), QStringList({"b.y", "a.y"}));
}

TEST(Extensions, Lists) {
  std::vector list = {1, 2, 3, 4, 5};
  // Chunks of three hold 1 2 3 and 4 5, and the short one is filled up with 0.
  EXPECT_THAT(Extensions::ToArray(Extensions::ToArray(list, 3)), testing::ElementsAre(1, 2, 3, 4, 5, 0));
  EXPECT_EQ(Extensions::ToArray(list, 5).size(), 1u);
  // A chunk size of zero gives one chunk and must not divide by zero.
  EXPECT_EQ(Extensions::ToArray(list, 0).size(), 1u);
  EXPECT_EQ(Extensions::Random(list, 2).size(), 2u);
  EXPECT_LT(list[0], list[1]);
}

}  // namespace
}  // namespace veska
