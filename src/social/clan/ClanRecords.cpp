/*
 * Turns the server's objects into plain records and holds the rules that the clan screens share.
 * The parse functions read fields by key; ClanValues::take copies what concerns the player's clan
 * into the shared values, and setUpConfig writes the savable part back into a packet. Roles are
 * worked out from the leaders' IDs at each question. The functions of ClanChecks judge amounts
 * before a request is sent.
 */
#include "social/clan/ClanRecords.h"

#include "core/net/CommandKey.h"
#include "core/text/Utilities.h"
#include "engine/PerRun.h"

namespace veska {

ClanLeaders ClanLeaders::from(const ParamObject& source) {
  return {source.GetString("owner"), source.GetString("deputy"), source.GetString("deputy2")};
}

// The empty ID is caught first, since a vacant deputy slot is empty too and would match it. The
// owner is tested before the deputies, so an ID in both places counts as the owner.
ClanRole ClanLeaders::roleOf(const QString& userId) const {
  if (userId.isEmpty()) return ClanRole::Member;
  if (userId == owner) return ClanRole::Owner;
  if (userId == deputy || userId == deputy2) return ClanRole::Deputy;
  return ClanRole::Member;
}

QString roleName(ClanRole role) {
  switch (role) {
    case ClanRole::Owner: return "Bang Chủ";
    case ClanRole::Deputy: return "Bang Phó";
    // Leaving the switch here lets the last return serve members and any value outside the enum,
    // while the lack of a default lets a compiler warn about a role added without a case.
    case ClanRole::Member: break;
  }
  return "Thành Viên";
}

ClanInfo ClanInfo::parse(const ParamObject& info) {
  ClanInfo clan;
  clan.id = info.GetString("id");
  clan.name = info.GetString("name");
  clan.leaders = ClanLeaders::from(info);
  clan.ownerName = info.GetString("owner_name");
  // The name is read only if the key of the deputy's ID is present, so a vacant slot has no name
  // whatever deputy_name holds.
  if (info.ContainKey("deputy")) clan.deputyName = info.GetString("deputy_name");
  if (info.ContainKey("deputy2")) clan.deputyName2 = info.GetString("deputy_name2");
  clan.chip = info.GetLong("chip");
  clan.gem = info.GetLong("gem");
  clan.totalMember = info.GetInt("total_member");
  clan.maxMember = info.GetInt("max_member");
  clan.isPublic = info.GetInt("is_public");
  clan.minVip = info.GetInt("min_vip");
  clan.tax = info.GetInt("tax");
  clan.minHelp = info.GetLong("min_help");
  clan.maxHelp = info.GetLong("max_help");
  clan.isVipClan = info.GetInt("is_vip_clan");
  clan.isDeputyHelp = info.GetInt("is_deputyhelp");
  clan.maxDeputyHelp = info.GetLong("max_deputyhelp");
  clan.rule = info.GetString("rule");
  clan.notice = info.GetString("notice");
  clan.symbolUrl = info.GetString("symbol_url");
  clan.trophyUrl = info.GetString("trophy_url");
  return clan;
}

ClanListEntry ClanListEntry::parse(const ParamObject& entry) {
  // Designated initialisers must follow the order of the fields in the header; reordering them
  // there stops this from compiling.
  return {.id = entry.GetString("id"),
          .name = entry.GetString("name"),
          .ownerName = entry.GetString("owner_name"),
          .symbolUrl = entry.GetString("symbol_url"),
          .trophyUrl = entry.GetString("trophy_url"),
          .chip = entry.GetLong("chip"),
          .totalMember = entry.GetInt("total_member"),
          .maxMember = entry.GetInt("max_member"),
          .isPublic = entry.GetInt("is_public")};
}

ClanMemberEntry ClanMemberEntry::parse(const ParamObject& entry) {
  return {.userId = entry.GetString("user_id"),
          .username = entry.GetString("username"),
          .vip = entry.GetInt("vip"),
          .contribute = entry.GetLong("contribute")};
}

// The status stays a plain int, so a code outside ClanDuel::Status survives the parse unchanged.
ClanDuel ClanDuel::parse(const ParamObject& duel) {
  return {.id = duel.GetString("id"),
          .clanDuelId = duel.GetString("clan_duel_id"),
          .clanDuelName = duel.GetString("clan_duel_name"),
          .clanReceiveId = duel.GetString("clan_receive_duel_id"),
          .clanReceiveName = duel.GetString("clan_receive_duel_name"),
          .duelMember = duel.GetString("duel_member"),
          .duelMemberName = duel.GetString("duel_member_name"),
          .fightMember = duel.GetString("fight_member"),
          .fightMemberName = duel.GetString("fight_member_name"),
          .createdDate = duel.GetString("created_date"),
          .clanWin = duel.GetString("clan_win"),
          .status = duel.GetInt("status"),
          .gameId = duel.GetInt("gameid"),
          .bettingMoney = duel.GetLong("betting_money")};
}

// Overwrites every field, so a value changed locally since the last information reply gives way to
// the server's.
void ClanValues::take(const ClanInfo& info) {
  chip = info.chip;
  is_public = info.isPublic;
  min_vip = info.minVip;
  tax = info.tax;
  gem = info.gem;
  min_help = info.minHelp;
  max_help = info.maxHelp;
  is_vip_clan = info.isVipClan;
  is_deputyhelp = info.isDeputyHelp;
  max_deputyhelp = info.maxDeputyHelp;
  clan_rule = info.rule;
  clan_notice = info.notice;
}

// All six settings go out each time. A caller that changes one must start from a copy of
// clanValues(), or the rest are sent as zeros and empty texts.
GamePacket ClanValues::setUpConfig() const {
  return GamePacket(CommandKey::SET_UP_CLAN)
      .Put("is_public", is_public)
      .Put("min_vip", min_vip)
      .Put("is_deputyhelp", is_deputyhelp)
      .Put("max_deputyhelp", max_deputyhelp)
      .Put("clan_rule", clan_rule)
      .Put("clan_notice", clan_notice);
}

// Returns a reference to the shared values: writing through it changes what the other screens read
// next.
ClanValues& clanValues() { return perRun<ClanValues>(); }

namespace ClanChecks {

std::optional<QString> contribution(Money amount, Money balance) {
  if (amount < kLeastContribution) return "Số Tiền Quyên Góp Tối Thiểu Là 1M";
  // With a balance of 15,000,000, giving 5,000,000 leaves exactly the minimum and passes;
  // 5,000,001 is refused.
  if (balance - amount < kLeastBalanceKept) return "Số Tiền Còn Lại Trong Tài Khoản Tối Thiểu Phải Là 10M";
  return {};
}

std::optional<Money> amountOf(const QString& typed) {
  bool whole = false;
  // The flag turns false for an empty text, for separators as in 1.000.000 and for a number beyond
  // 64 bits. A negative number parses, as the range is left to the callers.
  const Money amount = typed.trimmed().toLongLong(&whole);
  if (!whole) return {};
  return amount;
}

// Writes the amount only when the request may go, so a refusal leaves the caller's value as it
// was.
std::optional<QString> help(const QString& typed, Money least, Money most, Money& amount) {
  if (typed.isEmpty() || typed == "0") return "Bạn Phải Nhập Số Tiền Muốn Cứu Trợ!";
  const auto parsed = amountOf(typed);
  // This is an optional that holds an empty text, the silent refusal. Returning {} instead would
  // mean that the request may go.
  if (!parsed) return QString();
  // Both bounds are allowed themselves: with 5 and 10 as limits, 5 and 10 pass while 4 and 11 are
  // refused.
  if (*parsed < least) return "Số Tiền Muốn Cứu Trợ Phải Lớn Hơn " + QString::number(least);
  if (*parsed > most) return "Số Tiền Muốn Cứu Trợ Phải Nhỏ Hơn " + QString::number(most);
  amount = *parsed;
  return {};
}

std::optional<QString> deputyCap(bool deputiesHelp, Money cap, Money vault) {
  // With deputies' help switched off the cap is not judged, so a clan whose vault is below the
  // least cap can still save its other settings.
  if (!deputiesHelp) return {};
  if (cap < kLeastDeputyCap) return "Chip Cứu Trợ Tối Thiểu Là 1.000.000 Chip";
  if (cap > vault) return "Chip Cứu Trợ Không Được Nhiều Hơn Bang Khố";
  return {};
}

std::optional<QString> stake(Money stake, Money least) {
  if (stake >= least) return {};
  return "Chip Khiêu Chiến Tối Thiểu Là " + Utilities::GetStringMoneyByLongBigSmall(least);
}

}  // namespace ClanChecks
}  // namespace veska
