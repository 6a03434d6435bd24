// Clans: membership, roles, the vault, aid and contributions, and each clan's chat room. A clan is
// never founded or dissolved here: the clans of the catalogue are seeded once, with bots in every role.
#pragma once

#include <memory>

#include "standin/StandIn.h"

namespace veska::standin {

class Clans : public Feature {
 public:
  enum class Role { Owner, Deputy, Member };

  explicit Clans(StandIn& server);

  // The clan's record in the world, or null.
  Json* find(const QString& clanId);
  Room* roomOf(const QString& clanId);
  // Makes the account a member, in the given role; for tests and for admissions.
  void enrol(Account& account, const QString& clanId, Role role = Role::Member);
  Role roleOf(const Account& account) const;
  // The ids of the seeded clans, in catalogue order.
  QStringList ids() const;
  Money vault(const QString& clanId);
  // Whether no player holds the clan's owner or deputy seats.
  bool ledByBots(const Json& clan) const;

  // What every clan command addresses: the asker's clan. Null with a refusal already sent.
  struct Asked {
    Json& clan;
    Room& room;
  };

 private:
  void seed();
  void openRooms();
  void placeInRoom(Player& player);
  void leaveClan(Account& account);
  Role roleForNewcomer(const Json& clan) const;
  std::vector<Account*> membersOf(const QString& clanId);
  ParamObject describeMember(const Account& member);
  ParamObject leaders(const Json& clan) const;
  ParamObject summary(const Json& clan);
  void log(Json& clan, const char* kind, Json entry);

  std::optional<Asked> clanOf(Command& command, bool leadersOnly = false);
  void info(Command& command);
  void list(Command& command);
  void join(Command& command);
  void leave(Command& command);
  void members(Command& command);
  void aidRequests(Command& command);
  void applicants(Command& command);
  void answerApplicant(Command& command);
  Account* memberInRole(Command& command, const Json& clan, Role role);
  void promote(Command& command);
  void demote(Command& command);
  void kick(Command& command);
  // The vault's commands, in ClanVault.cpp.
  void askForAid(Command& command);
  void grantAid(Command& command);
  void refuseAid(Command& command);
  void configure(Command& command);
  void contribute(Command& command);
  void readLog(Command& command, const char* kind, const char* array);

  Json& clans;
  std::map<QString, std::unique_ptr<Room>> rooms;
};

}  // namespace veska::standin
