// A new player taps every button of the home screen and of its menu, and comes back from each.
#include "support/Tour.h"

namespace veska {
namespace {

constexpr auto kNotOpen = "Tính năng này hiện chưa mở";

class JourneyTour : public Tour {
 protected:
  // Taps the button, checks that something opened, and comes back to where the tap was made.
  void visitStop(const QString& name, const std::function<void()>& tapButton) {
    const QStringList before = whatIsOpen();
    tapButton();
    const bool opened = eventually([&] { return seesText(kNotOpen) || whatIsOpen() != before; }, 10);
    EXPECT_FALSE(seesText(kNotOpen)) << name.toStdString() << " opens a view that is not registered";
    EXPECT_TRUE(opened) << name.toStdString() << " does nothing";
    advance(1);
    snapshot("tour/" + name);
    EXPECT_TRUE(comeBack(before)) << "no way back from " << name.toStdString();
  }
};

// The buttons are found, not listed, so that a new one joins the tour by itself.
TEST_F(JourneyTour, EveryButtonOfHomeAndItsMenuOpensSomethingAndLetsThePlayerBack) {
  reachHome();
  QStringList buttons = buttonsIn(stage().sceneLayer());
  EXPECT_THAT(buttons, testing::IsSupersetOf({"profile", "inbox", "tlmn", "lottery", "shop", "quickGame"}));
  buttons.removeAll("expand");
  for (const QString& button : buttons) visitStop(button, [&] { tap(button); });

  tap("expand");
  QStringList entries = buttonsIn(look("menu"));
  tap("menu/close");
  EXPECT_THAT(entries, testing::IsSupersetOf({"exchange", "wedding", "tournament", "notice"}));
  for (const QString& own : {"outside", "close"}) entries.removeAll(own);
  for (const QString& entry : entries) {
    visitStop("menu-" + entry, [&] { tapInMenu(entry); });
  }
}

}  // namespace
}  // namespace veska
