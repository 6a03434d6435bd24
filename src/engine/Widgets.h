// Typed handles to the widgets of the UI kit. Each is made from a part and throws when the part is
// something else. A widget keeps one handler for each event: setting another replaces it.
#pragma once

#include <QStringList>
#include <functional>

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace veska {

// A handler given to a widget: a Callback, or a lambda, which then belongs to the component that
// bound the part.
template <class... Args>
class Handler {
 public:
  Handler(Callback<Args...> callback) : callback(std::move(callback)) {}
  template <class Class, class Function>
  Handler(Class* owner, Function function) : callback(owner, std::move(function)) {}
  template <std::invocable<Args...> Function>
  Handler(Function function) : function(std::move(function)) {}

  Callback<Args...> ownedBy(const Lifetime& owner) const {
    return function ? Callback<Args...>(owner, function) : callback;
  }

 private:
  Callback<Args...> callback;
  std::function<void(Args...)> function;
};

class Label : public Node {
 public:
  Label() = default;
  Label(const Node& node) : Node(node) { require("textFormat", "Label"); }

  // The text as it was set.
  QString text() const;
  void setText(const QString& text) const;
  void setNumber(std::int64_t number) const { setText(QString::number(number)); }
  // Understands the colour tags of Markup.h. Pass what a player wrote through escapeMarkup() first.
  void setColouredText(const QString& markup) const;
  void setColour(const QColor& colour) const { set("color", colour); }
  void setOutlineColour(const QColor& colour) const { set("styleColor", colour); }
};

class Picture : public Node {
 public:
  Picture() = default;
  Picture(const Node& node) : Node(node) { require("round", "Picture"); }

  Sprite sprite() const;
  // Also drops a download that is under way.
  void setSprite(const Sprite& sprite) const;
  // Downloads a picture and shows it. A failed download leaves the picture as it is; `done` runs
  // either way, unless the picture has been given something else in the meantime.
  void load(const QString& url, Callback<> done = {}) const;
  void setTint(const QColor& colour) const { set("tint", colour); }
};

// What the widgets tell the application about themselves.
struct WidgetHooks {
  // Runs ahead of the handler of every button that is not `silent`, and as a tap changes a toggle that
  // `clicks`.
  std::function<void()> buttonClicked;
  // Every tap on a button, silent or not, so that what a tap started and that finishes later can tell whether the
  // player has turned to something else meanwhile.
  int buttonTaps = 0;
};

class Button : public Node {
 public:
  Button() = default;
  Button(const Node& node) : Node(node) { require("clicked()", "Button"); }

  void onClick(const Handler<>& handler) const;
  void setText(const QString& text) const { set("text", text); }
};

// Toggles that are `exclusive` and share a parent form a group, which reports "off" before "on". A
// change that a tap makes clicks only where the toggle's QML says `clicks: true`.
class Toggle : public Node {
 public:
  Toggle() = default;
  Toggle(const Node& node) : Node(node) { require("checked", "Toggle"); }

  bool isOn() const { return get("checked").toBool(); }
  // Runs the handler at once, but only on a real change.
  void setOn(bool on = true) const;
  void onChange(const Handler<bool>& handler) const;
  // For a tab: runs when the toggle turns on.
  void onSelect(const Handler<>& handler) const;
};

class Input : public Node {
 public:
  Input() = default;
  Input(const Node& node) : Node(node) { require("placeholder", "Input"); }

  QString text() const { return get("text").toString(); }
  void setText(const QString& text) const { set("text", text); }
  void clear() const { setText({}); }
  // In UTF-16 units; 0 for no limit.
  void setLimit(int length) const { set("limit", length); }
  void onChange(const Handler<const QString&>& handler) const;
  // The player left the field or pressed Return.
  void onEndEdit(const Handler<>& handler) const { handle("editingFinished()", handler.ownedBy(owner)); }
  void onReturn(const Handler<>& handler) const { handle("accepted()", handler.ownedBy(owner)); }
};

class Slider : public Node {
 public:
  Slider() = default;
  Slider(const Node& node) : Node(node) { require("stepSize", "Slider"); }

  double value() const { return get("value").toDouble(); }
  void setValue(double value) const { set("value", value); }
  void setRange(double from, double to) const { set("from", from), set("to", to); }
  void onChange(const Handler<double>& handler) const;
};

class Dropdown : public Node {
 public:
  Dropdown() = default;
  Dropdown(const Node& node) : Node(node) { require("options", "Dropdown"); }

  QStringList options() const { return get("options").toStringList(); }
  void setOptions(const QStringList& options) const { set("options", options); }
  int index() const { return get("current").toInt(); }
  void setIndex(int index) const { set("current", index); }
  void onChange(const Handler<int>& handler) const;
};

// A bar or a ring that shows a share from 0 to 1.
class Gauge : public Node {
 public:
  Gauge() = default;
  Gauge(const Node& node) : Node(node) { require("fill", "Bar or Ring"); }

  double fill() const { return get("fill").toDouble(); }
  void setFill(double share) const { set("fill", std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0.0); }
};

// Raw touches, for holding and dragging. Points are world positions.
class Touch : public Node {
 public:
  Touch() = default;
  Touch(const Node& node) : Node(node) { require("began()", "Touch"); }

  void onPress(const Handler<Point>& handler) const { handleAtPointer("began()", handler); }
  void onDrag(const Handler<Point>& handler) const { handleAtPointer("moved()", handler); }
  // Also runs when the touch is cancelled.
  void onRelease(const Handler<Point>& handler) const { handleAtPointer("ended()", handler); }

 private:
  void handleAtPointer(const char* signal, const Handler<Point>& handler) const;
};

// The shared popup frame.
class Popup : public Node {
 public:
  Popup() = default;
  Popup(const Node& node) : Node(node) { require("dialogWidth", "Popup"); }

  // Shows it in front of its siblings.
  void open() const { bringToFront(), show(); }
  // The framed box, without the dimmed backdrop.
  Node dialog() const { return part("dialog"); }
  void setTitle(const QString& title) const { set("title", title); }
  void onClose(const Handler<>& handler) const { Button(part("close")).onClick(handler); }
  void onTouchOutside(const Handler<>& handler) const { Button(part("outside")).onClick(handler); }
  // The close button just hides the popup.
  void hideOnClose() const {
    onClose([popup = *this] { popup.hide(); });
  }
};

// A scrolling list or grid of entries. It makes rows, copies of its QML `row`, only for the entries in view, and
// gives a row that scrolls away to the next entry that comes in. Each time a row is given an entry, the entry's
// fill sets the row's texts and pictures, binds its handlers and attaches the components it needs; all of that
// ends as the row lets go of the entry, so a fill takes what it shows by value and keeps no row. Fills run only
// while the component whose handle added them lives.
class List : public Node {
 public:
  using Fill = std::function<void(const Node& row)>;
  // Names an entry for as long as it is in the list.
  using Entry = int;

  List() = default;
  List(const Node& node) : Node(node) { require("row", "List"); }

  Entry add(Fill fill) const;
  // The same, for a fill that needs its own entry, as a row that takes itself off the list does.
  Entry add(std::function<void(const Node& row, Entry entry)> fill) const;
  Entry addFirst(Fill fill) const;
  // Gives the entry another fill, which refills its row at once if it has one.
  void replace(Entry entry, Fill fill) const;
  // Keeps as many entries as there are fills, each refilled in place, so that the list neither moves nor shows
  // its rows anew: a list that a server sends whole, again and again.
  void replaceAll(std::vector<Fill> fills) const;
  void remove(Entry entry) const;
  void clear() const;
  // Fills the rows that hold entries again, for fills that read what has changed since.
  void refill() const;
  int size() const;
  bool isEmpty() const { return size() == 0; }
  // The entry at that place, or 0.
  Entry entryAt(int index) const;
  // The row that holds the entry, or nothing while the entry is out of view. This and rows() make the rows that
  // the entries in view need first.
  Node rowOf(Entry entry) const;
  // The rows that hold entries, in the entries' order: those in view, and a few beyond.
  std::vector<Node> rows() const;
  void scrollTo(Entry entry) const;
  void scrollToStart() const;
  void scrollToEnd() const;
  // False once the end is in view.
  bool scrollTowardsEnd(double step) const;
};

}  // namespace veska
