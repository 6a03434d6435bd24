/*
 * Carries out a handle's operations on its Qt Quick item, converting between Qt's coordinates and
 * centred ones with y up. World positions are mapped through the stage's canvas, so the scale and
 * rotation of the parents count. Items that the registry has marked as doomed still exist for a
 * while, but searches and child lists pass over them. Misuse, such as asking for a missing part,
 * throws a std::logic_error.
 */
#include "engine/Node.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <stdexcept>

#include "engine/Stage.h"
#include "engine/internal/Registry.h"
#include "engine/internal/SignalRelay.h"

namespace veska {
namespace {

Point centreOf(const QQuickItem& item) { return {item.width() / 2, item.height() / 2}; }

// Between Qt's coordinates inside an item (from the top left, y down) and ours.
Point fromQt(const QQuickItem& frame, Point point) {
  // In a 1600 × 900 frame, Qt's (0, 0) becomes (-800, 450) and its (800, 450) becomes (0, 0).
  return {point.x() - frame.width() / 2, frame.height() / 2 - point.y()};
}
Point toQt(const QQuickItem& frame, Point point) {
  return {point.x() + frame.width() / 2, frame.height() / 2 - point.y()};
}

QQuickItem& canvas() { return *stage().canvas().item(); }

[[noreturn]] void refuse(const QQuickItem* item, const QString& complaint) {
  const QQmlContext* context = item ? qmlContext(item) : nullptr;
  const QString scene = context ? context->baseUrl().fileName() : "a scene that is gone";
  throw std::logic_error((scene + ": " + complaint).toStdString());
}

// Searches level by level, so a shallower match wins over a deeper one. Two matches on the same
// level throw, as neither is nearer.
QQuickItem* nearestNamed(QQuickItem* root, const QString& name) {
  QList<QQuickItem*> level = root->childItems();
  while (!level.isEmpty()) {
    QQuickItem* found = nullptr;
    for (QQuickItem* item : level) {
      // Skipping doomed items lets a replacement carry the same name within the same frame.
      if (item->objectName() != name || registry().isDoomed(item)) continue;
      if (found) refuse(root, "two parts are named \"" + name + '"');
      found = item;
    }
    if (found) return found;

    QList<QQuickItem*> next;
    for (QQuickItem* item : level) {
      // Such an item can still match by its own name; only its children are left out. When it is
      // the root, they are searched, which is how a longer path gets inside.
      if (item->metaObject()->indexOfProperty("ownsParts") < 0) next << item->childItems();
    }
    level = next;
  }
  return nullptr;
}

}  // namespace

Node::Node(QQuickItem* item, Lifetime owner) : owner(std::move(owner)), target(item) {}

QQuickItem* Node::item() const { return static_cast<QQuickItem*>(target.data()); }

Node Node::find(const QString& path) const {
  QQuickItem* found = item();
  for (const QString& name : path.split('/')) {
    if (found) found = nearestNamed(found, name);
  }
  return relative(found);
}

Node Node::part(const QString& path) const {
  const Node found = find(path);
  if (!found) refuse(item(), "no part is named \"" + path + '"');
  return found;
}

QString Node::name() const { return target ? target->objectName() : QString(); }

void Node::setName(const QString& name) const {
  if (target) target->setObjectName(name);
}

void Node::show(bool visible) const {
  // Hiding goes through even for a doomed item, but showing it again does not.
  if (target && !(visible && registry().isDoomed(item()))) item()->setVisible(visible);
}

bool Node::active() const { return target && item()->isVisible(); }

void Node::setEnabled(bool enabled) const { set("enabled", enabled); }

Point Node::position() const {
  // An empty handle has an empty parent, so this one test covers both cases.
  if (!parent()) return {};
  return fromQt(*item()->parentItem(), item()->position() + centreOf(*item()));
}

void Node::setPosition(Point position) const {
  // Qt places the top left corner: a 100 × 40 item set to (0, 0) in a 1600 × 900 parent lands at
  // (750, 430).
  if (parent()) item()->setPosition(toQt(*item()->parentItem(), position) - centreOf(*item()));
}

Point Node::worldPosition() const {
  return target ? fromQt(canvas(), item()->mapToItem(&canvas(), centreOf(*item()))) : Point();
}

void Node::setWorldPosition(Point position) const { setPosition(parent().fromWorld(position)); }

Point Node::fromWorld(Point position) const {
  return target ? fromQt(*item(), item()->mapFromItem(&canvas(), toQt(canvas(), position))) : Point();
}

Size Node::size() const { return target ? item()->size() : Size(0, 0); }

void Node::setSize(Size size) const {
  if (!target) return;
  // Qt keeps the top left corner when the size changes, so the centre is read before and restored
  // after.
  const Point centre = position();
  item()->setSize(size);
  setPosition(centre);
}

double Node::scale() const { return target ? item()->scale() : 0; }

void Node::setScale(double scale) const {
  if (target) item()->setScale(scale);
}

// Qt's positive angles turn clockwise, hence the minus here and in the setter.
double Node::rotation() const { return target ? -item()->rotation() : 0; }

void Node::setRotation(double degrees) const {
  if (target) item()->setRotation(-degrees);
}

double Node::opacity() const { return target ? item()->opacity() : 0; }

void Node::setOpacity(double opacity) const {
  if (target) item()->setOpacity(opacity);
}

bool Node::contains(Point worldPosition) const {
  return target && item()->contains(toQt(*item(), fromWorld(worldPosition)));
}

bool Node::overlaps(const Node& other) const {
  // These are upright rectangles around the items, so two rotated items can overlap here without
  // touching on screen.
  const auto bounds = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
  return target && other && bounds(item()).intersects(bounds(other.item()));
}

void Node::set(const char* property, const QVariant& value) const {
  // Qt also returns false for a property that the item does not declare, so a misspelt name throws
  // just as an unsuitable value does.
  if (target && !target->setProperty(property, value)) {
    refuse(item(), '"' + name() + "\" cannot take the property \"" + property + '"');
  }
}

QVariant Node::get(const char* property) const { return target ? target->property(property) : QVariant(); }

Node Node::parent() const { return relative(target ? item()->parentItem() : nullptr); }

std::vector<Node> Node::children() const {
  std::vector<Node> nodes;
  if (!target) return nodes;
  for (QQuickItem* child : item()->childItems()) {
    // A Repeater sits among the items it makes, but is not one of them.
    if (!child->inherits("QQuickRepeater") && !registry().isDoomed(child)) nodes.push_back(relative(child));
  }
  return nodes;
}

void Node::setParent(const Node& parent) const {
  if (!target || !parent) return;
  // Read before the move, because the same position means another place under the new parent.
  const Point place = worldPosition();
  item()->setParentItem(parent.item());
  // The parent item decides where the item is drawn, the QObject parent when it is deleted.
  // Without this line it would still be deleted with its old owner.
  item()->setParent(parent.item());
  bringToFront();
  setWorldPosition(place);
}

void Node::bringToFront() const {
  if (!parent()) return;
  QQuickItem* front = item()->parentItem()->childItems().last();
  if (front != item()) item()->stackAfter(front);
}

void Node::setSiblingIndex(int index) const {
  std::vector<Node> others = parent().children();
  // The index counts the siblings without this item: with A, B and C, moving A to 1 puts it before
  // C, giving B, A, C.
  std::erase(others, *this);
  if (index >= std::ssize(others)) return bringToFront();
  item()->stackBefore(others[std::max(index, 0)].item());
}

Node Node::create(const QString& scene) const {
  if (!target) refuse(nullptr, "nothing can hold " + scene);
  return relative(stage().instantiate(scene, *item()));
}

void Node::destroy() const {
  if (target) registry().doom(item());
}

void Node::require(const char* member, const char* kind) const {
  if (!target) return;
  const QMetaObject& type = *target->metaObject();
  // A property is looked up by its bare name, a signal by its full signature with parentheses.
  if (type.indexOfProperty(member) < 0 && type.indexOfSignal(member) < 0) {
    refuse(item(), '"' + name() + "\" is no " + kind);
  }
}

void Node::handle(const char* signal, Callback<> handler) const {
  if (target) SignalRelay::of(*target, signal).setHandler(std::move(handler));
}

}  // namespace veska
