// Fills DataHelper's estate, skin and gift caches from the web service's replies.
#pragma once

#include "core/state/DataHelper.h"
#include "estate/EstateRules.h"
#include "shop/Settlement.h"

namespace veska {

// Asks for the player's gender and the estate, skin and gift catalogues. Every visit of home does.
void requestEstateCatalogues();

// The catalogue ("dữ liệu vật phẩm")
const OrderedMap<QString, My_Item>& catalogueOf(const QString& kind);
// The kind of a catalogue id; empty for an unknown one.
QString CheckType(const QString& idTong);
// Revenue; 0 for an id that is not of this kind.
Money GetDoanhThuByIDTong(const QString& idTong, std::int64_t level, const QString& type);
// An item's value at a level, which is also its full health.
Money TongGiaTri_CuaSanPham_TaiLevel(const QString& idTong, std::int64_t level);
QString descriptionOf(const My_Item& item);

// Each takes a reply about what the player owns ("sở hữu"). False, with nothing changed, when it is none.
bool readOwnEstate(const QString& text);
bool readOwnSkins(const QString& text);
// The reply to placing an item or clearing a slot; false for a refusal.
bool readPlacement(const QString& text);
// Brings the owned items' InMad marks and the total revenue into line with the own map.
void recountOwnMap();

// Fills DuLieuMap_Enemy, which MadControll::XemNha draws, from another player's "placed_assets".
// Anything but an array gives the default house and empty slots.
void readVisitedEstate(const JSONNode& placedAssets);

// The callback for a purchase, upgrade or repair. `record` runs on success even if the screen that
// asked has gone; `done` runs afterwards, whatever the reply.
onCallBackString settleAndRecord(std::function<void(const WebReply&)> record, Callback<const Settlement&> done);
void recordBoughtItem(const WebReply& reply);
void recordBoughtSkin(const WebReply& reply);
void recordUpgrade(const WebReply& reply);
void recordRepair(const WebReply& reply);

}  // namespace veska
