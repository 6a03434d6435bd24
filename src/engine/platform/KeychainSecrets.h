// Secrets that the system's keychain keeps between runs. Where none answers, they last for the run.
#pragma once

#include <QObject>
#include <QStringList>

#include "engine/platform/Secrets.h"

namespace veska {

class KeychainSecrets : public Secrets {
 public:
  // Fetches the keys now, waiting briefly, so that no frame ever has to. Make it before the frame loop starts.
  KeychainSecrets(QString service, const QStringList& keys);

  void setText(const QString& key, const QString& value) override;

 private:
  void fetch(const QString& key);

  QString service;
  QObject receiver;  // ends the connections to jobs that outlast this object
};

}  // namespace veska
