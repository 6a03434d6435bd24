/*
 * Holds the accounts, a JSON section for each feature and the sign-in tokens, and keeps the first
 * two in a file. The constructor loads that file, or fills a new world with bots when there is
 * none or it cannot be used. save writes the whole world again, but only if its text has changed.
 * Accounts live in a deque, so adding one at the end leaves references to the others valid.
 */
#include "standin/frame/World.h"

#include <QFile>
#include <QRandomGenerator>

#include "engine/Log.h"
#include "engine/platform/Files.h"
#include "standin/frame/Bots.h"

namespace veska::standin {
namespace {

constexpr int kFirstAccountId = 100'001;
constexpr int kSecretLength = 64;

// Ignores case. An empty value finds nobody, since an account made from a name alone has an empty
// login and would match it.
Account* findBy(std::deque<Account>& accounts, QString Account::* field, const QString& value) {
  const auto found = std::ranges::find_if(
      accounts, [&](const Account& account) { return (account.*field).compare(value, Qt::CaseInsensitive) == 0; });
  return value.isEmpty() || found == accounts.end() ? nullptr : &*found;
}

}  // namespace

// Each number from 0 to 35 is one digit in base 36, 0 to 9 or a to z, so the length comes out at
// exactly 64.
QString newSecret() {
  QString secret;
  while (secret.size() < kSecretLength) secret += QString::number(QRandomGenerator::system()->bounded(36), 36);
  return secret;
}

World::World(QString fileName, unsigned seed) : fileName(std::move(fileName)) {
  if (!load()) addBots(*this, seed);
}

bool World::load() {
  QFile file(fileName);
  if (!file.exists()) return false;
  try {
    // A file that cannot be opened is parsed as empty text. That throws a Json::exception, so it
    // ends in the same branch as broken JSON.
    const Json saved = Json::parse(file.open(QFile::ReadOnly) ? file.readAll().toStdString() : "");
    for (const Json& account : saved.at("accounts")) accounts.push_back(Account::fromJson(account));
    for (const auto& [feature, section] : saved.at("sections").items())
      sections[QString::fromStdString(feature)] = section;
    // A file without bots counts as damaged too and falls through.
    if (!bots().empty()) return true;
  } catch (const Json::exception&) {  // NOLINT(bugprone-empty-catch): the code below handles both cases
    // Falls through: a file that cannot be read is treated like one that holds no world.
  }
  // Parsing may have failed halfway. What was read by then must go, because addAccount counts its
  // ids from the size of the list.
  accounts.clear();
  sections.clear();
  setDamagedFileAside();
  return false;
}

void World::setDamagedFileAside() const {
  const auto aside = veska::setDamagedFileAside(fileName);
  // Stops the start, because a new world would otherwise be saved over the old file.
  if (!aside) throw std::runtime_error("Cannot read or move " + fileName.toStdString());
  logLine("The saved world is damaged and starts afresh. The old file is now " + *aside);
}

bool World::save() {
  // Without a file name the world lives in memory alone, and that counts as success.
  if (fileName.isEmpty()) return true;
  Json saved = {{"accounts", Json::array()}, {"sections", Json::object()}};
  for (const Account& account : accounts) saved["accounts"].push_back(account.toJson());
  for (const auto& [feature, section] : sections) saved["sections"][feature.toStdString()] = section;
  std::string text = saved.dump(1, '\t', false, Json::error_handler_t::replace);
  // lastSaved changes only after a successful write, so a failed one is tried again at the next
  // call even if nothing has changed since.
  if (text == lastSaved) return true;

  const Written written = replaceFile(fileName, QByteArray::fromStdString(text));
  if (!written) {
    // Said once, not at every try: the file keeps the last world that was saved whole.
    if (saveProblem.isEmpty()) {
      logLine(
          QString("The world cannot be saved to %1: %2. It is kept in memory and saved as soon as the disk takes it.")
              .arg(fileName, written.problem));
    }
    saveProblem = written.problem;
    return false;
  }
  // Clears the problem and logs the recovery once, if there was a failure before.
  if (!std::exchange(saveProblem, {}).isEmpty()) logLine("The world is saved again to " + fileName);
  lastSaved = std::move(text);
  return true;
}

Account& World::addAccount(const QString& name) {
  // The size is read before the account is added, so the first id is 100001 and the second 100002.
  // Removing single accounts would make ids repeat.
  return accounts.emplace_back(Account{.id = QString::number(kFirstAccountId + accounts.size()), .name = name});
}

Account& World::addAccount(const QString& login, const QString& password) {
  Account& account = addAccount(login);
  account.login = login;
  account.setPassword(password);
  return account;
}

Account* World::find(const QString& id) { return findBy(accounts, &Account::id, id); }
Account* World::findByName(const QString& name) { return findBy(accounts, &Account::name, name); }
Account* World::findByLogin(const QString& login) { return findBy(accounts, &Account::login, login); }

std::vector<Account*> World::bots() {
  std::vector<Account*> bots;
  for (Account& account : accounts)
    if (account.bot) bots.push_back(&account);
  return bots;
}

// Adds a token and keeps the earlier ones, so an account can have several at once. save does not
// write them, so they end with the process.
QString World::issueToken(const Account& account) {
  return accountIdByToken.emplace(newSecret(), account.id).first->first;
}

// The token maps to an id rather than a pointer, and the account is looked up anew each time.
Account* World::findByToken(const QString& token) {
  const auto found = accountIdByToken.find(token);
  return found == accountIdByToken.end() ? nullptr : find(found->second);
}

QStringList World::tokensOf(const Account& account) const {
  QStringList tokens;
  for (const auto& [token, id] : accountIdByToken)
    if (id == account.id) tokens << token;
  return tokens;
}

}  // namespace veska::standin
