/*
 * Gives a sender one child object per signal, named after it, so that a later request finds the
 * same relay and the relay is destroyed with its sender.
 */
#include "engine/internal/SignalRelay.h"

#include <QMetaMethod>

#include "engine/Log.h"

namespace veska {

SignalRelay& SignalRelay::of(QObject& sender, const char* signal) {
  if (auto* relay = sender.findChild<SignalRelay*>(signal, Qt::FindDirectChildrenOnly)) return *relay;

  auto* relay = new SignalRelay(&sender);
  relay->setObjectName(signal);
  const QMetaObject& type = *sender.metaObject();
  connect(&sender, type.method(type.indexOfSignal(signal)), relay,
          staticMetaObject.method(staticMetaObject.indexOfSlot("fire()")));
  return *relay;
}

void SignalRelay::fire() { guarded(handler); }

}  // namespace veska
