// Decides which replies bypass the current game screen.
#pragma once

#include <QString>

namespace veska {

// True for the commands whose replies go to Tag::ChatController and nowhere else.
bool isChatRouted(const QString& command);

}  // namespace veska
