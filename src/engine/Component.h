// The C++ side of one item of a scene: a screen, a popup, a seat, a row. It lives as long as that
// item, and its handlers, tasks, tweens and subscriptions end with it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Messages.h"
#include "engine/Task.h"
#include "engine/Tween.h"
#include "engine/Widgets.h"

namespace veska {

class Component;

namespace detail {
void adopt(std::unique_ptr<Component> component);
}

// Gives `root` a component, built as T(root, args...). The item owns it.
template <class T, class... Args>
T& attachTo(const Node& root, Args&&... args) {
  // The component takes over this life, so the handle its constructor is given already belongs to it.
  const auto life = std::make_shared<char>();
  auto owned = std::make_unique<T>(Node(root.item(), life), std::forward<Args>(args)...);
  T& component = *owned;
  detail::adopt(std::move(owned));
  return component;
}

// Creates the QML file that T::kScene names under `parent` and gives it a T.
template <class T, class... Args>
T& spawn(const Node& parent, Args&&... args) {
  const Node root = parent.create(T::kScene);
  try {
    return attachTo<T>(root, std::forward<Args>(args)...);
  } catch (...) {
    root.destroy();
    throw;
  }
}

class Component : public Owner {
 public:
  explicit Component(const Node& root);
  virtual ~Component();

  std::uint64_t creationOrder() const { return order; }

  const Node root;

 protected:
  // Whenever the root becomes active, also right after construction, and whenever it stops being so.
  virtual void onShown() {}
  virtual void onHidden() {}
  // Once, before the first frame on which the root is active.
  virtual void onStart() {}
  // On every frame on which the root is active.
  virtual void onUpdate(Seconds /*elapsed*/) {}
  // The application went to the background, or came back.
  virtual void onPause(bool /*paused*/) {}
  virtual void onQuit() {}

  Node part(const QString& path) const { return root.part(path); }
  template <class T, class... Args>
  T& attach(const QString& path, Args&&... args) {
    return attachTo<T>(part(path), std::forward<Args>(args)...);
  }

  // One of this component's methods as a Callback, where braces would leave the type open.
  template <class Class, class... Args>
  Callback<Args...> method(void (Class::*function)(Args...)) {
    return {static_cast<Class*>(this), function};
  }

  // Shorthand for a button that the component needs for nothing else.
  void onClick(const QString& path, const Handler<>& handler) const { Button(part(path)).onClick(handler); }

  // Runs the task up to its first wait. Hiding the root stops every task.
  TaskHandle start(Task task);
  TaskHandle after(Seconds wait, std::function<void()> action);
  void stopTasks();

  Animator animate(const Node& node) const { return {node, lifetime()}; }

  template <class Message>
  void listen(MessageTag tag, std::function<void(const Message&)> handler) {
    detail::subscribe(tag, typeid(Message), *this, [handler = std::move(handler)](const void* message) {
      handler(*static_cast<const Message*>(message));
    });
  }
  template <class Class, class Message>
  void listen(MessageTag tag, void (Class::*handler)(const Message&)) {
    listen<Message>(tag, std::bind_front(handler, static_cast<Class*>(this)));
  }

 private:
  friend class Registry;

  void followVisibility();
  void startIfNew();
  void runFrame(Seconds elapsed);
  void end();

  const std::uint64_t order;
  std::vector<std::shared_ptr<RunningTask>> tasks;
  QMetaObject::Connection visibility;
  bool wasActive = false;
  bool started = false;
};

// A component that is created when first used, as large popups are.
template <class T>
class Lazy {
 public:
  explicit Lazy(Node parent, std::function<void(T&)> prepare = {})
      : parent(std::move(parent)), prepare(std::move(prepare)) {}

  T* ifCreated() const { return component.get(); }
  T* operator->() { return &**this; }
  T& operator*() {
    if (!component) {
      component = spawn<T>(parent);
      if (prepare) prepare(*component);
    }
    return *component;
  }

 private:
  Node parent;
  std::function<void(T&)> prepare;
  Ref<T> component;
};

// Parts that wait in a Later (ui/Later.qml), made on first use: that sets the Later's `made`, so that it makes its
// content, takes the parts from it with `make`, and lets `prepare` bind what they need. A component in the content is
// attached by `make`, which returns it; other parts are handles, returned by value. Some views make several Laters
// with one set of parts.
template <class T>
class LaterParts {
  static constexpr bool kComponent = std::is_base_of_v<Component, T>;
  using Made = std::conditional_t<kComponent, T&, T>;

 public:
  LaterParts(std::vector<Node> laters, std::function<Made()> make, std::function<void(T&)> prepare = {})
      : laters(std::move(laters)), make(std::move(make)), prepare(std::move(prepare)) {}
  LaterParts(Node later, std::function<Made()> make, std::function<void(T&)> prepare = {})
      : LaterParts(std::vector{std::move(later)}, std::move(make), std::move(prepare)) {}

  T* ifMade() { return parts ? &static_cast<T&>(*parts) : nullptr; }
  const T* ifMade() const { return parts ? &static_cast<const T&>(*parts) : nullptr; }
  T* operator->() { return &**this; }
  T& operator*() {
    if (!parts) {
      for (const Node& later : laters) later.set("made", true);
      parts.emplace(make());
      if (prepare) prepare(*parts);
    }
    return *parts;
  }

 private:
  std::vector<Node> laters;
  std::function<Made()> make;
  std::function<void(T&)> prepare;
  std::optional<std::conditional_t<kComponent, std::reference_wrapper<T>, T>> parts;
};

}  // namespace veska
