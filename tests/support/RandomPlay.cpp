#include "support/RandomPlay.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include "engine/Visible.h"

namespace veska {
namespace {

using standin::Damage;

// What the careless player may see and tap, in the order that the items were made: a seed's taps depend on it.
void visit(QQuickItem* item, const std::function<void(QQuickItem*)>& visitor) {
  visitVisible(item, visitor, {.backToFront = false, .transparentHides = true});
}

// "Thành công" (success), but not "không thành công" (no success), which failures say.
bool seesSuccess() {
  static const QRegularExpression success("(?<!không )thành công", QRegularExpression::CaseInsensitiveOption);
  bool seen = false;
  visit(stage().canvas().item(), [&](QQuickItem* item) {
    seen = seen || (item->inherits("QQuickText") && success.match(item->property("text").toString()).hasMatch());
  });
  return seen;
}

bool atRest() { return stage().sceneName() == "HomeSceneV2" || stage().sceneName() == "LoginScene"; }

bool onCanvas(Point place) {
  return std::abs(place.x()) < kCanvas.width() / 2 && std::abs(place.y()) < kCanvas.height() / 2;
}

void sendKey(int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&stage().window(), &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&stage().window(), &release);
}

}  // namespace

bool RandomPlay::longForm() { return qEnvironmentVariableIntValue("VESKA_LONG") > 0; }

std::vector<unsigned> RandomPlay::seeds(unsigned count) {
  return seedsFrom(qEnvironmentVariable("VESKA_SEEDS"), count);
}

std::vector<unsigned> RandomPlay::seedsFrom(const QString& text, unsigned count) {
  std::vector<unsigned> seeds;
  if (text.trimmed().isEmpty()) {
    for (unsigned seed = 1; seed <= count; ++seed) seeds.push_back(seed);
    return seeds;
  }
  for (const QString& part : text.split(',', Qt::SkipEmptyParts)) {
    const QStringList ends = part.trimmed().split('-');
    bool firstRead = false, lastRead = false;
    const unsigned first = ends.first().toUInt(&firstRead);
    const unsigned last = ends.last().toUInt(&lastRead);
    if (!firstRead || !lastRead || ends.size() > 2 || last < first) {
      throw std::invalid_argument("VESKA_SEEDS: not a seed or a range of seeds: " + part.toStdString());
    }
    for (unsigned seed = first; seed <= last; ++seed) seeds.push_back(seed);
  }
  return seeds;
}

RandomPlay::RandomPlay() {
  player.name = kMarkedUpName;
  // Spoiled replies are meant to be refused.
  expectFault("ignored bad input");
}

Point RandomPlay::anywhere() {
  return {std::uniform_real_distribution(-kCanvas.width() / 2, kCanvas.width() / 2)(random),
          std::uniform_real_distribution(-kCanvas.height() / 2, kCanvas.height() / 2)(random)};
}

void RandomPlay::randomStep() {
  ++steps;
  if (stage().quitting() || (stage().sceneName() == "LoginScene" && draw(3) != 0)) {
    // Signing in again goes unspoiled; the login screen gets its share of random play in between.
    const bool wasPaused = std::exchange(controls.damage.paused, true);
    reachHome();
    controls.damage.paused = wasPaused;
    return;
  }

  const Money chipsBefore = myInfo().CHIP();
  const int spoiledBefore = controls.damage.spoiled;
  const qsizetype requestsBefore = std::ssize(controls.allRequests);
  const qint64 gameBytesBefore = controls.traffic.gameBytesSent;
  const int heldBefore = controls.traffic.stalledRequests;
  const bool successBefore = seesSuccess();
  // The coins of a reward change the balance as they land, steps after the reply that paid it.
  const bool coinsFlying = sees("coins/coin");

  const int choice = draw(100);
  if (choice < 70) {
    tapSomething();
  } else if (choice < 78) {
    tapAt(anywhere());
  } else if (choice < 86) {
    drag(anywhere(), anywhere());
  } else if (choice < 91) {
    pressKey(Qt::Key_Escape);
  } else if (choice < 96) {
    typeSomething();
  } else {
    advance(draw(8));
  }

  scenesSeen.insert(stage().sceneName());
  if (!coinsFlying)
    checkLoneBrokenReply(chipsBefore, successBefore, spoiledBefore, requestsBefore, gameBytesBefore, heldBefore);
  expectMarkupShownLiterally();
  // The records would grow for ever.
  if (controls.allRequests.size() > 1000) controls.allRequests.clear(), controls.allCommands.clear();
}

void RandomPlay::tapSomething() {
  std::vector<Point> targets;
  visit(stage().canvas().item(), [&](QQuickItem* item) {
    if (!item->isEnabled() || item->width() <= 0 || !item->property("pressed").isValid()) return;
    const Point place = Node(item, Lifetime()).worldPosition();
    if (onCanvas(place)) targets.push_back(place);
  });
  tapAt(targets.empty() ? anywhere() : targets[draw(static_cast<int>(targets.size()))]);
}

void RandomPlay::typeSomething() {
  if (!stage().window().activeFocusItem()) return tapSomething();
  static const QStringList texts{kMarkedUpWords, "123456",         "-1", "99999999999999999999", "",
                                 "Xin chào 😀",  QString(300, 'a')};
  for (const QChar letter : texts[draw(static_cast<int>(texts.size()))]) sendKey(0, letter);
  if (draw(2)) sendKey(Qt::Key_Return);
  frame();
}

void RandomPlay::checkLoneBrokenReply(Money chipsBefore, bool successBefore, int spoiledBefore,
                                      qsizetype requestsBefore, qint64 gameBytesBefore, int heldBefore) {
  const Damage& damage = controls.damage;
  // A reply held back from an earlier step, which the broken one lets go, is no part of it.
  const bool lone = damage.spoiled == spoiledBefore + 1 && damage.lastOnWeb &&
                    std::ssize(controls.allRequests) == requestsBefore + 1 &&
                    controls.traffic.gameBytesSent == gameBytesBefore && controls.traffic.stalledRequests == heldBefore;
  if (!lone || (damage.last != Damage::Kind::EmptyText && damage.last != Damage::Kind::ErrorPage)) return;
  const QString path = controls.allRequests.back().path;
  EXPECT_EQ(myInfo().CHIP(), chipsBefore) << "A broken reply to " << path.toStdString() << " changed the balance";
  EXPECT_TRUE(successBefore || !seesSuccess()) << "A broken reply to " << path.toStdString() << " shows success";
}

void RandomPlay::expectMarkupShownLiterally() {
  constexpr int kPlainText = 0;
  visit(stage().canvas().item(), [&](QQuickItem* item) {
    if (!item->inherits("QQuickText")) return;
    const QString text = item->property("text").toString();
    if (!text.contains("<i>Minh") && !text.contains("<b>chào") && !text.contains("<img")) return;
    EXPECT_EQ(item->property("textFormat").toInt(), kPlainText)
        << "Markup shown as markup in " << stage().sceneName().toStdString() << ": " << text.toStdString();
  });
}

void RandomPlay::expectNotTrapped() {
  controls.damage.paused = true;
  server.web.releaseHeld();
  server.sockets.releaseHeld();
  advance(2);
  constexpr int kTries = 25;
  for (int attempt = 0; attempt < kTries && !atRest() && !stage().quitting(); ++attempt) {
    // A yes first, or not, by the draw: a question that one way out raises is answered either way.
    leaveSomething(draw(2) == 1);
    // Leaving a table during a game takes effect when the game ends.
    advance(8);
  }
  if (stage().quitting()) return;
  if (!atRest()) snapshot(QString("failures/RandomPlay-%1-trapped-%2").arg(stage().sceneName()).arg(steps));
  EXPECT_TRUE(atRest()) << "Trapped in " << stage().sceneName().toStdString() << " after step " << steps;
  // A request left unanswered keeps the overlay until its time-out turns it into a panel that the player closes.
  const bool overlayGoes = eventually(
      [&] {
        if (stage().quitting()) return true;
        if (sees("loading/error/dismiss") && !tapIfReachable(look("loading/error/dismiss"))) {
          leaveSomething(true);  // something in front of the panel
        }
        return !sees("loading");
      },
      60);
  if (!overlayGoes) snapshot(QString("failures/RandomPlay-%1-overlay-%2").arg(stage().sceneName()).arg(steps));
  EXPECT_TRUE(overlayGoes) << "The loading overlay stays on in " << stage().sceneName().toStdString() << " after step "
                           << steps;
  controls.damage.paused = false;
}

// What a player looking for the way out would tap: a way out that a press reaches, else the back key. Every other
// time a yes comes first, which answers "leave the table?" and the like.
void RandomPlay::leaveSomething(bool yesFirst) {
  const QStringList waysOut =
      yesFirst ? QStringList{"ok", "yes", "dismiss", "close", "back", "leave", "exit", "home", "cancel", "no"}
               : QStringList{"dismiss", "close", "back", "leave", "exit", "home", "cancel", "no", "ok", "yes"};
  std::vector<QPointer<QQuickItem>> candidates;
  visit(stage().canvas().item(), [&](QQuickItem* item) {
    if (waysOut.contains(item->objectName()) && item->isEnabled() && onCanvas(Node(item, Lifetime()).worldPosition()))
      candidates.emplace_back(item);
  });
  std::ranges::stable_sort(candidates, {},
                           [&](const QPointer<QQuickItem>& item) { return waysOut.indexOf(item->objectName()); });
  for (const QPointer<QQuickItem>& candidate : candidates) {
    if (!candidate || !candidate->isVisible()) continue;
    press(Node(candidate, Lifetime()).worldPosition());
    // A press that something in front takes is dragged away, so that it clicks nothing.
    const bool reached = candidate && candidate->property("pressed").toBool();
    if (!reached) moveTo({kCanvas.width(), kCanvas.height()});
    release();
    if (reached) return;
  }
  pressKey(Qt::Key_Escape);
}

}  // namespace veska
