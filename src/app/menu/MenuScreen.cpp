/*
 * Ties the shared header and its popups to the player's state in myInfo(). UpdateInfoUser redraws
 * the header from that state and is also handed to the shop as a callback. The shop hides the
 * screen's content while it is open, and its back button restores it. Invitations come in through
 * RspInvited, wait in the popup, and are checked against the balance on acceptance before the
 * derived screen joins the table.
 */
#include "app/menu/MenuScreen.h"

#include "core/net/SFS.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/ConstText.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/ui/ChipLabels.h"
#include "core/ui/OverlayHooks.h"
#include "core/web/API.h"
#include "core/web/WebReply.h"

namespace veska {
namespace {

// Up to this balance a player who has never paid is offered the first purchase.
constexpr Money kFirstPurchaseChips = 999'999;

}  // namespace

MenuScreen::MenuScreen(Node root) : HostScreen(root) {
  onClick("header/profile", [this] { BtnAvatarOnClick(); });
  onClick("header/buyChips", [this] { ShopOnClick(false); });
  onClick("header/buyGems", [this] { ShopOnClick(true); });
  onClick("openSettings", [this] { ModuleOnClick(); });
  popupInvited.okOnClick = {this, &MenuScreen::BtnOkInvitedOnClick};
  listen<ConnectionLost>(Tag::GameController, [this](ConnectionLost) { popupAlert.ShowConnectionLost(); });
  PopupShopManager::requestPriceLists();
}

void MenuScreen::onPause(bool paused) {
  // Only the return from a pause asks for fresh data; going into one sends nothing.
  if (!paused) SFS::Instance().SendZoneRefreshData();
}

void MenuScreen::UpdateInfoUser() {
  MyInfo& me = myInfo();
  txtUsername.setText(me.NAME);
  txtChip.setText(Utilities::GetStringMoneyByLong(me.CHIP()));
  txtGem.setText(Utilities::GetStringMoneyByLong(me.GEM));
  RegistTextChip(txtChip);
  // The flag is only ever raised here: once it is true, another saved login type does not clear
  // it, and the header avatar is no longer redrawn from this method.
  me.AVATAR_FACEBOOK_LOAD |= GameHelper::savedLoginType() == LoginType::Facebook;
  if (!me.AVATAR_FACEBOOK_LOAD) avatar.showMe();
  ShowOrHideUnreadInbox();
  if (InfoUser.ifCreated()) InfoUser->refresh();
}

void MenuScreen::ShowOrHideUnreadInbox() {
  TxtUnreadInbox.setNumber(myInfo().UNREAD_INBOX);
  ImgUnreadInbox.show(myInfo().UNREAD_INBOX != 0);
}

void MenuScreen::playGold(Money addedGold, Point origin, bool isAddChip, Callback<> done) {
  // The number of coins is fixed, so a larger reward makes each coin worth more rather than adding
  // coins.
  coins.playGold(addedGold, kRewardCoins, origin, std::move(done), isAddChip);
}

void MenuScreen::ShopOnClick(bool byGem) {
  // Init hands over the callbacks before the shop appears. BtnBackShopOnClick must stay connected,
  // since it undoes the SetEnableContent(false) below.
  shop->Init({this, &MenuScreen::UpdateInfoUser}, {this, &MenuScreen::BtnBackShopOnClick});
  shop->Show(byGem);
  SetEnableContent(false);
}

void MenuScreen::BtnBackShopOnClick() {
  shop->Hide();
  SetEnableContent(true);
  checkMoney();
}

// At home an empty label is passed in place of the chip label.
void MenuScreen::checkMoney() { CheckMoney(home() ? Label() : txtChip, {this, &MenuScreen::BtnShopInfoOnClick}); }

void MenuScreen::offerFirstPurchase() {
  // Both conditions must hold: a balance of 999,999 still gets the offer and 1,000,000 does not,
  // nor does anyone whose FIRST_PAYMENT is set.
  if (myInfo().CHIP() > kFirstPurchaseChips || myInfo().FIRST_PAYMENT != 0) return;
  // A lambda, because a pointer to ShopOnClick would not carry its default argument.
  overlayHooks().showFirstPurchase({this, [this] { ShopOnClick(); }});
}

void MenuScreen::BtnAvatarOnClick() {
  // The profile changes the border in the header directly through ShowBorAvatar, while the popup
  // is still open.
  InfoUser->Init({.saveClick = {this, &MenuScreen::BtnSaveInfoOnClick},
                  .closeClick = {this, &MenuScreen::BtnCloseInfoOnClick},
                  .shopClick = {this, &MenuScreen::BtnShopInfoOnClick},
                  .ShowBorAvatar = {this, [this](const Sprite& border) { avatar.border.setSprite(border); }}});
  InfoUser->Show();
}

void MenuScreen::BtnSaveInfoOnClick() {
  InfoUser->Hide();
  avatar.showMe();
}

void MenuScreen::BtnCloseInfoOnClick() {
  InfoUser->Hide();
  // Closing leaves the header avatar alone for a Facebook login, whereas saving redraws it for
  // every login type.
  if (GameHelper::savedLoginType() != LoginType::Facebook) avatar.showMe();
}

void MenuScreen::BtnShopInfoOnClick() {
  // checkMoney leads here too, possibly before any profile has been opened, so the popup is hidden
  // only if it exists.
  if (InfoUser.ifCreated()) InfoUser->Hide();
  ShopOnClick();
}

void MenuScreen::requestOwnClan(Callback<> done) {
  // The lambda keeps its own copy of done, as the reply may come after this method has returned.
  API::Instance().RequestLayIdBangHoi(myInfo().ID, {this, [done](const QString& text) {
                                                      // A failed request says nothing of the clans.
                                                      const WebReply reply(text);
                                                      // An invalid reply leaves both stored ids as they
                                                      // were, and done is not called. Otherwise the ids
                                                      // are stored first, so that done can read them.
                                                      if (!reply.valid()) return;
                                                      myInfo().ID_BANG = reply["user_clan"].id();
                                                      myInfo().ID_BANG_MASTER = reply["master_clan"].id();
                                                      done();
                                                    }});
}

void MenuScreen::OpenPanelShopBorAvatar() { PanelShopBorAvatar->open(); }

void MenuScreen::RspInvited(const GamePacket& packet) {
  // A record that does not parse is dropped without telling the player.
  if (const auto invitation = InvitationRecord::parse(packet.GetString("ivn"))) popupInvited.Show(*invitation);
}

void MenuScreen::BtnOkInvitedOnClick(const InvitationRecord& invitation) {
  // The balance is read on acceptance, not when the invitation arrived, and having exactly
  // betRequire is enough. Only the refusal hides the popup here; after a join that is left to the
  // derived screen.
  if (myInfo().CHIP() >= invitation.betRequire) return joinInvitedTable(invitation);
  popupAlert.Show(ConstText::ErrorNoMoneyToPlay);
  popupInvited.Hide();
}

// The enum counts from 1, so a code of 3 is TooFewChips. WrongPassword, GameRunning and unknown
// codes reach the default and give an empty text.
QString MenuScreen::refusalText(JoinRefusal refusal) {
  switch (refusal) {
    case JoinRefusal::TableFull: return ConstText::ErrorRoomFull;
    case JoinRefusal::TableGone: return ConstText::ErrorRoomNotExist;
    case JoinRefusal::TooFewChips: return ConstText::ErrorNoMoneyToPlay;
    case JoinRefusal::NoSuitableTable: return ConstText::ErrorCantFindRoom;
    default: return {};
  }
}

}  // namespace veska
