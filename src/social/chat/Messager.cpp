/*
 * Builds the text, colour and sender of each kind of chat line. Only spoken lines carry a user id
 * and name, which a tap needs; whispers and clan events leave them empty.
 */
#include "social/chat/Messager.h"

#include "core/state/DataHelper.h"
#include "core/text/Ulti.h"

namespace veska {
namespace {

constexpr QColor kYellow(255, 235, 4);
constexpr QColor kModeratorGreen(0, 255, 0);

std::optional<QColor> boughtColour(const QString& userId) {
  for (const auto& [name, entry] : dataHelper().UserColorChat) {
    // In an entry "c;42" the second section is the account and the first its colour. An empty id
    // is refused because it would match an entry with no second section.
    if (!userId.isEmpty() && entry.section(';', 1, 1) == userId) return Ulti::parseRgb(entry.section(';', 0, 0));
  }
  return {};
}

std::optional<QColor> speakerColour(const QString& userId, const QString& name, int vip) {
  // A bought colour outranks the moderator's, which outranks the VIP one. A bought colour that
  // cannot be parsed falls through to the next.
  if (const auto bought = boughtColour(userId)) return bought;
  if (isModerator(name)) return kModeratorGreen;
  return vip > 0 ? Ulti::parseRgb(dataHelper().DicVipData.value(vip).ColorChat) : std::nullopt;
}

}  // namespace

bool isModerator(const QString& name) { return dataHelper().DanhSachMod.contains(name); }

Messager Messager::spoken(const QString& userId, const QString& name, int vip, const QString& message) {
  // VIP 3 gives "abc[VIP3] : hi", and VIP 0 gives "abc : hi".
  const QString rank = vip != 0 ? QString("[VIP%1]").arg(vip) : QString();
  return {name + rank + " : " + message, speakerColour(userId, name, vip), userId, name};
}

Messager Messager::whispered(const QString& name, const QString& message, bool own) {
  return {name + " : " + message, own ? std::optional(kYellow) : std::nullopt, {}, {}};
}

Messager Messager::clanEvent(const QString& text) { return {text, kYellow, {}, {}}; }

}  // namespace veska
