#include "engine/Log.h"

#include <QDebug>

namespace veska {

void logLine(const QString& text) { qInfo().noquote() << text; }

void logFault(const QString& text) { qCritical().noquote() << text; }

}  // namespace veska
