// The base of every test that shows something: real scenes, offscreen, on a clock that only the
// test moves, driven by pointer and key events as a player would.
//
// Items are named by a path of objectNames, "alert/ok", which must match something visible.
// A QML warning, an unbound part or an exception in a handler fails the test.
#pragma once

#include <gmock/gmock.h>

#include <QEvent>
#include <array>

#include "engine/Stage.h"
#include "engine/Visible.h"

namespace veska {

class SceneTest : public testing::Test {
 protected:
  static constexpr Seconds kFrame = 1.0 / 30;
  // The frames of a window, in milliseconds: a timer of 16 ms, measured, with now and then a frame missed.
  // None of them divides a second.
  static constexpr std::array kWindowFrames{16.4, 17.1, 16.2, 18.3, 16.7, 33.5, 16.9, 17.4, 16.1, 21.6};
  static constexpr Seconds kLongestWindowFrame = 33.5 / 1000;

  SceneTest();
  ~SceneTest() override;

  // Time.
  virtual void frame();
  // From now on each frame lasts as long as the next of kWindowFrames, or else kFrame.
  void useWindowFrames(bool used = true) { windowFrames = used; }
  Seconds nextFrameLength() const;
  void advance(Seconds duration);
  // Runs frames until the condition holds; false when it still does not after `limit`.
  [[nodiscard]] bool eventually(const std::function<bool()>& condition, Seconds limit = 30);
  void waitFor(const QString& path, Seconds limit = 30);
  void waitForText(const QString& text, Seconds limit = 30);
  void waitForScene(const QString& name, Seconds limit = 30);

  // Looking. Where several items match, look() gives the front one and lookAll() all, back to front.
  Node look(const QString& path) const;
  std::vector<Node> lookAll(const QString& path) const;
  bool sees(const QString& path) const { return !lookAll(path).empty(); }
  // Whether a visible label contains the text.
  bool seesText(const QString& text) const;
  QString textOf(const QString& path) const;
  QStringList textsOf(const QString& path) const;
  // Fails for every visible item named by one of the paths that overlaps a visible avatar.
  void expectNoAvatarCoveredBy(const QStringList& marks) const;
  // What a player must read is never hidden: fails for every two visible items named by `read` that lie over each
  // other, for every one of them that lies over a visible item named by `besides` (cards, avatars, buttons), and for
  // every one that runs off the screen, and for every text of theirs that is elided or runs past their edges (unless it
  // scrolls in a clipped part). A label counts by the place of its text, and of anything only the part that a
  // clipping item such as a scrolling list leaves in view; what is wholly faded out, out of view or says nothing does
  // not count. Two texts that meet side by side read as one, and so lie over each other.
  void expectReadable(const QStringList& read, const QStringList& besides = {}) const;
  // Saves the window as build/screens/<name>.png.
  void snapshot(const QString& name);

  // Acting. Each is followed by one frame. A tap scrolls its target into view and ends the test
  // when the target is missing, disabled or covered.
  void tap(const QString& path) { tap(look(path)); }
  void tap(const Node& node);
  // For a test that looks for a way on: taps the item if a tap reaches it, and says whether it did.
  bool tapIfReachable(const Node& node);
  // Taps the front label with exactly this text, which must lie in something tappable.
  void tapText(const QString& text);
  void tapAt(Point worldPosition);
  void press(Point worldPosition);
  void moveTo(Point worldPosition);
  void release();
  void drag(Point from, Point to);
  // Replaces the field's text. What goes into a password field, or one named for a PIN, a serial or a secret,
  // is kept in `typedSecrets`.
  void type(const QString& path, const QString& text);
  void pressKey(Qt::Key key);

  // Everything logged so far.
  const QStringList& log() const;
  // For a long test, which would hold its whole log otherwise, once it has looked at what was logged so far.
  void forgetLog();
  // Lets faults that contain the text pass.
  void expectFault(const QString& text);

  QStringList typedSecrets;

  void beginRun();
  // As quitting does.
  void finishRun();

 private:
  void sendPointer(QEvent::Type type, Point worldPosition);
  [[noreturn]] void giveUp(const QString& reason) const;

  Point pointer;
  bool windowFrames = false;
  std::size_t framesRun = 0;
};

}  // namespace veska
