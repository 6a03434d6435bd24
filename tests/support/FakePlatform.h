// A platform without network, files or keychain, for tests to script and inspect.
#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <list>
#include <map>
#include <vector>

#include "engine/platform/Platform.h"

namespace veska {

// A request as the server would see it.
struct SentRequest {
  QString url;
  QString path;  // after the API root ("/users/login"), or else after the host with one leading slash
  QByteArray body;
  OrderedMap<QString, QString> fields;  // the decoded form, in order
  OrderedMap<QString, QString> headers;

  QString field(const QString& name) const { return fields.value(name); }
};

// A request waits until the test answers its path.
class FakeHttp : public Http {
 public:
  // Every request for the path, waiting or yet to come, gets this answer at the next pump.
  void answer(const QString& path, const QByteArray& body, int status = 200);
  // Answers the oldest waiting request for the path, now. The test fails if there is none.
  void reply(const QString& path, const QByteArray& body, int status = 200);
  // The same for a transfer that breaks off.
  void fail(const QString& path) { reply(path, "", 0); }

  int count(const QString& path) const;
  // The newest request for the path. The test fails if there is none.
  SentRequest last(const QString& path) const;

  void send(HttpRequest request, Callback<const HttpReply&> done) override;
  void pump() override;
  // Only requests that have an answer, so that waiting for quiet ends although some are left hanging.
  int inFlight() const override;

  std::vector<SentRequest> requests;  // all that were sent, oldest first

 private:
  struct Waiting {
    QString path;
    Callback<const HttpReply&> done;
  };

  std::list<Waiting> waiting;
  std::map<QString, HttpReply> answers;
};

class FakeLinks : public Links {
 public:
  QStringList opened;

 private:
  bool launch(const QString& url) override {
    opened << url;
    return true;
  }
};

// While it exists, platform() is fake and settings() hold the values below. It ends the run when it goes.
class FakePlatform {
 public:
  static constexpr auto kWebAddress = "http://web.test/";
  static constexpr auto kClientKey = "TestKey0TestKey1TestKey2TestKey3TestKey4TestKey5TestKey6TestKey7";

  FakePlatform() { install(); }
  ~FakePlatform() { endRun(); }

  // Call it again after endRun() for a restart: preferences, secrets and the data folder carry over.
  void install();

 private:
  QTemporaryDir dataFolder;
  std::shared_ptr<FakeHttp> sharedHttp = std::make_shared<FakeHttp>();
  std::shared_ptr<FakeLinks> sharedLinks = std::make_shared<FakeLinks>();
  std::shared_ptr<Preferences> sharedPreferences = std::make_shared<Preferences>();
  std::shared_ptr<Secrets> sharedSecrets = std::make_shared<Secrets>();

 public:
  FakeHttp& http = *sharedHttp;
  FakeLinks& links = *sharedLinks;
  Preferences& preferences = *sharedPreferences;
  Secrets& secrets = *sharedSecrets;
};

// A PNG file of one colour, to answer a picture download with.
QByteArray pngFile(const QColor& colour = Qt::red);

}  // namespace veska
