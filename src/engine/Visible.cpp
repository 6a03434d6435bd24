/*
 * Walks a tree of items depth first, leaving out hidden items with all they hold, and picks out
 * those that match a path of object names.
 */
#include "engine/Visible.h"

#include <QQuickItem>
#include <QStringList>
#include <algorithm>

namespace veska {
namespace {

bool namedBy(const QQuickItem* item, QStringList names) {
  // The list is this function's own copy and is used up from its end.
  if (item->objectName() != names.takeLast()) return false;
  for (const QQuickItem* above = item->parentItem(); above && !names.isEmpty(); above = above->parentItem()) {
    // Items between two names are passed over, so "alert/ok" also matches an "ok" in an unnamed
    // box inside "alert". The climb does not stop at the root given to visibleAt(), so names above
    // that root count as well.
    if (above->objectName() == names.last()) names.removeLast();
  }
  return names.isEmpty();
}

// The rows of a list's view, which makes and reuses them in any order, are taken in their order on screen.
void putRowsInOrder(const QQuickItem* item, QList<QQuickItem*>& children) {
  // A view keeps its rows in a content item, so the view is the parent of the item whose children
  // are sorted.
  if (item->parentItem() && item->parentItem()->inherits("QQuickItemView")) {
    std::ranges::stable_sort(children, [](const QQuickItem* one, const QQuickItem* other) {
      return std::pair(one->y(), one->x()) < std::pair(other->y(), other->x());
    });
  }
}

}  // namespace

void visitVisible(QQuickItem* item, const std::function<void(QQuickItem*)>& visitor, Sight sight) {
  if (!item->isVisible() || (sight.transparentHides && item->opacity() <= 0)) return;
  visitor(item);
  QList<QQuickItem*> children = item->childItems();
  putRowsInOrder(item, children);
  // Stable, so siblings with the same z keep the order they have from above.
  if (sight.backToFront) std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (QQuickItem* child : children) visitVisible(child, visitor, sight);
}

std::vector<QQuickItem*> visibleAt(QQuickItem* root, const QString& path) {
  std::vector<QQuickItem*> found;
  const QStringList names = path.split('/');
  visitVisible(root, [&](QQuickItem* item) {
    if (item->objectName() == names.last() && namedBy(item, names)) found.push_back(item);
  });
  return found;
}

}  // namespace veska
