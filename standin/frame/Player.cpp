/*
 * Sends messages to one player, and works out from the joined rooms where the player is and who
 * has to hear of a change. Room edits that list when a player enters or leaves, so the methods
 * here just read it or call the room.
 */
#include "standin/frame/Player.h"

#include "standin/frame/Room.h"

namespace veska::standin {

using protocol::MessageId;
namespace key = protocol::key;

void Player::send(const QString& command, const ParamObject& params) const {
  send(protocol::extensionResponse(command, params));
}

void Player::sendNotice(protocol::TextKind kind, const QString& text) const {
  send({MessageId::TextMessage,
        ParamObject().Put(key::kTextKind, static_cast<std::uint8_t>(kind)).Put(key::kText, text)});
}

void Player::pushBalance() const { send("122", ParamObject().Put("chip", account.chip)); }

void Player::publishVariables() const {
  const protocol::Message update{
      MessageId::UserVariables,
      ParamObject().Put(key::kUser, id).Put(key::kVariableList, protocol::encodeVariables(toUser().variables))};
  // A set, so that someone who shares two rooms with the player gets the update once. It starts
  // with the player, who is told even when in no room.
  std::set<const Player*> audience{this};
  for (const Room* room : joined) audience.insert(room->players().begin(), room->players().end());
  for (const Player* player : audience) player->send(update);
}

Room* Player::place() const {
  // The first match is the only one, because Room::join leaves the old lobby or game before it
  // enters another.
  const auto found = std::ranges::find_if(joined, [](const Room* room) { return room->kind != Room::Kind::Chat; });
  return found == joined.end() ? nullptr : *found;
}

bool Player::isInGame() const { return place() && place()->kind == Room::Kind::Game; }

// Goes through Room::leave, so that both lists are updated and the others are told. Chat rooms
// stay joined.
void Player::leavePlace() {
  if (Room* room = place()) room->leave(*this);
}

protocol::User Player::toUser() const {
  return {id, account.id,
          ParamObject()
              .Put("uid", account.id)
              .Put("avatar", account.avatar)
              .Put("avatar_border", account.border)
              .Put("clan_id", account.clanId)
              .Put("ringid", account.ringId)
              .Put("gender", account.gender)
              .Put("partner", account.partner)};
}

}  // namespace veska::standin
