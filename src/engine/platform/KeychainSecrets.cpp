/*
 * Reads secrets from the system's keychain into the in-memory map of the base class and writes
 * changes back to it. Construction fetches the keys one after another, each in a nested event loop
 * that ends with the job or with a timer. Later reads come from memory alone, and setText updates
 * memory first and lets the write job finish on its own.
 */
#include "engine/platform/KeychainSecrets.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

#include "engine/Log.h"

namespace veska {
namespace {

constexpr std::chrono::milliseconds kLongestWait{700};

}  // namespace

KeychainSecrets::KeychainSecrets(QString service, const QStringList& keys) : service(std::move(service)) {
  for (const QString& key : keys) fetch(key);
}

// Jobs delete themselves when they finish.
void KeychainSecrets::fetch(const QString& key) {
  auto* job = new QKeychain::ReadPasswordJob(service);
  job->setKey(key);
  // A locked keychain may answer long after the wait; what was set meanwhile is newer.
  QObject::connect(job, &QKeychain::Job::finished, &receiver, [this, job, key] {
    if (job->error() == QKeychain::NoError && !values.contains(key)) values[key] = job->textData();
  });

  // Both the job and the timer quit this loop. A late answer still reaches the handler above,
  // because that connection hangs on the receiver and not on the loop.
  QEventLoop wait;
  QObject::connect(job, &QKeychain::Job::finished, &wait, &QEventLoop::quit);
  QTimer::singleShot(kLongestWait, &wait, &QEventLoop::quit);
  job->start();
  wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void KeychainSecrets::setText(const QString& key, const QString& value) {
  // A value equal to the one in memory starts no write job.
  if (values.contains(key) && values[key] == value) return;
  Secrets::setText(key, value);

  auto* job = new QKeychain::WritePasswordJob(service);
  job->setKey(key);
  job->setTextData(value);
  QObject::connect(job, &QKeychain::Job::finished, &receiver, [job] {
    if (job->error() != QKeychain::NoError) logLine("No keychain took the secret; it lasts for this run only.");
  });
  job->start();
}

}  // namespace veska
