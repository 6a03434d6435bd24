// The way in to the chat, the notices above every scene and the posts board.
#pragma once

namespace veska {

void registerChat();
// The chat and the level-up notice, which listen to the server whatever is on screen.
void startChat();

}  // namespace veska
