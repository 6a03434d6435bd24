// One seated player, as a room's seat record describes them.
#pragma once

#include <QString>
#include <optional>

#include "engine/Text.h"

namespace veska {

struct BaseUserInfo {
  int IdSFS = -1;  // on the game server
  QString IdUser;  // at the web service
  QString Name;
  Money Chip = 0;
  Money Gem = 0;
  QString Avatar;
  QString Vip_collec;   // VIP points
  QString Level = "0";  // as the record writes it, which a room may check is a number
  QString Bor_Avatar = "-1";
  QString logoBangUrl;  // the clan's logo; empty for none

  // The layout that most rooms use: both ids, name, chips, avatar, VIP points, level, border, a
  // spare field, the logo. Nothing for a free seat or a malformed record.
  static std::optional<BaseUserInfo> parse(const QString& record);
};

}  // namespace veska
