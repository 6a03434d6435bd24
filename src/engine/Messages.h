// Typed messages, delivered by tag to the active components that listen for them. Receivers are
// collected first and served oldest first; an exception in one does not reach the next.
#pragma once

#include <functional>
#include <string_view>
#include <typeindex>

namespace veska {

class Component;

using MessageTag = std::string_view;

namespace detail {
enum class Reach { First, All };
void subscribe(MessageTag tag, std::type_index type, Component& listener, std::function<void(const void*)> handler);
void deliver(MessageTag tag, std::type_index type, const void* message, Reach reach);
}  // namespace detail

template <class Message>
void deliver(MessageTag tag, const Message& message) {
  detail::deliver(tag, typeid(Message), &message, detail::Reach::All);
}

template <class Message>
void deliverToFirst(MessageTag tag, const Message& message) {
  detail::deliver(tag, typeid(Message), &message, detail::Reach::First);
}

}  // namespace veska
