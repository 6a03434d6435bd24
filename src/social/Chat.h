// The way in to the chat, the notices above every scene and the posts board.
#pragma once

namespace veska {

void registerChat();

}  // namespace veska
