#include "support/Tour.h"

#include <QQuickItem>

namespace veska {
namespace {

// The names that take the player back out of a scene or a popup.
const QStringList kWaysBack{"close", "back", "exit", "leave", "closeList", "skip", "cancel"};

bool isTappable(QQuickItem* item) { return item->property("pressed").isValid() && item->isEnabled(); }

// Something to tap, rather than to drag or to type into.
bool isButton(QQuickItem* item) { return isTappable(item) && item->metaObject()->indexOfSignal("clicked()") >= 0; }

bool isPopup(QQuickItem* item) { return item->property("dialogWidth").isValid(); }

// A popup, or a whole screen that opens over the scene.
bool isView(QQuickItem* item) {
  return isPopup(item) ||
         (item->property("backdropTint").isValid() && item->parentItem() != stage().sceneLayer().item());
}

// A panel that a scene opens in its layer of popups, which also holds the roots of popups that are closed.
bool isPanel(QQuickItem* item) {
  if (!item->parentItem() || item->parentItem()->objectName() != "popups") return false;
  bool buttons = false;
  visitVisible(item, [&](QQuickItem* inside) { buttons = buttons || isButton(inside); });
  return buttons;
}

bool insidePopup(QQuickItem* item, QQuickItem* root) {
  for (QQuickItem* above = item->parentItem(); above && above != root; above = above->parentItem()) {
    if (isView(above) || above->objectName() == "popups") return true;
  }
  return false;
}

}  // namespace

QStringList Tour::buttonsIn(const Node& root) {
  QStringList names;
  visitVisible(root.item(), [&](QQuickItem* item) {
    if (isButton(item) && !item->objectName().isEmpty() && !insidePopup(item, root.item())) names << item->objectName();
  });
  names.removeDuplicates();
  return names;
}

Node Tour::frontView() {
  QQuickItem* front = stage().sceneLayer().item();
  visitVisible(stage().canvas().item(), [&](QQuickItem* item) {
    if (isView(item) || isPanel(item)) front = item;
  });
  return {front, {}};
}

QStringList Tour::whatIsOpen() const {
  QStringList open{stage().sceneName()};
  visitVisible(stage().canvas().item(), [&](QQuickItem* item) {
    if (isView(item)) open << "view:" + item->objectName();
    if (kWaysBack.contains(item->objectName()) && isTappable(item)) open << item->parentItem()->objectName();
  });
  return open;
}

bool Tour::answerQuestion() {
  QQuickItem* question = nullptr;
  visitVisible(stage().canvas().item(), [&](QQuickItem* item) {
    if (isPopup(item) && !item->property("closable").toBool()) question = item;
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

bool Tour::comeBack(const QStringList& before) {
  constexpr int kMostSteps = 8;
  for (int step = 0; step < kMostSteps && whatIsOpen() != before; ++step) {
    dismissNotices();
    if (whatIsOpen() == before) return true;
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
  return whatIsOpen() == before;
}

}  // namespace veska
