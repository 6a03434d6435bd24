// State that lasts for one run of the client. There are no other mutable globals, so a test can
// restart the client inside one process and find nothing left over.
#pragma once

#include <functional>
#include <utility>

namespace veska {

namespace detail {
void atEndOfRun(std::function<void()> cleanUp);
}

// The run's one T, made on first use.
template <class T>
T& perRun() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    detail::atEndOfRun([] { delete std::exchange(instance, nullptr); });
  }
  return *instance;
}

// Destroys everything that perRun() made, newest first.
void endRun();

}  // namespace veska
