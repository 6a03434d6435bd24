// Callbacks that cannot outlive the object they call into.
#pragma once

#include <functional>
#include <memory>

namespace veska {

// Tells whether an Owner still exists, without keeping it.
using Lifetime = std::weak_ptr<const void>;

// Something that callbacks belong to. They do nothing once it has ended.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  Lifetime lifetime() const { return life; }
  bool alive() const { return life != nullptr; }

 protected:
  explicit Owner(const Lifetime& prepared) : life(prepared) {}

  // Ends the callbacks ahead of the destructor.
  void expire() { life.reset(); }

 private:
  std::shared_ptr<const void> life = std::make_shared<char>();
};

// A function together with its owner:
//   {this, &Shop::showPrices}    or    {this, [this](int index) { choose(index); }}
// Calling an empty callback, or one whose owner has ended, does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <std::invocable<Args...> Function>
  Callback(Lifetime owner, Function function) : owner(std::move(owner)), function(std::move(function)) {}

  template <std::invocable<Args...> Function>
  Callback(const Owner* owner, Function function) : Callback(owner->lifetime(), std::move(function)) {}

  template <class Class, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(Class* owner, Method method)
      : Callback(owner->lifetime(), [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  explicit operator bool() const { return function && !owner.expired(); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = function;  // the call may replace or destroy this callback
    running(std::forward<Args>(args)...);
  }

 private:
  Lifetime owner;
  std::function<void(Args...)> function;
};

// A weak pointer to an Owner: null once that has ended.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& target) : target(&target), life(target.lifetime()) {}

  T* get() const { return life.expired() ? nullptr : target; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throw std::bad_weak_ptr();
    return *target;
  }

 private:
  T* target = nullptr;
  Lifetime life;
};

}  // namespace veska
