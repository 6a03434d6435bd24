// What core asks of the features that lie above it. Each feature sets its hooks when it is
// registered; a hook that is not set does nothing.
#pragma once

#include <functional>
#include <utility>

#include "engine/Node.h"
#include "engine/PerRun.h"
#include "engine/Text.h"

namespace veska {

template <class... Args>
class Hook {
 public:
  void set(std::function<void(Args...)> function) { action = std::move(function); }
  explicit operator bool() const { return action != nullptr; }
  void operator()(Args... args) const {
    if (action) action(std::move(args)...);
  }

 private:
  std::function<void(Args...)> action;
};

struct OverlayHooks {
  // Plays a rewarded video, and reports the reward when one was earned.
  Hook<Callback<Money>> showAds;
  // Offers the first purchase; the callback opens the shop.
  Hook<Callback<>> showFirstPurchase;
  // Opens the store promotion under the given parent.
  Hook<Node> showPromotion;
  // Opens or closes the chat window.
  Hook<bool> showChat;
  Hook<> allowFriendListRefresh;
  // Scrolls a broadcast across the screen so many times.
  Hook<int, QString> showBanner;
};

inline OverlayHooks& overlayHooks() { return perRun<OverlayHooks>(); }

}  // namespace veska
