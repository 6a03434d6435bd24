/*
 * Binds a section's buttons: those of the home scene at once, those of the fold-out menu through
 * the view, which holds them back until the menu exists.
 */
#include "app/home/HomeSection.h"

#include "core/ui/LoadingManager.h"

namespace veska {

void HomeSection::bind(const QString& button, std::function<void()> action) {
  if (!button.startsWith("menu/")) return onClick(button, std::move(action));
  home.view().whenMenuMade([this, button, action = std::move(action)](const Popup& menu) {
    onClick(button, [menu, action] {
      // The menu folds away before the action opens its popup or scene.
      menu.hide();
      action();
    });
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
