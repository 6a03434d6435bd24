/*
 * Checks that OrderedMap iterates in the order of insertion.
 */
#include "engine/OrderedMap.h"

#include <gmock/gmock.h>

namespace veska {
namespace {

using testing::Pair;

TEST(OrderedMap, ReplacingKeepsThePlaceAndErasingTakesOneEntry) {
  OrderedMap<QString, int> map{{"c", 1}, {"b", 2}, {"a", 3}};
  map["b"] = 20;
  // The key passed lies inside the very entry that is erased. Added again, "c" goes to the end.
  EXPECT_TRUE(map.erase(map.begin()->first));
  EXPECT_EQ(map.value("c", -1), -1);
  map["c"] = 4;
  EXPECT_THAT(map, testing::ElementsAre(Pair("b", 20), Pair("a", 3), Pair("c", 4)));
}

}  // namespace
}  // namespace veska
