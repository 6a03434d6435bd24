#include "engine/Widgets.h"

#include <QQmlComponent>
#include <QQuickItem>

#include "engine/Markup.h"
#include "engine/PerRun.h"
#include "engine/Stage.h"
#include "engine/internal/PictureItem.h"
#include "engine/platform/Platform.h"

namespace veska {
namespace {

// Values of the Text item's textFormat.
constexpr int kPlainText = 0;
constexpr int kStyledText = 4;
constexpr const char* kMarkupProperty = "markup";

PictureItem* pictureOf(const Node& node) { return static_cast<PictureItem*>(node.item()); }

void invoke(const Node& node, const char* function) {
  if (node) QMetaObject::invokeMethod(node.item(), function);
}

void announceClick() {
  if (const auto& announce = perRun<WidgetHooks>().buttonClicked) announce();
}

}  // namespace

QString Label::text() const { return get(get("textFormat") == kStyledText ? kMarkupProperty : "text").toString(); }

void Label::setText(const QString& text) const {
  set("textFormat", kPlainText);
  set("text", text);
}

void Label::setColouredText(const QString& markup) const {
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
  if (!*this) return;
  const auto show = [picture = *this, done](const HttpReply& reply) {
    const Sprite sprite = reply.ok() ? Sprite::decode(reply.body) : Sprite();
    if (sprite) picture.setSprite(sprite);
    done();
  };
  platform().http->send({.url = url}, {pictureOf(*this)->beginDownload(), show});
}

void Button::onClick(const Handler<>& handler) const {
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
    if (tapped.item() == item() || tapped.get("exclusive").toBool()) {
      Toggle(tapped).handle("tappedToChange()", {owner, [tapped] {
                                                   if (tapped.get("clicks").toBool()) announceClick();
                                                 }});
    }
  }
  handle("checkedChanged()", {owner, [toggle = *this, change = handler.ownedBy(owner)] { change(toggle.isOn()); }});
}

void Toggle::onSelect(const Handler<>& handler) const {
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
                    report({onCanvas.x() - kCanvas.width() / 2, kCanvas.height() / 2 - onCanvas.y()});
                  }});
}

Node List::holder() const { return relative(get("rows").value<QQuickItem*>()); }

Node List::addRow() const {
  auto* row = get("row").value<QQmlComponent*>();
  if (!row) throw std::logic_error("the list \"" + name().toStdString() + "\" has no row");
  return relative(stage().instantiate(*row, *holder().item()));
}

void List::clear() const {
  for (const Node& row : rows()) row.destroy();
}

void List::scrollToStart() const { invoke(*this, "scrollToStart"); }

bool List::scrollTowardsEnd(double step) const {
  QVariant more;
  if (*this) QMetaObject::invokeMethod(item(), "scrollTowardsEnd", Q_RETURN_ARG(QVariant, more), Q_ARG(QVariant, step));
  return more.toBool();
}

void List::scrollToEnd() const { invoke(*this, "scrollToEnd"); }

}  // namespace veska
