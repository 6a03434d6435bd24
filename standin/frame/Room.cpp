/*
 * Keeps membership in two places that must agree, the room's members and each player's joined
 * list, and tells the members who comes and goes. Messages to the whole room pass through
 * sendToAll. The order of sending and editing the lists decides who hears what, so the steps in
 * join and leave cannot be swapped freely.
 */
#include "standin/frame/Room.h"

namespace veska::standin {
namespace {

constexpr std::int16_t kCapacity = 1000;

}  // namespace

using protocol::MessageId;
namespace key = protocol::key;

Room::~Room() { forgetPlayers(); }

// Takes the room out of each player's joined list, which would otherwise point at a destroyed room
// after the destructor. Neither UserLeft nor onLeft follows from here.
void Room::forgetPlayers() {
  for (Player* player : std::exchange(members, {})) std::erase(player->joined, this);
}

// An empty room has no humans either: all_of is true for an empty list.
bool Room::hasHumans() const { return !std::ranges::all_of(members, &Player::isBot); }

void Room::join(Player& player) {
  // Must come before leavePlace, or joining the same lobby again would first leave it.
  if (has(player)) return;
  if (kind != Kind::Chat) player.leavePlace();
  // Sent before the player is added, so that newcomers do not hear of their own arrival. The
  // description below is made afterwards, so its user list includes them.
  sendToAll({MessageId::UserEntered, ParamObject().Put(key::kRoom, id).Put(key::kUser, player.toUser().encode())});
  members.push_back(&player);
  player.joined.push_back(this);

  const protocol::Room room = describe();
  player.send(
      {MessageId::RoomJoined, ParamObject().Put(key::kRoom, room.encode()).Put(key::kUserList, room.encodeUsers())});
}

void Room::leave(Player& player) {
  if (!has(player)) return;
  // Sent while the player is still a member, so the one who leaves gets it too. onLeft comes last
  // and finds both lists already updated.
  sendToAll({MessageId::UserLeft, ParamObject().Put(key::kRoom, id).Put(key::kUser, player.id)});
  std::erase(members, &player);
  std::erase(player.joined, this);
  onLeft(player);
}

CommandHandler Room::handlerOf(const QString& command) const {
  return handlers.contains(command) ? handlers.at(command) : CommandHandler();
}

void Room::send(const Player& player, const QString& command, const ParamObject& params) const {
  player.send(protocol::extensionResponse(command, params, id));
}

void Room::broadcast(const QString& command, const ParamObject& params, const Player* except) const {
  sendToAll(protocol::extensionResponse(command, params, id), except);
}

void Room::say(Player& speaker, const QString& text, const ParamObject& params) const {
  ParamObject body;
  body.Put(key::kTextKind, static_cast<std::uint8_t>(protocol::TextKind::Public)).Put(key::kText, text);
  body.Put(key::kParams, params).Put(key::kRoom, id).Put(key::kUser, speaker.id);
  // Someone outside the room can speak in it. The members had no UserEntered for such a speaker,
  // so the message carries the whole user beside the id.
  if (!has(speaker)) body.Put(key::kSender, speaker.toUser().encode());
  sendToAll({MessageId::TextMessage, body});
  onMessage(speaker, text, params);
}

void Room::sendToAll(const protocol::Message& message, const Player* except) const {
  for (const Player* player : members)
    if (player != except) player->send(message);
}

protocol::Room Room::describe() const {
  protocol::Room room{.id = id,
                      .name = name,
                      .group = group,
                      .isGame = kind != Kind::Chat,
                      .userCount = static_cast<std::int16_t>(members.size()),
                      .capacity = kCapacity};
  for (const Player* player : members) room.users.push_back(player->toUser());
  return room;
}

}  // namespace veska::standin
