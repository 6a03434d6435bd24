// Everything that the chat knows for one account, apart from its window.
#pragma once

#include <set>

#include "social/chat/FriendList.h"

namespace veska {

enum class ChatTab { World, Friends, Invitations, Clan, Tournament, Utilities };

struct ChatState {
  ChatLog world;
  ChatLog clan;
  FriendList friends;
  // The tabs on which something has arrived since they were last chosen.
  std::set<ChatTab> marked;
};

}  // namespace veska
