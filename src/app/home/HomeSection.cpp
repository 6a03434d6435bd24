#include "app/home/HomeSection.h"

#include "core/ui/LoadingManager.h"

namespace veska {

void HomeSection::bind(const QString& button, std::function<void()> action) {
  onClick(button, [menu = part("menu"), action = std::move(action)] {
    menu.hide();
    action();
  });
}

void HomeSection::bindModule(const QString& button, const QString& module) {
  bind(button, [this, module] { openModule(module, popups); });
}

void HomeSection::bindScene(const QString& button, GameScene scene) {
  bind(button, [scene] {
    LoadingManager::ENABLE(true);
    ChangeScene(scene);
  });
}

}  // namespace veska
