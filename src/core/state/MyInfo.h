// The signed-in player: identity, money, level, looks, clan, and the features open to them.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/state/Inbox.h"
#include "core/state/Tournament.h"
#include "engine/Callback.h"
#include "engine/Clock.h"
#include "engine/JSONNode.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/platform/Settings.h"

namespace veska {

// A new sign-in overwrites what its reply carries; every other field keeps its value for the run.
struct MyInfo : Owner {
  // At or below this many chips the player is offered a video for more.
  static constexpr Money kLowChips = 499'999;
  static constexpr int GEM_PIRATE = 1;      // gems for one spin of the estate-attack wheel
  static constexpr int VIP_CHAT_ALLOW = 3;  // lowest VIP level that may type in room chat

  // Identity
  QString ID;
  QString TOKEN;   // never logged
  int SFS_ID = 0;  // the player's number on the game server
  QString NAME;
  QString FULLNAME;
  QString PHONE;
  QString EMAIL;
  QString CMND;     // identity-card number
  int GENDER = -1;  // of the profile: 0 male, 1 female
  QString REF_ID;   // who referred the player
  QString MY_REF_ID;

  // Money and counters
  Money CHIP() const { return chip; }
  void setCHIP(Money value);
  // Told the new balance while CHIP() still gives the old one; the low-chip prompt hangs here.
  Callback<Money> beforeChipChange;
  Money CHIPBANK = 0;  // in the safe box
  Money GEM = 0;
  Money GOLD = 0;
  Money DOANHTHU = 0;  // estate revenue
  int VIPPOINT = 0;
  int BAR_POINT = 0;  // of the fruit machine
  Money CHIP_EVENT = 0;
  Money POINT_EVENT = 0;
  int KHIEN_PIRATE = 0;    // shields against estate attacks
  int XAM_BOI_TOAN = 0;    // fortune sticks
  QString FV_POINT = "0";  // skin points
  int SPEC_WHEEL = 0;      // turns of the special wheel
  Money SPEC_WHEEL_CHIP_REQUIRED = 0;
  int LUCKY_SPEC_WHEEL = 0;  // percent

  // Level and VIP
  int CUR_LEVEL = 0;
  int CUR_EXP = 0;
  int MIN_EXP = 0;
  int MAX_EXP = 0;
  int MY_ID_VIP = 0;
  QString MY_VIP = "VIP 0";
  QString MY_NEXT_VIP = "VIP 1";
  std::int64_t MY_VIP_COLLECT = 0;
  // Brings both labels up to date with MY_ID_VIP and returns MY_VIP.
  QString GetVipName();

  // Looks
  QString AvatarName = settings().defaultAvatar;  // a name or a full address
  Sprite sprAvatar;
  // Downloads the picture into sprAvatar, which a failure or a change of account leaves as it is.
  void UpdateAvatarThread(const QString& url);
  bool AVATAR_FACEBOOK_LOAD = false;
  int MY_BOR_AVATAR = -1;    // the chosen border; -1 for none
  QString BorderAvatarName;  // the same as text
  Sprite sprBorAvatar;
  std::vector<int> MY_BORDERS_AVATAR;
  QString MY_ID_SKIN = "-1";  // "-1" until known; empty for the default figure

  // Marriage
  int ID_GioiTinh = 0;    // gender: 1 man, 2 woman
  QString TEN_NGUOITINH;  // the partner's name
  QString ID_QUANHE;      // the marriage's id

  // Clan ("bang") and chat
  QString CLAN_ID;  // as the clan screen last read it
  QString ID_BANG;  // as the web service last named it
  QString ID_BANG_MASTER;
  std::optional<int> ChatRoom;  // ids of the game server's rooms, once joined
  std::optional<int> BangChatRoom;
  QString BangChatRoomName;
  // For log-out, so that the next account inherits no room.
  void forgetChatRooms();

  // Features; 1 means on
  int CHAT_STATUS = 0;
  int CLAN_STATUS = 0;
  int CLAN_WAR_STATUS = 0;
  int SHOP_PHONGTHUY_STATUS = 0;  // the shop of protective items
  int CHANGE_TLMN = 0;            // while 0, the Tiến lên tile leads to the counting variant
  int POST_NEWS_STATUS = 0;
  int OPEN_REF_MODULE = 0;
  int BUNDLE_VERSION = 0;
  int FIRST_PAYMENT = 0;  // 0 until the player has bought something
  QString PAYMENT_RANDOM;
  JSONNode PROMOTION_IN_APP;  // "value" and "end_date"
  bool IS_APK_PURE = false;   // a build for a store without purchases
  bool PC_VERSION = settings().desktopEdition;
  bool SHOW_SHOP_FROM_SERVICE = settings().shopFromService;
  QString gameId = settings().videoGameId;

  std::vector<Inbox> INBOXES;
  int UNREAD_INBOX = 0;

  TournamentStatus tournamentStatus = TournamentStatus::None;
  TournamentType tournamentType = TournamentType::MoneyWin;
  std::vector<Money> tournamentBettingArr;
  // The time left until the tournament opens and closes. Setting the second fixes both for the run.
  bool isInitTournament = false;
  Seconds tournamentCountDownToActive() const { return tournamentOpensAt - Clock::realNow(); }
  Seconds tournamenToClose() const { return tournamentClosesAt - Clock::realNow(); }
  void setTournamentCountDownToActive(Seconds left);
  void setTournamenToClose(Seconds left);

 private:
  Money chip = 0;
  Seconds tournamentOpensAt = 0;
  Seconds tournamentClosesAt = 0;
};

inline MyInfo& myInfo() { return perRun<MyInfo>(); }

}  // namespace veska
