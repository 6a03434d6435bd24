/*
 * Keeps the components in creation order for the broadcasts and finds them by item through a
 * second index. doom() and release() end components and queue what is to be freed; sweep() does
 * the freeing, so neither takes an entry out of the map that a broadcast may be walking.
 */
#include "engine/internal/Registry.h"

#include <QQuickItem>

namespace veska {

void Registry::adopt(std::unique_ptr<Component> owned) {
  Component& component = *owned;
  QQuickItem* item = component.root.item();
  if (!item) throw std::logic_error("a component needs an item");

  components.emplace(component.creationOrder(), std::move(owned));
  byItem.emplace(item, &component);
  component.visibility =
      QObject::connect(item, &QQuickItem::visibleChanged, [&component] { component.followVisibility(); });
  // visibleChanged reports changes alone, so the state the item already has is taken up here.
  component.followVisibility();
}

void Registry::startNewComponents() {
  for (const auto& [order, component] : components) component->startIfNew();
}

void Registry::runFrame(Seconds elapsed) {
  for (const auto& [order, component] : components) component->runFrame(elapsed);
}

void Registry::announcePause(bool paused) {
  for (const auto& [order, component] : components) {
    if (component->root.active()) guarded([&] { component->onPause(paused); });
  }
}

void Registry::announceQuit() {
  for (const auto& [order, component] : components) {
    if (component->alive()) guarded([&] { component->onQuit(); });
  }
}

void Registry::doom(QQuickItem* item) {
  // A second doom of the same item stops here. The QPointer turns null if something else deletes
  // the item before the sweep.
  if (!doomed.emplace(item, item).second) return;
  item->setVisible(false);
  for (Component* component : componentsIn(item)) component->end();
}

void Registry::release(QQuickItem* item) {
  for (Component* component : componentsIn(item)) {
    component->end();
    // Several components can share an item, so the entry is matched by component; erasing by key
    // would drop the others too.
    const auto [first, last] = byItem.equal_range(component->root.item());
    for (auto entry = first; entry != last; ++entry) {
      if (entry->second == component) {
        byItem.erase(entry);
        break;
      }
    }
    released.push_back(component->creationOrder());
  }
}

void Registry::sweep() {
  for (const std::uint64_t order : std::exchange(released, {})) components.erase(order);
  // Freeing a component or an item may doom more, so the rounds go on until none is left.
  while (!doomed.empty()) {
    for (const auto& [item, stillThere] : std::exchange(doomed, {})) {
      // Deleting one doomed item can delete another that it owns, which is then null here.
      if (!stillThere) continue;
      const std::vector<Component*> inside = componentsIn(item);
      for (Component* component : inside) component->end();
      for (Component* component : inside) {
        byItem.erase(component->root.item());
        components.erase(component->creationOrder());
      }
      delete item;
    }
  }
}

std::vector<Component*> Registry::componentsIn(QQuickItem* item) const {
  std::vector<Component*> found;
  QList<QQuickItem*> pending{item};
  while (!pending.isEmpty()) {
    QQuickItem* next = pending.takeLast();
    const auto [first, last] = byItem.equal_range(next);
    for (auto entry = first; entry != last; ++entry) found.push_back(entry->second);
    pending << next->childItems();
  }
  std::ranges::sort(found, {}, &Component::creationOrder);
  return found;
}

}  // namespace veska
