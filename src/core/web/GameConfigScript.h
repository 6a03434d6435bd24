// The server's configuration: a text with one "key<TAB>value" on each line.
#pragma once

#include <QString>

#include "engine/Callback.h"
#include "engine/OrderedMap.h"

namespace veska {

// A line without a tab is skipped, and the last of a repeated key holds.
OrderedMap<QString, QString> parseGameConfigScript(const QString& script);

// Replaces the game helper's configuration and calls back. A failed transfer does neither.
void fetchGameConfig(Callback<> done);

}  // namespace veska
