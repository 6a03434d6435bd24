/*
 * Collects clean-up functions and runs them, last one first, when the run ends.
 */
#include "engine/PerRun.h"

#include <vector>

namespace veska {
namespace {

std::vector<std::function<void()>>& cleanUps() {
  static std::vector<std::function<void()>> list;
  return list;
}

}  // namespace

void detail::atEndOfRun(std::function<void()> cleanUp) { cleanUps().push_back(std::move(cleanUp)); }

void endRun() {
  while (!cleanUps().empty()) {
    // Taken off the list before the call, since a clean-up may add another.
    const auto cleanUp = std::move(cleanUps().back());
    cleanUps().pop_back();
    cleanUp();
  }
}

}  // namespace veska
