/*
 * Keeps the list of players online and carries their commands to handlers. Bots join at
 * construction; a connection adds its player, hands over each command through dispatch and removes
 * the player at the end. Features register handlers by command name, and dispatch tries the
 * player's room before the zone's own table. Players sit in a linked list, so a reference to one
 * holds until that player is removed.
 */
#include "standin/frame/Zone.h"

#include "standin/frame/Controls.h"
#include "standin/frame/World.h"

namespace veska::standin {

namespace key = protocol::key;

Zone::Zone(World& world, Controls& controls) : controls(controls) {
  for (Account* bot : world.bots()) add(*bot, {});
}

std::vector<Player*> Zone::players() {
  std::vector<Player*> players;
  for (Player& player : online) players.push_back(&player);
  return players;
}

Player* Zone::find(int playerId) {
  const auto found = std::ranges::find(online, playerId, &Player::id);
  return found == online.end() ? nullptr : &*found;
}

// Accounts are compared by address, not by content.
Player* Zone::find(const Account& account) {
  const auto found = std::ranges::find(online, &account, [](const Player& player) { return &player.account; });
  return found == online.end() ? nullptr : &*found;
}

// Both sides get the same body, which names the sender. A whisper to oneself goes out once.
void Zone::whisper(Player& sender, Player& recipient, const QString& text, const ParamObject& params) {
  ParamObject body;
  body.Put(key::kTextKind, static_cast<std::uint8_t>(protocol::TextKind::Private)).Put(key::kText, text);
  body.Put(key::kParams, params).Put(key::kUser, sender.id).Put(key::kSender, sender.toUser().encode());
  recipient.send({protocol::MessageId::TextMessage, body});
  if (&sender != &recipient) sender.send({protocol::MessageId::TextMessage, body});
  onWhisper(sender, recipient, text);
}

Player& Zone::add(Account& account, Callback<const protocol::Message&> deliver) {
  return online.emplace_back(nextPlayerId++, account, std::move(deliver));
}

void Zone::announceLogin(Player& player) {
  for (const auto& listener : loginListeners) listener(player);
}

// The loop relies on leave taking the room off the player's list. The player is destroyed here, so
// the reference must not be used afterwards.
void Zone::remove(Player& player) {
  while (!player.rooms().empty()) player.rooms().back()->leave(player);
  online.remove_if([leaver = &player](const Player& other) { return &other == leaver; });
}

// A room id counts only if the player is in that room. Someone in room 101 who sends 105 is
// treated as being in no room: a zone handler may still answer, and without one the command is
// dropped with no report.
void Zone::dispatch(Player& player, const QString& name, const ParamObject& params, int roomId) {
  const auto found = std::ranges::find(player.rooms(), roomId, &Room::id);
  const Room* room = found == player.rooms().end() ? nullptr : *found;
  Command command{player, name, params, room ? roomId : protocol::kNoRoom};
  if (controls.answerInstead(command)) return;

  if (const CommandHandler handler = room ? room->handlerOf(name) : CommandHandler()) return handler(command);
  command.roomId = protocol::kNoRoom;
  if (handlers.contains(name)) return handlers.at(name)(command);
  // A move can cross the notice that its sender has been put out of the room.
  const bool late = !room && roomId != protocol::kNoRoom;
  if (!late) controls.reportError("Unknown command " + name + (room ? " in room " + room->name : ""));
}

}  // namespace veska::standin
