/*
 * Keeps a list of handlers for each pair of tag and message type, and calls them directly when a
 * message is delivered. The lists last for one run.
 */
#include "engine/Messages.h"

#include "engine/Component.h"

namespace veska::detail {
namespace {

struct Subscription {
  Ref<Component> listener;
  std::function<void(const void*)> handler;
};

struct Subscriptions {
  std::map<std::pair<std::string, std::type_index>, std::vector<Subscription>> byMessage;
};

// Drops entries whose listener is gone, so that both callers can use the listeners left without a
// test.
std::vector<Subscription>& subscriptionsTo(MessageTag tag, std::type_index type) {
  auto& list = perRun<Subscriptions>().byMessage[{std::string(tag), type}];
  std::erase_if(list, [](const Subscription& entry) { return !entry.listener; });
  return list;
}

}  // namespace

void subscribe(MessageTag tag, std::type_index type, Component& listener, std::function<void(const void*)> handler) {
  auto& list = subscriptionsTo(tag, type);
  const auto younger = std::ranges::find_if(
      list, [&](const Subscription& entry) { return entry.listener->creationOrder() > listener.creationOrder(); });
  list.insert(younger, {listener, std::move(handler)});
}

void deliver(MessageTag tag, std::type_index type, const void* message, Reach reach) {
  // A copy, because a handler may subscribe and so change the stored list during the loop.
  std::vector<Subscription> receivers = subscriptionsTo(tag, type);
  std::erase_if(receivers, [](const Subscription& entry) { return !entry.listener->root.active(); });
  if (reach == Reach::First && receivers.size() > 1) receivers.resize(1);

  for (const Subscription& receiver : receivers) {
    // An earlier handler may have ended this listener. One that has only become inactive since the
    // selection is still served.
    if (receiver.listener) guarded([&] { receiver.handler(message); });
  }
}

}  // namespace veska::detail
