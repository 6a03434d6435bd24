// What the home screen and the room list share: the player's header, the shop, the profile, the
// settings, table invitations and the reward coins.
#pragma once

#include "app/menu/AnimHomeController.h"
#include "app/menu/PopupInvited.h"
#include "core/net/GamePacket.h"
#include "core/ui/AvatarView.h"
#include "core/ui/HostScreen.h"
#include "core/ui/PopupAlertManager.h"
#include "core/ui/PopupModuleManager.h"
#include "estate/items/ShopBorderAvatar.h"
#include "shop/catalogue/PopupShopManager.h"
#include "social/profile/PopupInfomationManager.h"

namespace veska {

// Why the server did not seat the player: "rs" of a refusal.
enum class JoinRefusal { TableFull = 1, TableGone, TooFewChips, NoSuitableTable, WrongPassword, GameRunning };

class MenuScreen : public HostScreen {
 public:
  void UpdateInfoUser() override;
  Label chipLabel() const override { return txtChip; }
  void playGold(Money addedGold, Point origin, bool isAddChip, Callback<> done = {}) override;
  void ShopOnClick(bool byGem = false) override;
  void ModuleOnClick() override { Module.Show(); }
  void OpenPanelShopBorAvatar() override;
  Node popupLayer() const override { return PanelPopup; }

  // The screen's own content, which large popups hide while they are open.
  void SetEnableContent(bool shown) { panelUI.show(shown); }

  PopupAlertManager& popupAlert = attach<PopupAlertManager>("alert");

 protected:
  explicit MenuScreen(Node root);

  // Asks the server for a seat at the table of an accepted invitation.
  virtual void joinInvitedTable(const InvitationRecord& invitation) = 0;

  void RspInvited(const GamePacket& packet);
  void BtnAvatarOnClick();
  void BtnShopInfoOnClick();
  void checkMoney();
  void offerFirstPurchase();
  // Stores the player's clan and the master clan in MyInfo.
  void requestOwnClan(Callback<> done = {});
  // Empty for the refusals that each screen words, or ignores, by itself.
  static QString refusalText(JoinRefusal refusal);

  PopupModuleManager& Module = attach<PopupModuleManager>("settings");
  PopupInvited& popupInvited = attach<PopupInvited>("invitation");
  AvatarView avatar = part("header/avatar");

 private:
  void onPause(bool paused) override;
  void BtnOkInvitedOnClick(const InvitationRecord& invitation);
  void BtnSaveInfoOnClick();
  void BtnCloseInfoOnClick();
  void ShowOrHideUnreadInbox();
  void BtnBackShopOnClick();

  Node panelUI = part("content");
  Node PanelPopup = part("popups");
  Label txtUsername = part("header/name");
  Label txtChip = part("header/chips");
  Label txtGem = part("header/gems");
  Node ImgUnreadInbox = part("unread");
  Label TxtUnreadInbox = part("unreadCount");
  Lazy<PopupInfomationManager> InfoUser{PanelPopup};
  AnimHomeController& coins = attach<AnimHomeController>("coins", txtChip);
  Lazy<PopupShopManager> shop{PanelPopup};
  Lazy<ShopBorderAvatar> PanelShopBorAvatar{PanelPopup};
};

}  // namespace veska
