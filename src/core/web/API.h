// The client of the web service: its addresses and every request it takes.
#pragma once

#include <QString>

#include "core/BaseCallBack.h"
#include "core/state/Games.h"
#include "core/web/Form.h"
#include "engine/Text.h"
#include "engine/platform/Gate.h"

namespace veska {

class Picture;

// A request calls back once, on a later frame, with whatever text arrived: an error page, or nothing.
// Read it with WebReply. A request that cannot connect within 15 s, or then receives nothing for 30 s, fails as a
// lost network does (engine/platform/Http.h); none is retried.
class API : public Owner {
 public:
  static API& Instance();

  // The base address ends in "/" and every suffix begins with one: the service is addressed with both.
  static QString DOMAIN();
  static QString domainAPI() { return DOMAIN() + "/api/v1"; }
  static QString PREFIX_AVT() { return DOMAIN() + "/files/avatar/com.kavelum.Veska/"; }
  static QString itemUrl(const QString& imgName) { return DOMAIN() + "/files/assets/" + imgName; }
  static QString skinUrl(const QString& path) { return DOMAIN() + "/files" + path; }
  static QString giftUrl(const QString& imgName) { return DOMAIN() + "/files/gift/" + imgName; }
  static QString GetAvatarBorderUrl(const QString& avatarId);

  // The game server that the web initialisation named, and the one used in its place for testing.
  QString DomainSFS;
  int PortSFS = 0;
  QString IP_TEST;
  int PORT_TEST = 0;

  // Download a picture into a widget, which a failure leaves as it is. `done` runs either way, unless the picture
  // has gone or been given something else before the download ended.
  void Load_Spr(const QString& url, const Picture& picture, onCallBack done = {});
  void Load_SprItem(const QString& imgName, const Picture& picture) { Load_Spr(itemUrl(imgName), picture); }
  // A skin's path begins with "/"; a reply that names anything else in its place names no picture.
  void Load_Skin(const QString& path, const Picture& picture);
  void Load_Gift(const QString& imgName, const Picture& picture) { Load_Spr(giftUrl(imgName), picture); }
  // Download a border's picture into DataHelper's caches, the players' and the shop's, which share it.
  void LoadBoderAvatar(const QString& avatarId);

  // Posts a form to a path below the API root.
  void BaseCallService(const QString& path, const Form& form, onCallBackString done);
  // Posts it to a path below the base address, where the news ("tin tức") pages lie.
  void BaseCallService_TinTuc(const QString& path, const Form& form, onCallBackString done);
  // The fields with which every report of a store purchase begins.
  static Form inAppPaymentForm(const QString& store, const QString& productId, const QString& purchaseToken);

  // Signing in and starting up
  void RequestSignIn(const QString& name, const QString& password, LoginType loginType, onCallBackString done);
  void RequestSignUp(const QString& name, const QString& password, onCallBackString done);
  void RequestSignUpQuick(const QString& deviceId, onCallBackString done);
  void RequestInit(Gate gate, onCallBackString done);
  void RequestFogetPassword(const QString& email, onCallBackString done);
  void RequestCheckMaintenance(onCallBackString done);
  void RequestNoticeSystemError(const QString& typedName, onCallBackString done);  // a sign-in timed out

  // The player's own profile
  void RequestUpdateUserInfo(const QString& cmnd, const QString& phone, const QString& email, const QString& avatar,
                             onCallBackString done);
  void RequestUpdateUserAvatar(const QString& avatar, onCallBackString done);
  void RequestUpdatePassword(const QString& oldPassword, const QString& newPassword, onCallBackString done);
  void RequestGetChangeNameInfo(onCallBackString done);
  void RequestChangeName(const QString& newName, onCallBackString done);
  void RequestRefId(const QString& friendRefId, onCallBackString done);
  void RequestInbox(onCallBackString done);
  void RequestDeleteInbox(const QString& id, onCallBackString done);

  // Avatar borders
  void RequestGetDataBoderAvatar(onCallBackString done);
  void GetAvatarBorder(onCallBackString done);
  void RequestUpdateUserBorderAvatar(int borderId, onCallBackString done);
  void RequestBuyAvatarBorder(int borderId, onCallBackString done);

  // Other players
  void RequestGet_Info_ByUserId(const QString& userId, onCallBackString done);
  void RequestLayIdBangHoi(const QString& userId, onCallBackString done);  // a player's clan
  void RequestGetData_userAvoidItem(onCallBackString done);                // who holds a protective item

  // Rankings
  void RequestTopChip(onCallBackString done);
  void RequestTopGem(onCallBackString done);
  void RequestTopVip(onCallBackString done);
  void RequestTopTaiSan(onCallBackString done);                        // by estate
  void RequestTopNapTien(const QString& mode, onCallBackString done);  // by top-ups
  void RequestTopWinEvent(onCallBackString done);
  void RequestAchivementUser(int gameId, onCallBackString done);
  void RequestTopWin(int gameId, onCallBackString done);

  // Price lists
  void RequestShop(onCallBackString done);
  void RequestShop_GEM(onCallBackString done);
  void RequestGetProductInAppId(onCallBackString done);
  void RequestCheckPaymentShop(onCallBackString done);
  void RequestConfigPayment(onCallBackString done);
  void RequestVippointConfig(onCallBackString done);
  void GetShopInfoEvent(onCallBackString done);

  // Paying by phone card
  void RequestShopCard(const QString& cardType, const QString& cardPrice, const QString& pin, const QString& serial,
                       onCallBackString done);
  void RequestShopCard_GEM(const QString& cardType, const QString& cardPrice, const QString& pin, const QString& serial,
                           onCallBackString done);
  void RequestBuySpecwheelByCard(const QString& cardType, const QString& cardPrice, const QString& pin,
                                 const QString& serial, onCallBackString done);
  // Buys fortune sticks.
  void RequestMuaQueBoi(const QString& cardType, const QString& cardPrice, const QString& pin, const QString& serial,
                        onCallBackString done);
  void RequestBuyPigHammerByCard(const QString& hammerType, const QString& cardType, const QString& cardPrice,
                                 const QString& pin, const QString& serial, onCallBackString done);
  // Buys event chips.
  void RequestMuaItemEvent(const QString& cardType, const QString& cardPrice, const QString& pin, const QString& serial,
                           onCallBackString done);
  void RequestCardHisData(onCallBackString done);

  // Reporting a store purchase
  void RequestPaymentInAppAndroid(const QString& store, const QString& productId, const QString& purchaseToken,
                                  onCallBackString done);
  void RequestPaymentInAppAndroid_GEM(const QString& store, const QString& productId, const QString& purchaseToken,
                                      onCallBackString done);
  void RequestPaymentWheelInAppAndroid(const QString& store, const QString& productId, const QString& purchaseToken,
                                       onCallBackString done);
  void RequestPaymentHammerInAppAndroid(const QString& store, const QString& productId, const QString& purchaseToken,
                                        onCallBackString done);
  // Fortune sticks.
  void RequestPaymentBoiToanInAppAndroid(const QString& store, const QString& productId, const QString& purchaseToken,
                                         onCallBackString done);
  void RequestPaymentEventInAppAndroid(const QString& store, const QString& productId, const QString& purchaseToken,
                                       onCallBackString done);
  void RequestPaymentInAppIOS(const QString& store, const QString& receipt, onCallBackString done);

  // Rewards: for accumulated top-ups ("nạp tích lũy"), videos and gift codes
  void RequestNapTichLuy(onCallBackString done);
  void ReceiveNapTichLuy(int tier, onCallBackString done);
  void RequestAds(int adsType, onCallBackString done);
  void RewardAds(const QString& adsKey, onCallBackString done);
  void RequestGlobalAds(onCallBackString done);
  void RewardGlobalAds(const QString& adsKey, onCallBackString done);
  void UseGiftCode(const QString& code, onCallBackString done);

  // Exchanges
  void RequestExchangeData(onCallBackString done);
  void RequestExchangeCard(const QString& provider, int cardValue, onCallBackString done);
  void RequestExchangeChip(int gold, onCallBackString done);
  void RequestGetChipToGemInfo(onCallBackString done);
  void RequestChangeChipToGem(int gem, onCallBackString done);

  // The safe box
  void RequestCheckPass(onCallBackString done);
  void RequestInitPass(const QString& email, const QString& secret, onCallBackString done);
  void RequestQuenMatKhau(onCallBackString done);                                          // forgotten secret
  void RequestGuiChip(const QString& chip, onCallBackString done);                         // deposit
  void RequestRutChip(const QString& secret, const QString& chip, onCallBackString done);  // withdraw

  // Gifts of money
  void RequestInitChangeChip(onCallBackString done);
  void RequestChangeChip(const QString& message, const QString& receiver, Money amount, onCallBackString done);
  void RequestReceiveInbox(const QString& inboxId, onCallBackString done);

  // The fruit machine
  void RequestGetBarGameData(onCallBackString done);
  void RequestRunBarGame(const QString& betItems, onCallBackString done);
  void RequestBarTaiXiu(int bet, int point, onCallBackString done);  // double-up
  void RequestGemToPoint(int gem, onCallBackString done);
  void RequestPointToGem(int barPoint, onCallBackString done);

  // Piggy banks
  void RequestToInitPig(onCallBackString done);
  void RequestDapHeo(int pigId, onCallBackString done);  // smashes one
  void RequestAdsFreeHammer(onCallBackString done);
  void RequestGetHammerIron(const QString& adsKey, onCallBackString done);

  // Wheels, the poker slot and fortune sticks
  void RequestLuckyWheelData(onCallBackString done);
  void RequestAdsFreeWheel(onCallBackString done);
  void RequestStartWheel(const QString& adsKey, onCallBackString done);
  void RequestCardWheelData(onCallBackString done);
  void RequestStartCardWheel(const QString& type, onCallBackString done);
  void RequestInitSlot(onCallBackString done);
  void RequestSpinSlot(int betMoney, onCallBackString done);
  void RequestLacQue(onCallBackString done);  // shakes the sticks

  // News, events and the arena
  void RequestGet_New(onCallBackString done);
  void RequestEvent(onCallBackString done);
  void RequestTimeEventRemain(onCallBackString done);
  void RequestArenaData(onCallBackString done);
  void RequestArenaRegister(onCallBackString done);

  // Estate items ("vật phẩm"); a currency is "chip" or "gem"
  void RequestLayDuLieuVatPham(onCallBackString done);  // the catalogue
  void RequestVatPham_SoHuu(onCallBackString done);     // those owned
  void RequestVatPham_SoHuu_Enemy(const QString& userId, onCallBackString done);
  void RequestMuaVatPham(const QString& catalogueId, const QString& currency, onCallBackString done);  // buy
  void RequesNangCapVatPham(const QString& ownedId, onCallBackString done);                            // upgrade
  void RequesSuaChuaVatPham(const QString& ownedId, onCallBackString done);                            // repair
  // Place on the map.
  void RequestDatVatPhamTrenMad(const QString& ownedId, int slot, const QString& catalogueId, const QString& level,
                                onCallBackString done);

  // Skins and gifts: catalogue ("lấy dữ liệu"), owned ("sở hữu"), buy ("mua") and give ("tặng")
  void RequestLayDuLieu_Skin(onCallBackString done);
  void RequestLayDuLieu_GiftItems(onCallBackString done);
  void Request_Skin_SoHuu(onCallBackString done);
  void Request_GiftItem_SoHuu(onCallBackString done);
  void Request_SkinEnemy(const QString& userId, onCallBackString done);
  void RequestMuaSkin(const QString& skinId, const QString& currency, onCallBackString done);
  void RequestActiveSkin(const QString& skinId, onCallBackString done);
  void Request_Tang_Skin(const QString& skinId, const QString& receiverId, onCallBackString done);
  void Request_Tang_Gift(const QString& giftId, const QString& receiverId, onCallBackString done);
  void RequestMua_Gift(const QString& giftId, onCallBackString done);

  // Marriage
  void RequestGet_TinhTrangHonNhan(const QString& userId, onCallBackString done);  // marital status
  void RequestGet_DanhSachNhan(onCallBackString done);                             // rings
  void RequestGet_DanhSach_BanBe(onCallBackString done);                           // friends
  // Propose.
  void RequestGet_CauHon(const QString& targetId, const QString& ringId, const QString& message, onCallBackString done);
  void RequestGet_DanhSach_ThuCauHon(onCallBackString done);                                     // proposals received
  void RequestGet_TraLoi_CauHon(const QString& invitationId, int reply, onCallBackString done);  // answer one
  void RequestGet_ThayDoi_GioiTinh(int gender, onCallBackString done);                           // change gender
  void RequestGet_GuiLyHon(onCallBackString done);                                               // divorce

 private:
  enum class Token { Sent, Omitted };

  void callWithoutToken(const QString& path, const Form& form, onCallBackString done);
  void APIThread(const QString& url, const Form& form, Token token, onCallBackString done);
};

}  // namespace veska
