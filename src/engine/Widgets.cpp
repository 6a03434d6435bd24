/*
 * Gives typed access to the QML items behind widget nodes. Properties, signals and functions are
 * reached by name at run time, so the strings here must match those in the QML types. Handlers are
 * tied to the owner of the widget handle that registers them. Lists pass their work on to
 * ListEntries, which adding or replacing all entries obtains through of() and the other calls only
 * look up.
 */
#include "engine/Widgets.h"

#include <QQmlComponent>
#include <QQuickItem>

#include "engine/Markup.h"
#include "engine/PerRun.h"
#include "engine/Stage.h"
#include "engine/internal/ListEntries.h"
#include "engine/internal/PictureItem.h"
#include "engine/platform/Platform.h"

namespace veska {
namespace {

// Values of the Text item's textFormat.
constexpr int kPlainText = 0;
constexpr int kStyledText = 4;
// Keeps the markup as it was given, since the text property holds the converted form.
constexpr const char* kMarkupProperty = "markup";

// The cast is not checked: the item must be a PictureItem, and callers first make sure that the
// node is not empty.
PictureItem* pictureOf(const Node& node) { return static_cast<PictureItem*>(node.item()); }

void invoke(const Node& node, const char* function) {
  if (node) QMetaObject::invokeMethod(node.item(), function);
}

void announceClick() {
  // The hook may be unset, and then a click is not announced.
  if (const auto& announce = perRun<WidgetHooks>().buttonClicked) announce();
}

}  // namespace

// The format decides which property counts, so markup left from an earlier setColouredText() is
// ignored once setText() has made the label plain.
QString Label::text() const { return get(get("textFormat") == kStyledText ? kMarkupProperty : "text").toString(); }

void Label::setText(const QString& text) const {
  set("textFormat", kPlainText);
  set("text", text);
}

void Label::setColouredText(const QString& markup) const {
  // The item is used directly below, so an empty label has to stop here.
  if (!*this) return;
  item()->setProperty(kMarkupProperty, markup);
  set("text", styledTextOf(markup));  // first, so that a plain text is never read as a styled one
  set("textFormat", kStyledText);
}

Sprite Picture::sprite() const { return *this ? pictureOf(*this)->sprite() : Sprite(); }

void Picture::setSprite(const Sprite& sprite) const {
  if (*this) pictureOf(*this)->setSprite(sprite);
}

void Picture::load(const QString& url, Callback<> done) const {
  // An empty picture sends no request, and `done` is not called.
  if (!*this) return;
  const auto show = [picture = *this, done](const HttpReply& reply) {
    // After a failed reply or a body that does not decode, the picture keeps the sprite it has.
    // `done` is called in either case, so it does not tell whether the picture changed.
    const Sprite sprite = reply.ok() ? Sprite::decode(reply.body) : Sprite();
    if (sprite) picture.setSprite(sprite);
    done();
  };
  platform().http->send({.url = url}, {pictureOf(*this)->beginDownload(), show});
}

void Button::onClick(const Handler<>& handler) const {
  // The tap is counted even when the button is silent. "silent" is read at each click, so it may
  // change after the handler is set. The handler comes last, as it may destroy the button.
  handle("clicked()", {owner, [button = *this, click = handler.ownedBy(owner)] {
                         ++perRun<WidgetHooks>().buttonTaps;
                         if (!button.get("silent").toBool()) announceClick();
                         click();
                       }});
}

void Toggle::setOn(bool on) const { invoke(*this, on ? "turnOn" : "turnOff"); }

void Toggle::onChange(const Handler<bool>& handler) const {
  // A tap on any toggle of its group may change this one.
  for (const Node& tapped : get("exclusive").toBool() ? parent().children() : std::vector<Node>{*this}) {
    // Other children of the parent count only if they are exclusive too, while this toggle is
    // handled either way.
    if (tapped.item() == item() || tapped.get("exclusive").toBool()) {
      Toggle(tapped).handle("tappedToChange()", {owner, [tapped] {
                                                   // Read from the toggle that was tapped, which need
                                                   // not be the one whose change is being handled.
                                                   if (tapped.get("clicks").toBool()) announceClick();
                                                 }});
    }
  }
  // The signal passes no value, so the new state is read from the toggle when the handler runs.
  // The widgets below do the same.
  handle("checkedChanged()", {owner, [toggle = *this, change = handler.ownedBy(owner)] { change(toggle.isOn()); }});
}

void Toggle::onSelect(const Handler<>& handler) const {
  // Turning off is dropped here, so when a choice moves from one toggle to another, only the newly
  // chosen one reports.
  onChange([select = handler.ownedBy(owner)](bool on) {
    if (on) select();
  });
}

void Input::onChange(const Handler<const QString&>& handler) const {
  handle("textChanged()", {owner, [input = *this, change = handler.ownedBy(owner)] { change(input.text()); }});
}

void Slider::onChange(const Handler<double>& handler) const {
  handle("valueChanged()", {owner, [slider = *this, change = handler.ownedBy(owner)] { change(slider.value()); }});
}

void Dropdown::onChange(const Handler<int>& handler) const {
  handle("currentChanged()", {owner, [list = *this, change = handler.ownedBy(owner)] { change(list.index()); }});
}

void Touch::handleAtPointer(const char* signal, const Handler<Point>& handler) const {
  handle(signal, {owner, [touch = *this, report = handler.ownedBy(owner)] {
                    const Point inItem(touch.get("mouseX").toDouble(), touch.get("mouseY").toDouble());
                    const Point onCanvas = touch.item()->mapToItem(stage().canvas().item(), inItem);
                    // mapToItem() counts from the top left corner with y downwards, while the
                    // reported point counts from the centre with y upwards. On a canvas of 800 by
                    // 600, (500, 100) would become (100, 200).
                    report({onCanvas.x() - kCanvas.width() / 2, kCanvas.height() / 2 - onCanvas.y()});
                  }});
}

namespace {

// Null for an empty handle or a list without entries made so far, so the callers below treat both
// as a list with nothing in it.
ListEntries* entriesOf(const Node& list) { return list ? ListEntries::ifMade(*list.item()) : nullptr; }

// A fill that does nothing once the owner of the handle that gave it has gone. A handle that nothing owns, as a
// test's, gives fills that always run.
List::Fill whileAlive(const Lifetime& owner, List::Fill fill) {
  // A Lifetime that was never set reports expired() just like one whose owner has gone. Only
  // owner_before() tells them apart: neither orders before the other when both are unset. An empty
  // fill is returned as it is, because a wrapper around it would look like a fill and fail when
  // called.
  if (!fill || (!owner.owner_before(Lifetime()) && !Lifetime().owner_before(owner))) return fill;
  return [owner, fill = std::move(fill)](const Node& row) {
    if (!owner.expired()) fill(row);
  };
}

}  // namespace

List::Entry List::add(Fill fill) const {
  return *this ? ListEntries::of(*item()).add(whileAlive(owner, std::move(fill))) : 0;
}

List::Entry List::add(std::function<void(const Node& row, Entry entry)> fill) const {
  // The entry is known only once it has been added, so an empty fill holds its place until the
  // real one can capture the number. With an empty handle the entry is 0, and replace() does
  // nothing.
  const Entry entry = add(Fill());
  replace(entry, [fill = std::move(fill), entry](const Node& row) { fill(row, entry); });
  return entry;
}

List::Entry List::addFirst(Fill fill) const {
  return *this ? ListEntries::of(*item()).addFirst(whileAlive(owner, std::move(fill))) : 0;
}

void List::replace(Entry entry, Fill fill) const {
  if (ListEntries* entries = entriesOf(*this)) entries->replace(entry, whileAlive(owner, std::move(fill)));
}

void List::replaceAll(std::vector<Fill> fills) const {
  if (!*this) return;
  // Wrapped one by one, so each fill checks the owner itself when its row is filled, which may be
  // long after this call.
  for (Fill& fill : fills) fill = whileAlive(owner, std::move(fill));
  ListEntries::of(*item()).replaceAll(std::move(fills));
}

void List::remove(Entry entry) const {
  if (ListEntries* entries = entriesOf(*this)) entries->remove(entry);
  invoke(*this, "layOut");
}

void List::clear() const {
  if (ListEntries* entries = entriesOf(*this)) entries->clear();
}

void List::refill() const {
  if (ListEntries* entries = entriesOf(*this)) entries->refill();
}

int List::size() const {
  const ListEntries* entries = entriesOf(*this);
  return entries ? entries->count() : 0;
}

List::Entry List::entryAt(int index) const {
  const ListEntries* entries = entriesOf(*this);
  return entries ? entries->idAt(index) : 0;
}

Node List::rowOf(Entry entry) const {
  const ListEntries* entries = entriesOf(*this);
  // A view makes its rows as it lays out, so the row of an entry just added may not exist before
  // this.
  if (entries) invoke(*this, "layOut");
  return relative(entries ? entries->rowOf(entry) : nullptr);
}

std::vector<Node> List::rows() const {
  std::vector<Node> rows;
  if (const ListEntries* entries = entriesOf(*this)) {
    // Laid out first, as in rowOf(), so that the rows match the present entries.
    invoke(*this, "layOut");
    for (QQuickItem* row : entries->filledRows()) rows.push_back(relative(row));
  }
  return rows;
}

void List::scrollTo(Entry entry) const {
  const ListEntries* entries = entriesOf(*this);
  // An entry that the list does not hold has a negative index, and then nothing scrolls.
  if (entries && entries->indexOf(entry) >= 0) {
    // The function takes a position, not an entry. Untyped parameters of QML functions are
    // QVariants, so the argument has to be passed as one for the call to be found.
    QMetaObject::invokeMethod(item(), "scrollTo", Q_ARG(QVariant, entries->indexOf(entry)));
  }
}

void List::scrollToStart() const { invoke(*this, "scrollToStart"); }

bool List::scrollTowardsEnd(double step) const {
  // Stays invalid, which reads as false, when the handle is empty or the call fails, so a caller
  // that repeats while there is more comes to a stop.
  QVariant more;
  if (*this) QMetaObject::invokeMethod(item(), "scrollTowardsEnd", Q_RETURN_ARG(QVariant, more), Q_ARG(QVariant, step));
  return more.toBool();
}

void List::scrollToEnd() const { invoke(*this, "scrollToEnd"); }

}  // namespace veska
