// Carries one signal of a QML item to one C++ handler, so that features need no moc.
#pragma once

#include <QObject>

#include "engine/Callback.h"

namespace veska {

class SignalRelay : public QObject {
  Q_OBJECT

 public:
  // The item's relay for a signal such as "clicked()", made on first use.
  static SignalRelay& of(QObject& sender, const char* signal);

  void setHandler(Callback<> callback) { handler = std::move(callback); }

 private Q_SLOTS:
  void fire();

 private:
  using QObject::QObject;

  Callback<> handler;
};

}  // namespace veska
