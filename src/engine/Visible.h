// The items that a player can see, found as a player finds them, for whatever drives the client from outside:
// the tests and the benchmark.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QQuickItem;

namespace veska {

struct Sight {
  // Siblings back to front, as taps and drawing take them; otherwise in the order they were made.
  bool backToFront = true;
  // A fully transparent item hides itself and all it holds.
  bool transparentHides = false;
};

// Visits the item, unless it is hidden, and then what it holds.
void visitVisible(QQuickItem* item, const std::function<void(QQuickItem*)>& visitor, Sight sight = {});

// The visible items named by a path of objectNames, back to front. In "alert/ok", the item is named "ok" and lies
// somewhere inside one named "alert".
std::vector<QQuickItem*> visibleAt(QQuickItem* root, const QString& path);

}  // namespace veska
