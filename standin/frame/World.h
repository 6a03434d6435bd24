// Everything that outlasts a run of the stand-in: the accounts and each feature's shared data, in one file.
#pragma once

#include <QStringList>
#include <deque>
#include <map>
#include <vector>

#include "standin/frame/Account.h"

namespace veska::standin {

// 64 random letters and digits that no seed predicts.
QString newSecret();

class World {
 public:
  // Reads the file, or starts afresh with bots drawn from the seed. With no file name nothing is saved.
  World(QString fileName, unsigned seed);

  // Replaces the file atomically, if anything has changed. False when it cannot be written whole, and then the
  // file is left as it was; the log says so when it begins and when a save succeeds again.
  bool save();

  // Accounts are never removed, so a reference to one stays good.
  std::deque<Account> accounts;
  Account& addAccount(const QString& name);
  // One that signs in with this name and password.
  Account& addAccount(const QString& login, const QString& password);
  Account* find(const QString& id);
  Account* findByName(const QString& name);
  Account* findByLogin(const QString& login);
  std::vector<Account*> bots();

  // A feature's own part of the world: an object, empty at first.
  Json& section(const QString& feature) { return sections.try_emplace(feature, Json::object()).first->second; }

  // Tokens last for the run and are never saved: the game server needs them as they are to check a login.
  QString issueToken(const Account& account);
  Account* findByToken(const QString& token);
  QStringList tokensOf(const Account& account) const;

 private:
  bool load();
  void setDamagedFileAside() const;

  QString fileName;
  std::string lastSaved;
  QString saveProblem;  // why the last save failed; empty after one that succeeded
  std::map<QString, Json> sections;
  std::map<QString, QString> accountIdByToken;
};

}  // namespace veska::standin
