// One request to the web service, and the reply that its handler gives.
#pragma once

#include <QByteArray>
#include <QImage>
#include <map>
#include <optional>

#include "standin/frame/Account.h"

namespace veska::standin {

using Form = std::map<QString, QString>;

struct WebCall {
  QString path;  // without "/api/v1", and with every run of slashes made one
  Form form;
  Account* caller = nullptr;  // whose token came with it

  // The caller. A route that asks for a token is reached only with one.
  Account& account() const { return *caller; }
  // A field of the form: empty or zero when it is missing.
  QString text(const QString& field) const { return form.contains(field) ? form.at(field) : QString(); }
  std::int64_t number(const QString& field) const { return parseLong(text(field)).value_or(0); }
  // The last part of the path, without its extension.
  QString fileStem() const { return path.section('/', -1).section('.', 0, 0); }

  void reply(Json value) { json = std::move(value); }
  // The usual failure: "status" 0 with the text to show.
  void refuse(const QString& message) { reply({{"status", 0}, {"msg", message}}); }
  void replyText(const QString& text) { replyBytes(text.toUtf8(), "text/plain; charset=utf-8"); }
  void replyPicture(const QImage& picture);
  void replyBytes(QByteArray bytes, QByteArray type) {
    body = std::move(bytes);
    contentType = std::move(type);
  }
  bool answered() const { return json || !contentType.isEmpty(); }

  int status = 200;
  std::optional<Json> json;
  QByteArray body;
  QByteArray contentType;
};

}  // namespace veska::standin
