// The catalogues and pictures that are loaded once and read by many screens.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "core/state/EstateItems.h"
#include "core/state/Gifts.h"
#include "core/state/GoiVip.h"
#include "core/state/ShopItems.h"
#include "core/state/Skins.h"
#include "engine/OrderedMap.h"
#include "engine/PerRun.h"
#include "engine/Sprite.h"

namespace veska {

class Picture;

// The reigning God of Gamblers ("thần bài").
struct ThanBaiMaster {
  QString name;
  QString user_id;
  QString clan_id;
  QString image;
};

struct DataHelper {
  // Where an avatar's picture is: a full address stands as it is, and no name gives no address.
  static QString avatarUrl(const QString& nameOrAddress);
  static Sprite defaultAvatar() { return "Avatar/avt"; }
  // Shows the default avatar until the named one arrives, so that a reused seat never keeps another's face.
  static void GetAvatar(const QString& nameOrAddress, const Picture& picture);
  // Leaves the widget as it is until the download arrives.
  static void UpdateAvatarThread(const QString& url, const Picture& picture);
  static void AddAvatar(const QString& name);
  static void AddAvatar(const QString& name, const Sprite& sprite);

  // The default border for "-1" and for one that has not been downloaded.
  static Sprite GetBoderAvatar(const QString& id);
  // Empty until downloaded. An id that is an address starts its download.
  static Sprite GetBoderAvatar_Shop(const QString& id);
  // An empty sprite, which is what a failed download gives, leaves the cache as it is.
  static void AddBoderAvatar(const QString& id, const Sprite& sprite);
  static void AddBoderAvatar_Shop(const QString& id, const Sprite& sprite);

  static Sprite GetVip(int vipPoint);
  static void AddVip(int levelVip, const Sprite& sprite);
  static Sprite GetGoldItem(int id);
  static Sprite GetIconAchive(int order);

  // The level of the VIP table whose range holds these collected points; none when the table is missing or names
  // no such level.
  static std::optional<int> VipLevelOfCollected(std::int64_t collected);
  // The VIP level, "0" to "15", of a seat record's points; "0" for what is no number.
  static QString GetStringVipByStringVipPoint(const QString& vipPoint);

  static void AddAvoidItem(const JSONNode& items);
  static void AddShopColor(const JSONNode& shop);

  // For log-out: forgets the estate ("tài sản"), skins and gifts, with their catalogues.
  static void ClearData_TaiSan();

  // Pictures
  QStringList avatarDefaultList;
  OrderedMap<QString, Sprite> dictSprite;  // VIP icons
  OrderedMap<QString, Sprite> dictSpriteAvt;
  OrderedMap<QString, Sprite> dictSpriteBoderAvt;
  OrderedMap<QString, Sprite> dictSpriteBoderAvt_Shop;

  // From the web initialisation and the sign-in
  OrderedMap<int, GoiVip> DicVipData;  // by level, from 0
  OrderedMap<QString, BoderAvatar> DicDataBoderAvatar;
  OrderedMap<int, int> DicItemBoom;     // thrown item → VIP level needed
  OrderedMap<QString, int> DicThanBai;  // user id → protective item held
  std::vector<AvoidItem> AvoidItems;
  ShopColor ShopColorItems;
  OrderedMap<QString, QString> UserColorChat;  // name → "red,green,blue;user id"
  QStringList DanhSachMod;                     // the chat's moderators
  ThanBaiMaster MasterThanBai;
  OrderedMap<int, float> PhanTramDeNangCapSanPham;  // estate level → share of the price that an upgrade costs
  QString ZALO_ADD;                                 // the administrators' contact link
  int FIST_NEW = 0;                                 // how often the news was shown in this run

  // The estate's catalogue, by catalogue id ("dữ liệu" is data)
  OrderedMap<QString, My_Item> DuLieuSanPham;  // every product
  OrderedMap<QString, My_Item> DuLieuNha;      // houses
  OrderedMap<QString, My_Item> DuLieuShop;
  OrderedMap<QString, My_Item> DuLieuXe;            // cars
  OrderedMap<QString, QString> DuLieuTenImgTheoID;  // picture names
  OrderedMap<QString, int> DuLieuDiemTaiSan;        // asset points
  bool IsInitItemShop = false;

  // The player's estate, and the one being visited
  OrderedMap<QString, My_Item_SoHuu> DuLieuSoHuu_V2;  // owned items, by their own id
  // The same items, dearest first. Change them in DuLieuSoHuu_V2.
  std::vector<My_Item_SoHuu> Array_DuLieuSoHuu() const;
  int MY_DiemTaiSan = 0;                // asset points
  std::map<int, Item_InMad> DuLieuMap;  // by slot
  std::map<int, Item_InMad> DuLieuMap_Enemy;
  bool IsInitShopVatPham = false;  // the owned items have been loaded

  // Skins and gifts, by id ("sở hữu" is owned)
  OrderedMap<QString, Skin_info> DuLieu_Skin;
  OrderedMap<QString, Skin_info> DuLieu_Skin_Special;
  OrderedMap<QString, QString> DuLieuTen_SkinTheoID;  // picture names
  OrderedMap<QString, OwnedSkin> DuLieu_SkinSoHuu;
  OrderedMap<QString, Gift_Item_Info> DuLieu_GiftItems;
  OrderedMap<QString, Gift_Item_Info> DuLieu_GiftItems_SoHuu;
  bool IsInit_GiftInfo = false;
};

inline DataHelper& dataHelper() { return perRun<DataHelper>(); }

}  // namespace veska
