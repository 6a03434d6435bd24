/*
 * Exercises List in a real scene: a column, a grid and a chat whose rows are made for what is in
 * view and reused as the list scrolls. An entry is added with a fill, which runs when a row is
 * given to that entry and sets up its texts, taps and components. The fixture counts fills, taps
 * and living components, so the tests can tell a reused row from a new one and see that nothing of
 * the previous entry stays behind. Changes are mostly followed by a frame before the scene is
 * read.
 */
#include <QQuickItem>

#include "support/FakePlatform.h"
#include "support/SceneTest.h"

namespace veska {
namespace {

using testing::ElementsAre;

class Lists : public Component {
 public:
  static constexpr auto kScene = "tests/engine/Lists.qml";
  using Component::Component;

  List column = part("column");
  List grid = part("grid");
  List chat = part("chat");
};

// A component that a fill attaches to its row, counting how many are alive.
class Tally : public Component {
 public:
  // The counter is held by reference, so it has to outlive each Tally that is attached.
  Tally(Node root, int& alive) : Component(root), alive(alive) { ++alive; }
  ~Tally() override { --alive; }

 private:
  int& alive;
};

class ListTest : public SceneTest {
 protected:
  QString name(int index) const { return "Người chơi " + QString::number(index); }

  // Entries of people, each with a tap on the row and on its button, and a component in its row.
  std::vector<List::Entry> fillColumn(int count) {
    std::vector<List::Entry> entries;
    for (int index = 0; index < count; ++index) {
      // The fill is kept and may run again long after this loop, whenever the entry comes back
      // into view, so it captures index by value.
      entries.push_back(lists.column.add([this, index](const Node& row) {
        ++fills;
        Label(row.part("name")).setText(name(index));
        Button(row).onClick([this, index] { taps << "row " + QString::number(index); });
        Button(row.part("pick")).onClick({&lists, [this, index] { taps << "pick " + QString::number(index); }});
        attachTo<Tally>(row, tallies);
      }));
    }
    frame();
    return entries;
  }

  // Every row item the list has made, in view or waiting to be reused.
  static int rowsMade(const List& list, const QString& name) {
    int made = 0;
    // Walks the item tree with a list of pending items instead of recursion. Starting from the
    // list's own item, it also finds rows that are not in view, which rows() would not show.
    for (QList<QQuickItem*> pending{list.item()}; !pending.isEmpty();) {
      QQuickItem* item = pending.takeLast();
      made += item->objectName() == name;
      pending << item->childItems();
    }
    return made;
  }

  void showEntry(const List& list, List::Entry entry) {
    list.scrollTo(entry);
    frame();
  }

  // Members are made in this order, so the fake platform is in place before the scene is spawned,
  // and is taken down after the members below it.
  FakePlatform fake;
  Lists& lists = spawn<Lists>(stage().sceneLayer());
  QStringList taps;
  int fills = 0;
  int tallies = 0;
};

TEST_F(ListTest, ThousandsOfEntriesMakeAboutAScreenfulOfRowsAndReuseThemAsTheyScroll) {
  const std::vector<List::Entry> entries = fillColumn(5000);
  // A row of 92 and a gap of 8 take 100, so a view of 500 holds 5 rows, and 1 more for a row cut
  // at the edge: 6. The bounds below therefore allow 6 to 18 rows for 5000 entries.
  constexpr int kScreenful = 500 / (92 + 8) + 1;
  lists.column.rows();  // lays the list out, as a drawing would
  const int made = rowsMade(lists.column, "row");
  EXPECT_GE(made, kScreenful);
  EXPECT_LE(made, 3 * kScreenful);
  EXPECT_EQ(textsOf("column/name").first(), name(0));

  // The jumps go far in both directions and touch the first and last entries, so hardly any row
  // can stay with its entry.
  for (const int index : {2500, 4999, 1200, 0, 3333}) {
    showEntry(lists.column, entries[index]);
    EXPECT_TRUE(textsOf("column/name").contains(name(index))) << index;
  }
  EXPECT_LE(rowsMade(lists.column, "row"), 3 * kScreenful) << "rows are reused, not made anew";
  // At most 8 * 18 = 144 fills, where filling each entry would take 5000.
  EXPECT_LE(fills, 8 * 3 * kScreenful);
  // Components of the rows let go are counted only after one more frame.
  frame();
  EXPECT_EQ(tallies, static_cast<int>(lists.column.rows().size())) << "a row's components end as it lets go";
  EXPECT_EQ(lists.column.size(), 5000);
}

TEST_F(ListTest, ATapOnAReusedRowReachesItsCurrentEntryOnly) {
  const std::vector<List::Entry> entries = fillColumn(400);
  // Keeps the row itself, not the entry: after the scroll the same node stands for some other
  // entry.
  const Node first = lists.column.rowOf(entries[0]);
  showEntry(lists.column, entries[300]);
  ASSERT_FALSE(lists.column.rowOf(entries[0]));
  ASSERT_EQ(std::ranges::count(lists.column.rows(), first), 1) << "the first row was given to another entry";

  tap(first);
  tap(first.part("pick"));
  tap(lists.column.rowOf(entries[300]).part("pick"));

  // Which entry gets the reused row is up to the list, so it is looked up. If none had it, now
  // would be -1 and the expected taps could not match.
  const int now = [&] {
    for (int index = 0; index < 400; ++index) {
      if (lists.column.rowOf(entries[index]) == first) return index;
    }
    return -1;
  }();
  // Exactly three taps: the handlers of entry 0 are gone from the row, and a tap on the button
  // does not count as a tap on the row around it.
  EXPECT_THAT(taps, ElementsAre("row " + QString::number(now), "pick " + QString::number(now), "pick 300"));
}

TEST_F(ListTest, EntriesChangeInPlaceGoAndLeaveTheEmptyText) {
  const std::vector<List::Entry> entries = fillColumn(3);
  // The new fill sets only the name. If the list kept the row's old handlers, the tap below would
  // still add "row 1".
  lists.column.replace(entries[1], [](const Node& row) { Label(row.part("name")).setText("Đổi tên"); });
  lists.column.remove(entries[0]);
  frame();
  EXPECT_THAT(textsOf("column/name"), ElementsAre("Đổi tên", name(2)));
  // The entry taken before the removal still finds its row, though its place has moved from 1 to
  // 0.
  tap(lists.column.rowOf(entries[1]));
  EXPECT_TRUE(taps.isEmpty()) << "the new fill has no tap, and the old one's is gone";

  EXPECT_FALSE(lists.column.get("empty").toBool());
  lists.column.clear();
  frame();
  EXPECT_TRUE(lists.column.rows().empty());
  EXPECT_FALSE(sees("column/name"));
  EXPECT_TRUE(lists.column.get("empty").toBool()) << "which shows the empty text";
  frame();
  EXPECT_EQ(tallies, 0);
}

TEST_F(ListTest, AGridFillsItsColumnsAndAChatKeepsToItsEnd) {
  std::vector<List::Entry> cells;
  for (int index = 0; index < 3000; ++index) {
    cells.push_back(
        lists.grid.add([index](const Node& cell) { Label(cell.part("name")).setText(QString::number(index)); }));
  }
  for (int index = 0; index < 300; ++index) {
    lists.chat.add([index](const Node& line) { Label(line).setText("Dòng " + QString::number(index)); });
  }
  frame();
  const std::vector<Node> shown = lookAll("grid/cell");
  ASSERT_GE(shown.size(), 6u);
  // 27 cells at most, for 3000 entries.
  EXPECT_LE(rowsMade(lists.grid, "cell"), 3 * 9);
  EXPECT_EQ(shown[1].worldPosition().y(), shown[0].worldPosition().y());
  EXPECT_EQ(shown[2].worldPosition().y(), shown[0].worldPosition().y());
  // World y grows upwards, so the fourth cell, which starts the second line, has the smaller y.
  EXPECT_LT(shown[3].worldPosition().y(), shown[0].worldPosition().y()) << "three to a line";
  lists.grid.remove(cells[0]);
  // Read without a frame in between, so the removal must already show in the cells.
  EXPECT_EQ(textsOf("grid/name").first(), "1") << "the others move up";
  // cells[2998] still means the entry labelled 2998, although the removal moved it to place 2997.
  showEntry(lists.grid, cells[2998]);
  EXPECT_TRUE(textsOf("grid/name").contains("2998"));

  // Nothing has scrolled the chat, so it stands at its last line from the start.
  EXPECT_TRUE(textsOf("chat/line").contains("Dòng 299"));
  EXPECT_LE(rowsMade(lists.chat, "line"), 3 * 7);
  // The chat is at its end when the line is added, and has to follow it without being told to
  // scroll.
  lists.chat.add([](const Node& line) { Label(line).setText("Dòng mới"); });
  frame();
  EXPECT_TRUE(textsOf("chat/line").contains("Dòng mới"));
  // Leaves the end, so that the loop below has to come back in steps of 500 until scrollTowardsEnd
  // reports that it is done.
  lists.chat.scrollToStart();
  frame();
  EXPECT_TRUE(textsOf("chat/line").contains("Dòng 0"));
  while (lists.chat.scrollTowardsEnd(500)) frame();
  frame();
  EXPECT_TRUE(textsOf("chat/line").contains("Dòng mới"));
}

}  // namespace
}  // namespace veska
