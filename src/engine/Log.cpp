/*
 * Sends log text to Qt's message output as info, warning or critical; the registered test decides
 * which of the last two a handler's exception gets.
 */
#include "engine/Log.h"

#include <QDebug>

namespace veska {

void logLine(const QString& text) { qInfo().noquote() << text; }

void logFault(const QString& text) { qCritical().noquote() << text; }

namespace {
// One slot: a later registration replaces the earlier one.
OutsideTroubleTest outsideTrouble = nullptr;
}  // namespace

void treatAsOutsideTrouble(OutsideTroubleTest test) { outsideTrouble = test; }

void reportHandlerFailure(const std::exception& error) {
  if (outsideTrouble && outsideTrouble(error)) {
    qWarning().noquote() << QString("A handler ignored bad input: ") + error.what();
    return;
  }
  logFault(QString("A handler failed: ") + error.what());
}

}  // namespace veska
