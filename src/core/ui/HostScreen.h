// The home screen or the room list, as the popups and modules opened over it see it.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"

namespace veska {

class HostScreen : public Component {
 public:
  static constexpr int kRewardCoins = 20;

  // Null in every other scene.
  static HostScreen* current() { return perRun<Ref<HostScreen>>().get(); }
  // Null unless the home screen is showing.
  static HostScreen* home();

  // Redraws the header from MyInfo: name, balances, avatar, border, VIP level and unread messages.
  virtual void UpdateInfoUser() = 0;
  virtual Label chipLabel() const = 0;
  // Flies coins from a world position to the chip label. At home the label counts up as they land,
  // and with isAddChip the last one adds the reward to the balance; without, it is there already.
  virtual void playGold(Money addedGold, Point origin, bool isAddChip, Callback<> done = {}) = 0;

  virtual void ShopOnClick(bool byGem = false) = 0;
  // Opens the settings menu.
  virtual void ModuleOnClick() = 0;
  virtual void OpenPanelShopBorAvatar() = 0;
  // Where modules open.
  virtual Node popupLayer() const = 0;

 protected:
  explicit HostScreen(const Node& root) : Component(root) { perRun<Ref<HostScreen>>() = *this; }
};

}  // namespace veska
