/*
 * Checks how typed values go into a parameter object and come out again: the C++ type picks the
 * wire type, a missing key reads as a default, and a value of another type throws.
 */
#include "protocol/ParamObject.h"

#include <gtest/gtest.h>

namespace veska::protocol {
namespace {

enum Plain { kPlain };
// Without this, an enum, an unsigned or a pointer could slip into a number or a bool and go out
// under the wrong wire type.
static_assert(!std::is_convertible_v<Plain, Value> && !std::is_convertible_v<unsigned, Value> &&
              !std::is_convertible_v<const int*, Value>);

TEST(ParamObject, TheTypeOfTheValueChoosesTheWireType) {
  const std::pair<Value, WireType> cases[] = {
      {"literal", WireType::Text}, {QString(), WireType::Text},       {true, WireType::Bool},
      {7, WireType::Int},          {std::int64_t{7}, WireType::Long}, {qint64{7}, WireType::Long},
      {1.5F, WireType::Float},     {1.5, WireType::Double},           {std::vector{1, 2}, WireType::IntArray},
  };
  for (const auto& [value, type] : cases) {
    EXPECT_EQ(ParamObject().Put("k", value).TypeOf("k"), type) << value.ToJson().toStdString();
  }
}

TEST(ParamObject, MissingReadsAsZeroAndAnotherTypeThrows) {
  const ParamObject object = ParamObject().Put("count", 0).Put("nothing", Value());
  EXPECT_TRUE(object.ContainKey("count"));
  EXPECT_FALSE(object.ContainKey("chip"));
  EXPECT_EQ(object.GetLong("chip"), 0);
  EXPECT_EQ(object.GetString("nothing"), "");
  // Defaults chain: the missing list reads as empty, its item 3 as an empty object, and that
  // object's id as 0.
  EXPECT_EQ(object.GetSFSArray("list").GetSFSObject(3).GetInt("id"), 0);
  EXPECT_THROW(object.GetLong("count"), ProtocolError);
}

TEST(ParamObject, ABalanceThatIsNotToldIsNothingRatherThanZero) {
  const ParamObject object = ParamObject().Put("count", 0).Put("nothing", Value()).Put("chip", std::int64_t{0});
  EXPECT_EQ(object.FindLong("chip"), 0);
  // FindLong keeps apart what GetLong merges: a stored 0 is 0, while null and missing are both
  // nullopt.
  EXPECT_EQ(object.FindLong("nothing"), std::nullopt);
  EXPECT_EQ(object.FindLong("gem"), std::nullopt);
  EXPECT_THROW(object.FindLong("count"), ProtocolError);
}

TEST(ParamObject, KeepsKeyOrderThroughReplacementAndSkipsAbsentValues) {
  ParamObject object;
  object.Put("z", 1).Put("a", "x\"\n").Put("z", ParamArray().Add(std::vector{true}).Add(ParamObject().Put("d", 0.5)));
  // An empty optional neither erases the old "a" nor adds "absent". "z" keeps its first place
  // although it was replaced.
  object.Put("a", std::optional<QString>()).Put("absent", std::optional<int>());
  EXPECT_EQ(object.ToJson(), R"({"z":[[true],{"d":0.5}],"a":"x\"\u000a"})");
}

}  // namespace
}  // namespace veska::protocol
