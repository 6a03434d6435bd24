// A weak handle to one item of a scene. Once the item is gone, writes do nothing and reads give zero.
//
// The canvas is 1600 × 900. A position is the item's centre, measured from its parent's centre with
// y pointing up; a world position is measured from the centre of the canvas.
#pragma once

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <vector>

#include "engine/Callback.h"

class QQuickItem;

namespace veska {

using Point = QPointF;
using Size = QSizeF;

inline constexpr Size kCanvas{1600, 900};
inline constexpr double kWorldUnit = 90;  // in canvas units

class Node {
 public:
  Node() = default;
  // Handlers set through the handle, and through handles found from it, end with `owner`.
  Node(QQuickItem* item, Lifetime owner);

  explicit operator bool() const { return !target.isNull(); }
  bool operator==(const Node& other) const { return target == other.target; }

  // The nearest item below this one with that objectName; "menu/close" looks twice. The search does
  // not enter an item that has `ownsParts` (a popup, say) unless the path names it.
  // part() throws, naming the scene and the part; find() gives an empty handle.
  Node part(const QString& path) const;
  Node find(const QString& path) const;
  QString name() const;
  void setName(const QString& name) const;

  void show(bool visible = true) const;
  void hide() const { show(false); }
  // Visible through all its parents.
  bool active() const;
  // A disabled item, and everything in it, takes no taps.
  void setEnabled(bool enabled) const;

  Point position() const;
  void setPosition(Point position) const;
  Point worldPosition() const;
  void setWorldPosition(Point position) const;
  // A world position as the position of a child.
  Point fromWorld(Point position) const;
  Size size() const;
  void setSize(Size size) const;  // keeps the centre
  double scale() const;
  void setScale(double scale) const;
  double rotation() const;  // degrees, anticlockwise
  void setRotation(double degrees) const;
  double opacity() const;
  void setOpacity(double opacity) const;
  bool contains(Point worldPosition) const;
  bool overlaps(const Node& other) const;

  // A property that the item's QML declares for its look, such as "highlighted" or "tint".
  void set(const char* property, const QVariant& value) const;
  QVariant get(const char* property) const;

  Node parent() const;
  // Back to front.
  std::vector<Node> children() const;
  // Becomes the front child of `parent`, at the same place on screen.
  void setParent(const Node& parent) const;
  void bringToFront() const;
  void setSiblingIndex(int index) const;

  // Makes a new front child from a QML file, named by its path below src/.
  Node create(const QString& scene) const;
  // Hides the item and ends its components now; the memory goes at the end of the frame.
  void destroy() const;

  QQuickItem* item() const;

 protected:
  Node relative(QQuickItem* other) const { return {other, owner}; }
  // Throws unless the item has the property or signal that a handle of this kind relies on.
  void require(const char* member, const char* kind) const;
  // Replaces the signal's handler.
  void handle(const char* signal, Callback<> handler) const;

  Lifetime owner;

 private:
  friend class Component;

  QPointer<QObject> target;
};

}  // namespace veska
