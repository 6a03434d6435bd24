/*
 * Records requests instead of sending them and answers them when a test says so. send stores each
 * request twice, once for inspection and once with its callback; reply or pump later runs that
 * callback with a scripted answer. install puts these fakes and fixed settings in place of the
 * real platform.
 */
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

#include "engine/Log.h"
#include "engine/platform/Settings.h"

namespace veska {
namespace {

QString pathOf(QString url) { return '/' + url.remove(QRegularExpression("^\\w+://[^/]*/*(api/v1/)?")); }

OrderedMap<QString, QString> fieldsOf(const QByteArray& body) {
  OrderedMap<QString, QString> fields;
  for (const QByteArray& field : body.split('&')) {
    const qsizetype equals = field.indexOf('=');
    // Skips parts without a name or without "=". Only the first "=" separates, so a value may
    // contain more of them, and a repeated name keeps its last value.
    if (equals <= 0) continue;
    fields[QUrl::fromPercentEncoding(field.left(equals))] = QUrl::fromPercentEncoding(field.mid(equals + 1));
  }
  return fields;
}

}  // namespace

void FakeHttp::answer(const QString& path, const QByteArray& body, int status) { answers[path] = {status, body}; }

void FakeHttp::reply(const QString& path, const QByteArray& body, int status) {
  const auto request = std::ranges::find(waiting, path, &Waiting::path);
  ASSERT_TRUE(request != waiting.end()) << "No request is waiting for " << path.toStdString();
  // Copied and taken off the list before it runs, so that a callback which sends or answers the
  // same path again does not meet this request.
  const auto done = request->done;
  waiting.erase(request);
  guarded([&] { done({status, body}); });
}

int FakeHttp::count(const QString& path) const {
  return static_cast<int>(std::ranges::count(requests, path, &SentRequest::path));
}

SentRequest FakeHttp::last(const QString& path) const {
  for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
    if (request->path == path) return *request;
  }
  // Marks the test as failed but lets it go on with an empty request.
  ADD_FAILURE() << "Nothing was sent to " << path.toStdString();
  return {};
}

void FakeHttp::send(HttpRequest request, Callback<const HttpReply&> done) {
  const QByteArray body = request.body.value_or("");
  requests.push_back({request.url, pathOf(request.url), body, fieldsOf(body), request.headers});
  waiting.push_back({requests.back().path, std::move(done)});
}

void FakeHttp::pump() {
  QStringList due;  // fixed first: what the callbacks send is answered by a later pump
  for (const Waiting& request : waiting) {
    // A path is listed once for each waiting request, so two requests for it get two replies.
    if (answers.contains(request.path)) due << request.path;
  }
  for (const QString& path : due) reply(path, answers[path].body, answers[path].status);
}

int FakeHttp::inFlight() const {
  return static_cast<int>(
      std::ranges::count_if(waiting, [this](const Waiting& request) { return answers.contains(request.path); }));
}

// Both structures are assigned whole, so nothing an earlier run changed in them survives. The
// shared objects are members, which is how a restart finds the same preferences and secrets.
void FakePlatform::install() {
  settings() = {
      .webAddress = kWebAddress,
      .clientKey = kClientKey,
      .defaultAvatar = "http://web.test/files/avatar/default.png",
      .probePage = "http://probe.test/probe",
      .resultsFeed = "http://results.test/rss-feed/mien-bac-xsmb.rss",
      .dataFolder = dataFolder.path(),
      .hotline = "19000000",
      .fanPage = "https://social.test/veska",
      .storeAddress = "https://store.test",
  };
  platform() = {
      .http = sharedHttp,
      .preferences = sharedPreferences,
      .secrets = sharedSecrets,
      .links = sharedLinks,
      .dataFolder = dataFolder.path(),
  };
}

QByteArray pngFile(const QColor& colour) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(colour);
  QBuffer file;
  // save opens the buffer for writing by itself.
  image.save(&file, "PNG");
  return file.data();
}

}  // namespace veska
