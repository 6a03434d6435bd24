// The records of the clan ("bang hội") commands, the roles in a clan, and the checks that the clan
// screens make before they send. The server enforces every right; these only spare useless requests.
#pragma once

#include "core/net/GamePacket.h"
#include "engine/Text.h"

namespace veska {

// A role is never stored: each view reads it from the reply it handled last.
enum class ClanRole { Owner, Deputy, Member };

// Who leads the clan, as one reply says. An absent deputy key leaves the slot empty.
struct ClanLeaders {
  QString owner;
  QString deputy;
  QString deputy2;

  static ClanLeaders from(const ParamObject& source);
  ClanRole roleOf(const QString& userId) const;
  bool leads(const QString& userId) const { return roleOf(userId) != ClanRole::Member; }
};

QString roleName(ClanRole role);

// The object "info" of "getClanInfo".
struct ClanInfo {
  QString id, name, ownerName, deputyName, deputyName2, symbolUrl, trophyUrl, rule, notice;
  ClanLeaders leaders;
  Money chip = 0, gem = 0, minHelp = 0, maxHelp = 0, maxDeputyHelp = 0;
  int totalMember = 0, maxMember = 0, isPublic = 0, minVip = 0, tax = 0, isVipClan = 0, isDeputyHelp = 0;

  static ClanInfo parse(const ParamObject& info);
};

// One clan of "getClanList".
struct ClanListEntry {
  QString id, name, ownerName, symbolUrl, trophyUrl;
  Money chip = 0;
  int totalMember = 0, maxMember = 0, isPublic = 0;

  static ClanListEntry parse(const ParamObject& entry);
  QString members() const { return QString("%1/%2").arg(totalMember).arg(maxMember); }
};

// A member of "getMember", or one who asks for aid in "getRequestHelp".
struct ClanMemberEntry {
  QString userId, username;
  int vip = 0;
  Money contribute = 0;

  static ClanMemberEntry parse(const ParamObject& entry);
};

// One day's line of the aid ("cứu trợ") or contribution ("đóng góp") log.
struct ClanLogEntry {
  QString giver, receiver, date;
  Money chip = 0;
};

// A challenge between two clans, and once fought, a line of the war's history.
struct ClanDuel {
  enum Status { Sent = 0, Accepted = 1, Running = 2, Finished = 3, Paused = 5, NotFought = -2 };

  QString id, clanDuelId, clanDuelName, clanReceiveId, clanReceiveName;
  QString duelMember, duelMemberName, fightMember, fightMemberName, createdDate, clanWin;
  int status = 0, gameId = 0;
  Money bettingMoney = 0;

  static ClanDuel parse(const ParamObject& duel);
};

// What every clan screen reads of the player's clan. Written from each clan information reply, and
// from the replies that change one of the values.
struct ClanValues {
  int is_public = 0, min_vip = 0, tax = 0, is_vip_clan = 0, is_deputyhelp = 0;
  Money chip = 0, gem = 0, min_help = 0, max_help = 0, max_deputyhelp = 0;
  QString clan_rule, clan_notice;

  void take(const ClanInfo& info);
  // The request that saves the settings, with the rule and the notice.
  GamePacket setUpConfig() const;
};
ClanValues& clanValues();

// The checks before sending. Each gives the alert's text, or nothing when the request may go.
namespace ClanChecks {

inline constexpr Money kLeastContribution = 1'000'000;
inline constexpr Money kLeastBalanceKept = 10'000'000;
inline constexpr Money kLeastDeputyCap = 1'000'000;
inline constexpr Money kLeastStake = 1'000'000'000;

std::optional<QString> contribution(Money amount, Money balance);
// The amount typed is parsed into `amount`. An empty text refuses without a word: what was typed is no
// whole number.
std::optional<QString> help(const QString& typed, Money least, Money most, Money& amount);
std::optional<QString> deputyCap(bool deputiesHelp, Money cap, Money vault);
std::optional<QString> stake(Money stake, Money least = kLeastStake);

// A whole number of chips, or nothing for any other text.
std::optional<Money> amountOf(const QString& typed);

}  // namespace ClanChecks

}  // namespace veska
