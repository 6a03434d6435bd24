/*
 * Creates the store on the first request from the settings; one set earlier through setAppStore is
 * kept, and the settings are not consulted.
 */
#include "engine/platform/Store.h"

#include "engine/platform/SandboxStore.h"
#include "engine/platform/Settings.h"

namespace veska {

Store& appStore() {
  auto& store = perRun<std::shared_ptr<Store>>();
  if (!store) store = settings().sandboxStore ? std::make_shared<SandboxStore>() : std::make_shared<Store>();
  return *store;
}

void setAppStore(std::shared_ptr<Store> store) { perRun<std::shared_ptr<Store>>() = std::move(store); }

}  // namespace veska
