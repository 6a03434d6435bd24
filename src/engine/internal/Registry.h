// Owns every component, runs their life cycle, and destroys items at the end of the frame.
#pragma once

#include <QPointer>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/Component.h"

namespace veska {

class Registry {
 public:
  std::uint64_t nextOrder() { return ++lastOrder; }
  void adopt(std::unique_ptr<Component> component);

  void startNewComponents();
  void runFrame(Seconds elapsed);
  void announcePause(bool paused);
  void announceQuit();

  // Hides the item and ends the components in it; sweep() then frees both.
  void doom(QQuickItem* item);
  bool isDoomed(QQuickItem* item) const { return doomed.contains(item); }
  // Ends the components in the item, which stays; sweep() frees them.
  void release(QQuickItem* item);
  void sweep();

 private:
  // Oldest first, so that a parent comes before the components it attached.
  std::vector<Component*> componentsIn(QQuickItem* item) const;

  std::uint64_t lastOrder = 0;
  std::map<std::uint64_t, std::unique_ptr<Component>> components;
  std::unordered_multimap<QQuickItem*, Component*> byItem;
  std::unordered_map<QQuickItem*, QPointer<QObject>> doomed;
  std::vector<std::uint64_t> released;
};

inline Registry& registry() { return perRun<Registry>(); }

}  // namespace veska
