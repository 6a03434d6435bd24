// A new player opens everything that can be opened by taps from home, and comes back from each.
#include <QQuickItem>
#include <ranges>

#include "core/ui/OverlayHooks.h"
#include "support/Tour.h"

namespace veska {
namespace {

constexpr auto kNotOpen = "Tính năng này hiện chưa mở";
// Home is the first level; a button five taps away from home is the deepest that the tour opens.
constexpr int kDeepest = 5;
// What the tour does not tap: it ends the visit, or is a way back, which comeBack() takes.
const QStringList kNotToured{"logOut", "outside", "close", "back", "exit", "leave", "closeList", "skip", "cancel"};

bool isTappable(QQuickItem* item) { return item->property("pressed").isValid() && item->isEnabled(); }

// Whether anything, in code or in QML, listens to the button's clicks.
struct Listeners : QObject {
  static bool toClicks(const QObject* button) {
    const QMetaMethod clicked = button->metaObject()->method(button->metaObject()->indexOfSignal("clicked()"));
    return (button->*(&Listeners::isSignalConnected))(clicked);
  }
};

class JourneyTour : public Tour {
 protected:
  // The first item of that name inside `view` that a tap would reach.
  static Node buttonIn(const Node& view, const QString& name) {
    std::vector<QQuickItem*> order;
    visitVisible(stage().canvas().item(), [&](QQuickItem* item) { order.push_back(item); });
    for (QQuickItem* item : order) {
      if (item->objectName() == name && isTappable(item) && contains(view.item(), item) && reaches(order, item))
        return {item, {}};
    }
    return {};
  }

  static bool contains(QQuickItem* outer, QQuickItem* item) {
    for (QQuickItem* above = item; above; above = above->parentItem()) {
      if (above == outer) return true;
    }
    return false;
  }

  // Whether the front item that takes a tap at the button's centre is the button, or lies in it.
  static bool reaches(const std::vector<QQuickItem*>& drawingOrder, QQuickItem* button) {
    const QPointF centre = button->mapToScene(button->boundingRect().center());
    for (QQuickItem* item : drawingOrder | std::views::reverse) {
      // A MouseArea has an "enabled" of its own.
      const bool takesTaps = item->isEnabled() && item->property("enabled").toBool();
      if (item->acceptedMouseButtons() == Qt::NoButton || !takesTaps) continue;
      if (!item->contains(item->mapFromScene(centre))) continue;
      return contains(button, item);
    }
    return false;
  }

  // Taps the button and checks that something happened. When that opened something, takes its picture,
  // tours it in turn and comes back; otherwise the view has changed in place (a tab, a page) and the
  // tour goes on from there.
  void visitStop(const QStringList& way, const std::function<void()>& tapButton, int depth) {
    const std::string where = way.join(" > ").toStdString();
    const QStringList before = whatIsOpen();
    tapButton();
    const bool opened = eventually([&] { return seesText(kNotOpen) || whatIsOpen() != before; }, 3);
    EXPECT_FALSE(seesText(kNotOpen)) << where << " opens a view that is not registered";
    EXPECT_THAT(std::exchange(controls.errors, {}), testing::IsEmpty())
        << where << " asks the stand-in what it does not know";
    // Deeper in, a button may change its view in place (a tab, a page, a bet): the tour goes on from there.
    EXPECT_TRUE(opened || depth > 1) << where << " does nothing";
    if (!opened) return;
    advance(1);
    snapshot("tour/" + way.join('-'));
    expectTouchRules(where);
    if (depth < kDeepest) {
      trail.push_back(before);
      tourFrontView(way, depth + 1);
      trail.pop_back();
    }
    const bool back = comeBack(before);
    EXPECT_THAT(std::exchange(controls.errors, {}), testing::IsEmpty())
        << "coming back from " << where << " asks the stand-in what it does not know";
    if (back) return;
    // A button that acts, rather than opens, may close the view that it is in: then the way back
    // leads to where that view was opened from.
    const bool backFurther =
        std::ranges::any_of(trail | std::views::reverse, [&](const QStringList& earlier) { return comeBack(earlier); });
    EXPECT_TRUE(backFurther) << "no way back from " << where;
  }

  // Tap targets of 80 units or more, and one gold button, for the main action, in the view in front.
  void expectTouchRules(const std::string& where) const {
    constexpr double kSmallestTarget = 80;
    QStringList golds;
    visitVisible(frontView().item(), [&](QQuickItem* item) {
      if (!isTappable(item) || item->metaObject()->indexOfSignal("clicked()") < 0) return;
      const QRectF area = item->mapRectToScene(item->boundingRect());
      const Size size = Size(area.width(), area.height()) / stage().pixelsPerUnit();
      EXPECT_GE(std::min(size.width(), size.height()), kSmallestTarget - 0.5)
          << where << ": " << item->objectName().toStdString() << " is too small to tap";
      if (item->property("kind").toString() == "gold") golds << item->objectName();
    });
    EXPECT_THAT(golds, testing::SizeIs(testing::Le(1))) << where << " has more than one gold button";
  }

  // The buttons already found to have nothing bound to them.
  QStringList unbound;
  // What was open at each stop on the way to this one, and the views being toured.
  std::vector<QStringList> trail;
  QStringList viewsOnTrail{"HomeSceneV2"};

  // Every named button of the front view, each once, including those that a tab or a page reveals.
  void tourFrontView(const QStringList& way, int depth) {
    const Node view = frontView();
    // A button that closes its view may leave one in front that the tour is going through already.
    const QString key =
        view == stage().sceneLayer() ? stage().sceneName() : QString::number(reinterpret_cast<quintptr>(view.item()));
    if (viewsOnTrail.contains(key)) return;
    viewsOnTrail.push_back(key);
    tourButtonsOf(view, way, depth);
    viewsOnTrail.pop_back();
  }

  void tourButtonsOf(const Node& view, const QStringList& way, int depth) {
    const QStringList whereWeAre = whatIsOpen();
    QStringList toured = kNotToured;
    for (;;) {
      if (!view || whatIsOpen() != whereWeAre) break;
      QStringList buttons = buttonsIn(view);
      for (const QString& name : buttons) {
        const Node button = buttonIn(view, name);
        if (!button || kNotToured.contains(name) || unbound.contains(name) || Listeners::toClicks(button.item()))
          continue;
        unbound << name;
        ADD_FAILURE() << (way + QStringList{name}).join(" > ").toStdString() << " has nothing bound to it";
      }
      buttons.removeIf([&](const QString& name) { return toured.contains(name) || !buttonIn(view, name); });
      if (buttons.isEmpty()) break;
      const QString name = buttons.first();
      toured << name;
      visitStop(way + QStringList{name}, [&] { tap(buttonIn(view, name)); }, depth);
    }
  }
};

TEST_F(JourneyTour, EveryHookIsSetOnceTheClientHasStarted) {
  reachHome();
  const OverlayHooks& hooks = overlayHooks();
  EXPECT_TRUE(hooks.showAds && hooks.showFirstPurchase && hooks.showPromotion && hooks.showChat &&
              hooks.allowFriendListRefresh && hooks.showBanner);
}

// The tour is shared by a few tests that run side by side, each taking every kParts-th stop of home
// and of its menu.
constexpr int kParts = 4;

class JourneyTourPart : public JourneyTour, public testing::WithParamInterface<int> {
 protected:
  template <typename Visit>
  void visitOwnShare(const QStringList& stops, Visit visit) {
    for (qsizetype stop = GetParam(); stop < stops.size(); stop += kParts) visit(stops[stop]);
  }
};

// The buttons are found, not listed, so that a new one joins the tour by itself.
TEST_P(JourneyTourPart, EveryButtonOfHomeAndItsMenuOpensSomethingAndLetsThePlayerBack) {
  reachHome();
  QStringList buttons = buttonsIn(stage().sceneLayer());
  EXPECT_THAT(buttons, testing::IsSupersetOf({"profile", "inbox", "tlmn", "lottery", "shop", "quickGame"}));
  buttons.removeAll("expand");
  visitOwnShare(buttons, [&](const QString& button) { visitStop({button}, [&] { tap(button); }, 1); });

  tap("expand");
  QStringList entries = buttonsIn(look("menu"));
  tap("menu/close");
  EXPECT_THAT(entries, testing::IsSupersetOf({"exchange", "wedding", "tournament", "notice"}));
  for (const QString& own : {"outside", "close"}) entries.removeAll(own);
  visitOwnShare(entries, [&](const QString& entry) { visitStop({"menu", entry}, [&] { tapInMenu(entry); }, 1); });
}

INSTANTIATE_TEST_SUITE_P(Shares, JourneyTourPart, testing::Range(0, kParts));

}  // namespace
}  // namespace veska
