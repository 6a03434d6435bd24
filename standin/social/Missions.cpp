/*
 * Lists the missions of the catalogue with the player's progress, and pays for those claimed.
 * Progress is not stored but measured afresh from the account at each call; only the claim leaves
 * a mark in the account's missions section. Listing and claiming share progress() and isClaimed(),
 * so they agree on what is done.
 */
#include "standin/social/Missions.h"

#include "standin/estate/Estates.h"
#include "standin/money/Ledger.h"
#include "standin/social/Friends.h"

namespace veska::standin {
namespace {

// These numbers go to the client as they are: 0, 1 and 2.
enum Status { InProgress, Finished, Collected };
// Counts up from -3, so NoSuchMission is -2 and Unfinished is -1. Inserting a name would shift the
// codes the client receives.
enum Result { AlreadyCollected = -3, NoSuchMission, Unfinished, Paid = 1 };
constexpr auto kVisitedPage = "/about";

const Json& missions() { return catalogue("social/missions.json"); }

// Such a mission is done by claiming it, since the client opens the page first.
bool isVisit(const Json& mission) { return mission.at("measure") == "visit"; }

}  // namespace

Missions::Missions(StandIn& server) : Feature(server) {
  zone.on("150", {this, &Missions::list});
  zone.on("151", {this, &Missions::claim});
  web.page(kVisitedPage, {this, [](WebCall& call) { call.replyText("Cảm ơn bạn đã ghé thăm Veska!"); }});
}

void Missions::list(Command& command) {
  Account& account = command.account();
  ParamArray entries;
  for (const Json& mission : missions()) {
    const bool claimed = isClaimed(account, mission);
    const int require = mission.at("require");
    // A claimed mission shows as full even if the measure has dropped since, as when a friend is
    // lost. Otherwise progress is capped: five friends where three are required gives 3 of 3, and
    // the equality below makes it Finished.
    const int current = claimed ? require : std::min(progress(account, mission), require);
    const int status = claimed ? Collected : current == require ? Finished : InProgress;
    ParamObject entry;
    entry.Put("id", mission.at("id").get<QString>()).Put("name", mission.at("name").get<QString>());
    entry.Put("current", current).Put("require", require).Put("status", status);
    entry.Put("gift", ParamObject().Put("chip", mission.value("chip", 0)).Put("circle", mission.value("circle", 0)));
    entry.Put("type", isVisit(mission) ? 1 : 0)
        .Put("additional_data", isVisit(mission) ? web.address(kVisitedPage) : QString());
    entries.Add(entry);
  }
  command.reply(ParamObject().Put("result", entries));
}

// No balance is pushed: the client adds the reward itself.
void Missions::claim(Command& command) {
  Account& account = command.account();
  const QString id = command.params.GetString("id");
  const auto answer = [&](int result) { command.reply(ParamObject().Put("result", result).Put("id", id)); };
  const auto mission = std::find_if(missions().begin(), missions().end(),
                                    [&](const Json& each) { return each.value("id", QString()) == id; });
  if (mission == missions().end()) return answer(NoSuchMission);
  // Checked before progress, so a mission already paid for answers AlreadyCollected whatever the
  // measure is now.
  if (isClaimed(account, *mission)) return answer(AlreadyCollected);
  // progress() yields 0 for a visit, so without the exemption a visit that requires 1 could never
  // be claimed.
  if (!isVisit(*mission) && progress(account, *mission) < mission->value("require", 0)) return answer(Unfinished);

  account.section("missions")[id.toStdString()] = claimMark(*mission);
  account.chip += mission->value("chip", 0);
  addWheelTurns(account, mission->value("circle", 0));
  answer(Paid);
}

int Missions::progress(Account& account, const Json& mission) {
  const Json& measure = mission.at("measure");
  if (measure == "signIn") return 1;
  // Each filled field counts as 1, so the result runs from 0 to 3.
  if (measure == "details")
    return !account.email.isEmpty() + !account.identityCard.isEmpty() + !account.phone.isEmpty();
  if (measure == "friends") return static_cast<int>(server.feature<Friends>().of(account).size());
  if (measure == "level") return account.level();
  if (measure == "assets") return static_cast<int>(Estate::of(account).assets.size());
  if (measure == "vip") return account.vipLevel();
  return 0;
}

bool Missions::isClaimed(Account& account, const Json& mission) const {
  // The stored mark must equal the one that would be written now. A daily mission claimed
  // yesterday holds yesterday's date, differs from today's and is open again; any other mission
  // holds "claimed" for good.
  return account.section("missions").value(mission.at("id").get<std::string>(), QString()) == claimMark(mission);
}

// A daily mission's mark is the date, so that it lapses overnight.
QString Missions::claimMark(const Json& mission) const {
  return mission.value("daily", false) ? server.clock.dateTime().date().toString(Qt::ISODate) : "claimed";
}

}  // namespace veska::standin
