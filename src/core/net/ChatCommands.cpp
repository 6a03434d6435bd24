#include "core/net/ChatCommands.h"

#include <algorithm>

namespace veska {
namespace {

// The misspellings are the server's.
constexpr const char* kChatRouted[] = {
    // Clans.
    "getClanInfo", "getClanList", "getMember", "getRequestJoin", "requestJoinClan", "responseRequestJoin",
    "requestLeaveClan", "kickMember", "upgradeDeputy", "downGradeDeputy", "setUpConfig", "contributeClan",
    "requestClanContribute", "requestHelp", "requestClanHep", "getRequestHelp", "helpMember", "rejectHelp",
    "receiveClanHelp",
    // Clan wars.
    "getClanWarInfo", "getClanWarTime", "getClanWarHistory", "sendClanDuel", "responseClanDue", "receiveClanDue",
    "cancelClanDue", "cancelClanDueCauseNotFight", "fightClanDue", "getMatchCompetitor", "getPlayerToPlayboard",
    "setPlayerWin", "startClanWarMatch", "noticeClanWarMatch", "matchPause", "clanWarMatchPause", "endClanWarMatch",
    "noticeUserRejoin",
    // God of Gamblers, and bets on its matches.
    "godOfGamblerInit", "guessGodOfGambler", "guessGodGamblerHistory", "bettingEventMatch", "getBettingMatchHistory",
    // Friends.
    "get_list_friend", "add_friend_request", "add_friend_result", "add_friend_confirm", "add_friend_success",
    "add_friend_ignore", "nfo", "unfriend",
    // Chat and posts.
    "jcr", "getBackUpChat", "getBackUpClanChat", "pn", "gnp",
    // The safe box and the balance.
    "mainDepositBank", "mainWithdrawBank", "withdrawBank", "122"};

}  // namespace

bool isChatRouted(const QString& command) {
  return std::ranges::any_of(kChatRouted, [&](const char* routed) { return command == QLatin1String(routed); });
}

}  // namespace veska
