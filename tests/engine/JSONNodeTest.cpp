/*
 * Checks that JSONNode can be read without guarding against bad input. Parse turns unusable text
 * into a node that does not exist, and lookups, text and iteration on such a node give empty
 * results. Scalars have lenient readers that fall back to 0 and a strict one that returns an empty
 * optional. Children keep the order of the document and stay usable after the root node has gone.
 */
#include "engine/JSONNode.h"

#include <gmock/gmock.h>

namespace veska {
namespace {

TEST(JSONNode, BadTextGivesAnEmptyNodeThatReadsAsNothing) {
  // 100,000 objects, one inside the other, are well-formed JSON but must be refused rather than
  // parsed to their full depth.
  const QString deep = QString("{\"a\":").repeated(100'000) + "1" + QString("}").repeated(100'000);
  for (const QString& text : QStringList{"", "<html>502</html>", R"({"status":1)", "{} {}", "1e999", deep}) {
    const JSONNode node = JSONNode::Parse(text);
    EXPECT_FALSE(node.exists()) << text.left(20).toStdString();
    EXPECT_EQ(node["a"][0]["b"].text(), "");
    EXPECT_EQ(node.begin(), node.end());
  }
  EXPECT_TRUE(JSONNode::Parse("{}").exists());
  // The escaped quote does not end the text, so the 200 brackets after it are characters and must
  // not count as nesting.
  EXPECT_TRUE(JSONNode::Parse(R"(["\")" + QString("[").repeated(200) + "\"]").isArray()) << "brackets inside a text";
}

TEST(JSONNode, ScalarsReadLenientlyOrStrictly) {
  struct Case {
    const char* json;
    const char* text;
    int asInt;
    std::int64_t asLong;
    std::optional<std::int64_t> toLong;
  };
  // 9007199254740993 is 2^53 + 1, which a double would round to ...992, so it has to be read as an
  // integer; it overflows an int, hence asInt gives 0. 2.75 is cut to 2 by the lenient readers,
  // while toLong refuses it.
  for (const Case& expected : std::vector<Case>{
           {"-12", "-12", -12, -12, -12},
           {R"("12")", "12", 12, 12, 12},
           {"9007199254740993", "9007199254740993", 0, 9007199254740993, 9007199254740993},
           {"5e6", "5000000", 5'000'000, 5'000'000, 5'000'000},
           {"2.75", "2.75", 2, 2, {}},
           {R"("1,000")", "1,000", 0, 0, {}},
           {R"("nan")", "nan", 0, 0, {}},
           {"18446744073709551615", "18446744073709551615", 0, 0, {}},
           {R"("Ti\u1ebfn")", "Tiến", 0, 0, {}},
           {"false", "false", 0, 0, {}},
           {"null", "null", 0, 0, {}},
           {"[7]", "", 0, 0, {}},
       }) {
    SCOPED_TRACE(expected.json);
    const JSONNode node = JSONNode::Parse(expected.json);
    EXPECT_EQ(node.text(), expected.text);
    EXPECT_EQ(node.asInt(), expected.asInt);
    EXPECT_EQ(node.asLong(), expected.asLong);
    EXPECT_EQ(node.toLong(), expected.toLong);
  }
}

TEST(JSONNode, KeepsDocumentOrderAndOutlivesItsRoot) {
  // The root is a temporary that ends with this statement, so the child must keep the document
  // alive. Sorted as numbers or as text, the keys would come in another order than the document's.
  const JSONNode prices = JSONNode::Parse(R"({"card":{"50000":"a","100000":{"$id":"b"},"20000":"c"}})")["card"];
  QStringList keys, ids;
  for (const auto& [key, value] : prices.members()) keys << key;
  for (const JSONNode& value : prices) ids << value.id();
  EXPECT_EQ(keys, QStringList({"50000", "100000", "20000"}));
  EXPECT_EQ(ids, QStringList({"a", "b", "c"}));
  // There are three members, so 3 is the first index past the end.
  EXPECT_FALSE(prices[3].exists());
  EXPECT_FALSE(prices[-1].exists());
}

}  // namespace
}  // namespace veska
