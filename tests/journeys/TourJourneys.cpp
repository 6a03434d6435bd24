// A new player taps every button of the home screen and of its menu, and comes back from each.
#include <QQuickItem>

#include "support/Journey.h"

namespace veska {
namespace {

constexpr auto kNotOpen = "Tính năng này hiện chưa mở";
// The names that take the player back out of a scene or a popup.
const QStringList kWaysBack{"close", "back", "exit", "leave", "closeList", "skip", "cancel"};

bool isTappable(QQuickItem* item) { return item->property("pressed").isValid() && item->isEnabled(); }

bool insidePopup(QQuickItem* item, QQuickItem* root) {
  for (QQuickItem* above = item->parentItem(); above && above != root; above = above->parentItem()) {
    if (above->property("dialogWidth").isValid() || above->objectName() == "popups") return true;
  }
  return false;
}

class JourneyTour : public Journey {
 protected:
  // The named buttons in view under `root`, outside its popups, back to front.
  static QStringList buttonsIn(const Node& root) {
    QStringList names;
    visitVisible(root.item(), [&](QQuickItem* item) {
      if (isTappable(item) && !item->objectName().isEmpty() && !insidePopup(item, root.item()))
        names << item->objectName();
    });
    names.removeDuplicates();
    return names;
  }

  // What is on screen, as far as coming back is concerned: the scene and each way back in view.
  QStringList whatIsOpen() const {
    QStringList open{stage().sceneName()};
    visitVisible(stage().canvas().item(), [&](QQuickItem* item) {
      if (item->property("dialogWidth").isValid()) open << "popup:" + item->objectName();
      if (kWaysBack.contains(item->objectName()) && isTappable(item)) open << item->parentItem()->objectName();
    });
    return open;
  }

  // Taps the button, checks that something opened, and comes back to where the tap was made.
  void visitStop(const QString& name, const std::function<void()>& tapButton) {
    const QStringList before = whatIsOpen();
    tapButton();
    const bool opened = eventually([&] { return seesText(kNotOpen) || whatIsOpen() != before; }, 10);
    EXPECT_FALSE(seesText(kNotOpen)) << name.toStdString() << " opens a view that is not registered";
    EXPECT_TRUE(opened) << name.toStdString() << " does nothing";
    advance(1);
    snapshot("tour/" + name);
    comeBack(name, before);
  }

  // A popup that cannot be closed asks something first; the tour takes its offered answer.
  bool answerQuestion() {
    QQuickItem* question = nullptr;
    visitVisible(stage().canvas().item(), [&](QQuickItem* item) {
      if (item->property("dialogWidth").isValid() && !item->property("closable").toBool()) question = item;
    });
    if (!question) return false;
    for (const QString& answer : {"ok", "yes"}) {
      const QString path = question->objectName() + '/' + answer;
      if (!sees(path)) continue;
      tap(path);
      advance(1);
      return true;
    }
    return false;
  }

  void comeBack(const QString& name, const QStringList& before) {
    for (int step = 0; step < 8 && whatIsOpen() != before; ++step) {
      dismissNotices();
      if (whatIsOpen() == before) return;
      if (answerQuestion()) continue;
      std::vector<Node> ways;
      for (const QString& way : kWaysBack) {
        for (const Node& node : lookAll(way)) {
          if (isTappable(node.item())) ways.push_back(node);
        }
      }
      if (ways.empty()) break;
      // The front one: the last in drawing order.
      std::vector<QQuickItem*> order;
      visitVisible(stage().canvas().item(), [&](QQuickItem* item) { order.push_back(item); });
      const auto front = std::ranges::max_element(
          ways, {}, [&](const Node& node) { return std::ranges::find(order, node.item()) - order.begin(); });
      tap(*front);
      if (!eventually([&] { return whatIsOpen() != before || stage().sceneName() == before.first(); }, 10)) break;
      advance(1);
    }
    EXPECT_EQ(whatIsOpen(), before) << "no way back from " << name.toStdString();
  }
};

// The buttons are found, not listed, so that a new one joins the tour by itself.
TEST_F(JourneyTour, EveryButtonOfHomeAndItsMenuOpensSomethingAndLetsThePlayerBack) {
  reachHome();
  QStringList buttons = buttonsIn(stage().sceneLayer());
  EXPECT_THAT(buttons, testing::IsSupersetOf({"profile", "inbox", "tlmn", "lottery", "shop", "quickGame"}));
  buttons.removeAll("expand");
  for (const QString& button : buttons) visitStop(button, [&] { tap(button); });

  tap("expand");
  QStringList entries = buttonsIn(look("menu"));
  tap("menu/close");
  EXPECT_THAT(entries, testing::IsSupersetOf({"exchange", "wedding", "tournament", "notice"}));
  for (const QString& own : {"outside", "close"}) entries.removeAll(own);
  for (const QString& entry : entries) {
    visitStop("menu-" + entry, [&] { tapInMenu(entry); });
  }
}

}  // namespace
}  // namespace veska
