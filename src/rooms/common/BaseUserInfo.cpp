/*
 * Reads a seat record, split at '#', into a BaseUserInfo by fixed field positions.
 */
#include "rooms/common/BaseUserInfo.h"

namespace veska {

std::optional<BaseUserInfo> BaseUserInfo::parse(const QString& record) {
  Fields fields(record, '#');
  // The level is parsed as a number and written back as text. Gem is not in this layout and stays
  // 0.
  const BaseUserInfo user{.IdSFS = fields.integer(0),
                          .IdUser = fields.text(1),
                          .Name = fields.text(2),
                          .Chip = fields.money(3),
                          .Avatar = fields.text(4),
                          .Vip_collec = fields.text(5),
                          .Level = QString::number(fields.integer(6)),
                          .Bor_Avatar = fields.text(7),
                          .logoBangUrl = fields.optionalText(9)};
  // Asked after all the reads, so that it covers every field above.
  return fields.valid() ? std::optional(user) : std::nullopt;
}

}  // namespace veska
