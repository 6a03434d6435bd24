/*
 * Turns a hand type, a betting action or a server label into what the player sees and hears. The
 * captions are lookups that keep no state, while the voice functions pick a line at random and
 * pass its path to SoundManager. Each game has its own table of action words, and the two differ
 * in wording, in what the colour applies to and in how they treat an unknown code.
 */
#include "rooms/xito/XTDataHelper.h"

#include "core/ui/SoundManager.h"
#include "engine/Random.h"

namespace veska::XTDataHelper {
namespace {

using enum XTAction;

// These five colour the words themselves; the badge colours below are for the ground behind the
// words.
constexpr QColor kYellow(255, 235, 4);
constexpr QColor kCyan(0, 255, 255);
constexpr QColor kGreen(0, 255, 0);
constexpr QColor kRed(255, 0, 0);
constexpr QColor kWhite(255, 255, 255);

constexpr QColor kCallBadge(15, 122, 78);
constexpr QColor kRaiseBadge(190, 100, 10);
constexpr QColor kAllInBadge(190, 24, 44);
constexpr QColor kFoldBadge(74, 68, 84);
constexpr QColor kCheckBadge(36, 98, 178);

// The list must not be empty, since one entry is always picked. "Call/Theo" becomes
// "Sounds/XiTo/Call/Theo".
void playOneOf(const std::vector<const char*>& lines) {
  SoundManager::PlaySound(QString("Sounds/XiTo/") + Random::pick(lines));
}

}  // namespace

QString GetSprRow(XTType type) {
  // The order must match XTType, whose number is the index: FLUSH is 5 and gives "THÙNG". A type
  // added there needs its name at the same position here, and at() throws for a number beyond the
  // list.
  constexpr std::array kNames{"MẬU THẦU", "ĐÔI", "THÚ", "SÁM CÔ", "SẢNH", "THÙNG", "CÙ LŨ", "TỨ QUÝ", "THÙNG PHÁ SẢNH"};
  return kNames.at(static_cast<std::size_t>(type));
}

Caption actionBadge(XTAction action) {
  switch (action) {
    case Call: return {"Theo", kCallBadge};
    case RaiseMulti2: return {"Tố x2", kRaiseBadge};
    case RaisePart4: return {"Tố 1/4", kRaiseBadge};
    case RaisePart2: return {"Tố 1/2", kRaiseBadge};
    case RaiseAll: return {"Tố tất cả", kAllInBadge};
    case Fold: return {"Úp bỏ", kFoldBadge};
    case Check: return {"Nhường tố", kCheckBadge};
    // Raise has no case of its own and shares this caption with unknown codes.
    default: return {"Tố", kRaiseBadge};
  }
}

// The same codes carry other words here: RaisePart4 reads as x4 and RaisePart2 as x8, where
// actionBadge() shows a quarter and a half.
Caption GetTextActionLieng(XTAction action) {
  switch (action) {
    case Call: return {"Theo", kCyan};
    case Raise: return {"Tố", kGreen};
    case RaiseMulti2: return {"Tố x2", kGreen};
    case RaisePart4: return {"Tố x4", kGreen};
    case RaisePart2: return {"Tố x8", kGreen};
    case RaiseAll: return {"Tố tất cả", kRed};
    case Fold: return {"Úp bỏ", kRed};
    case Check: return {"Nhường tố", kCyan};
  }
  // The empty text is what tells ShowActionLieng() to hide the badge.
  return {{}, kWhite};
}

Caption resultLieng(const QString& label) {
  // Just one digit counts as points: "7" becomes "7 ĐIỂM", while "10" falls through to the last
  // return and is shown unchanged. The size is tested first, so an empty label is never indexed.
  if (label.size() == 1 && label[0] >= u'0' && label[0] <= u'9') return {label + " ĐIỂM", kYellow};

  const std::array<std::pair<QString, Caption>, 3> hands{
      {{"sap", {"SÁP", kCyan}}, {"lieng", {"LIÊNG", kGreen}}, {"anh", {"ẢNH", kRed}}}};
  // Case is ignored. A key such as "SAP" is replaced by the accented caption, while a label that
  // already has the accents, such as "Liêng", keeps its own spelling and takes only the colour.
  for (const auto& [key, caption] : hands) {
    if (label.toLower() == key) return caption;
    if (label.toLower() == caption.text.toLower()) return {label, caption.colour};
  }
  return {label, kYellow};
}

void playVoice(XTAction action) {
  switch (action) {
    case Call: return playOneOf({"Call/Theo", "Call/TheoLuon", "Call/TheoLuonNeMay", "Call/TheoNe"});
    case Raise: return playOneOf({"Raise/To", "Raise/ToNe"});
    case RaiseMulti2:
      return playOneOf({"RaiseDouble/GapDoiLuonNe", "RaiseDouble/GapDoiNeCon", "RaiseDouble/ToGapDoiNe"});
    case RaisePart4: return playOneOf({"RaisePart4/MotPhanTuNhaCacBac", "RaisePart4/ToMotPhanTuNe"});
    case RaisePart2: return playOneOf({"RaisePart2/MotPhanHaiLuonNe", "RaisePart2/ToMotPhanHaiNe"});
    case RaiseAll:
      return playOneOf({"AllIn/BacNaoDamTheo", "AllIn/BaiNhoThiUpNhanh", "AllIn/CoGioiThiToTatCaLuonDi",
                        "AllIn/CoNgonThiTheoDi", "AllIn/ToTatCaLuonNe"});
    case Fold: return playOneOf({"Fold/UpNhe", "Fold/UpThoiBaiXauQua"});
    case Check: return playOneOf({"Check/BacToDiHaha", "Check/NhuongToDo"});
  }
}

void playAllMoneyVoice() {
  playOneOf({"AllMoney/ChoiToiBenLuonNe", "AllMoney/ChoiToiBenLuonNeCon", "AllMoney/ToHetLuonNeMay"});
}

}  // namespace veska::XTDataHelper
