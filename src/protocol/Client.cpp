/*
 * Turns the bytes of one transport into events for a caller that polls. poll() feeds the frame
 * reader and carries the connection up to the handshake request; nextEvent() reads messages when
 * its queue is empty, and handle() updates the rooms and queues what follows. Requests pass
 * through send(), which drops them until the handshake has been answered. A broken connection ends
 * in fail(), which empties the queue and leaves one closing event.
 */
#include "protocol/Client.h"

#include <algorithm>

namespace veska::protocol {
namespace {

constexpr auto kClientName = "Veska";

bool isRefusal(const ParamObject& body) { return body.ContainKey(key::kErrorCode); }

// Only the code: the texts of a refusal may repeat the credentials, and reasons are logged.
QString refusalReason(const ParamObject& body) {
  return QString("refused with code %1").arg(body.GetShort(key::kErrorCode));
}

QString disconnectReason(const ParamObject& body) {
  // The type is checked first, so a missing or odd reason still yields a text and the connection
  // ends all the same. A byte outside the enum falls through the switch to the same answer.
  if (body.TypeOf(key::kDisconnectReason) != WireType::Byte) return "unknown";
  switch (static_cast<DisconnectReason>(body.GetByte(key::kDisconnectReason))) {
    case DisconnectReason::Idle: return "idle";
    case DisconnectReason::Kick: return "kick";
    case DisconnectReason::Ban: return "ban";
  }
  return "unknown";
}

// Zero is a valid id, so a missing one must not read as zero.
int requiredId(const ParamObject& body, const char* key) {
  // The error reaches readMessage(), which drops this one message and keeps an established
  // connection.
  if (body.TypeOf(key) != WireType::Int) throw ProtocolError("An id is missing");
  return body.GetInt(key);
}

}  // namespace

Client::Client(std::unique_ptr<Transport> stream, const QString& host, int port) : transport(std::move(stream)) {
  transport->connect(host, port);
}

// May be called again, as the destructor does: a closed transport is not closed twice. Events that
// were not taken yet are discarded.
void Client::disconnect() {
  if (phase != Phase::Closed) transport->close();
  phase = Phase::Closed;
  events.clear();
  leaveZone();
}

void Client::poll(double time) {
  now = time;
  if (phase == Phase::Closed) return;
  if (phase != Phase::Connected) {
    // A server that takes the connection and never shakes hands is as good as none.
    connectingSince = connectingSince.value_or(now);
    // The wait counts from the first poll, since the constructor knows no time, and it spans
    // connecting and handshake together. First polled at 100, the connection fails at the first
    // poll from 115 on.
    if (now - *connectingSince >= kConnectTimeout) return fail("No answer from the server");
  }

  const Transport::Status status = transport->poll();
  // Fed before the state is looked at, so bytes that arrive together with the close are still read
  // as messages.
  reader.feed(status.received);
  if (status.state == Transport::State::Closed) {
    streamEnd = status.error;
  } else if (status.state == Transport::State::Open && phase == Phase::Connecting) {
    phase = Phase::Handshaking;
    // Goes straight to the transport, because send() drops everything until the phase is
    // Connected.
    transport->send(encodeFrame(
        {MessageId::Handshake,
         ParamObject().Put(key::kApi, kApiVersion).Put(key::kClientName, kClientName).Put(key::kBinary, true)}));
  }
  if (lag.takeDuePing(now)) {
    // The wait so far is asked for before ping() tells the monitor of a new one.
    if (const auto milliseconds = lag.lagSoFar(now)) events.emplace_back(event::LagMeasured{*milliseconds});
    ping();
  }
}

std::optional<Event> Client::nextEvent() {
  // Some messages yield no event, so reading goes on until one does, no whole message is left or
  // the connection closes.
  while (events.empty() && phase != Phase::Closed && readMessage()) {
  }
  // Coming after the loop, this reports the end only when the messages received before it have
  // been handed out. fail() sets the phase to Closed, so it is reported once.
  if (events.empty() && phase != Phase::Closed && streamEnd) fail(*streamEnd);
  if (events.empty()) return {};

  Event event = std::move(events.front());
  events.pop_front();
  return event;
}

void Client::login(const QString& zone, const QString& name, const QString& password) {
  // The digest depends on the token from this connection's handshake, so a login belongs after the
  // Connected event.
  send({MessageId::Login, ParamObject()
                              .Put(key::kZone, zone)
                              .Put(key::kUserName, name)
                              .Put(key::kPassword, passwordDigest(connectionToken, password))});
}

void Client::logout() { send({MessageId::Logout, {}}); }

void Client::sendExtension(const QString& command, const ParamObject& params, int roomId) {
  send(extensionRequest(command, params, roomId));
}

void Client::sendPublicMessage(const QString& text, const ParamObject& params, int roomId) {
  sendText(TextKind::Public, text, params, ParamObject().Put(key::kRoom, roomId).Put(key::kUser, ownId));
}

void Client::sendPrivateMessage(const QString& text, const ParamObject& params, int recipientId) {
  sendText(TextKind::Private, text, params, ParamObject().Put(key::kRecipient, recipientId));
}

void Client::ping() {
  // send() checks this as well, but without the check here the lag monitor would count a ping that
  // never left.
  if (!isConnected()) return;
  lag.pingSent(now);
  send({MessageId::Ping, {}});
}

// The pointer leads into the rooms vector, so it holds only until a room is joined or left, which
// reading the next event may do.
const Room* Client::joinedRoom(int roomId) const {
  const auto room = std::ranges::find(rooms, roomId, &Room::id);
  return room == rooms.end() ? nullptr : &*room;
}

// The size limit applies to the encoded frame, after any compression. A request that is too large
// or cannot be encoded becomes a MessageDropped event, and the connection goes on.
void Client::send(const Message& message) {
  if (!isConnected()) return;
  try {
    const QByteArray frame = encodeFrame(message, compressAbove);
    if (frame.size() > maxMessageSize) throw ProtocolError("A request is larger than the server accepts");
    transport->send(frame);
  } catch (const ProtocolError& error) {
    events.emplace_back(event::MessageDropped{error.what()});
  }
}

// The address names the room or the recipient and becomes the start of the body. Empty params are
// left out altogether.
void Client::sendText(TextKind kind, const QString& text, const ParamObject& params, ParamObject address) {
  Message message{MessageId::TextMessage, std::move(address)};
  message.body.Put(key::kTextKind, static_cast<std::uint8_t>(kind)).Put(key::kText, text);
  if (params.Size() > 0) message.body.Put(key::kParams, params);
  send(message);
}

// A broken frame ends the connection. A sound frame with a malformed message costs only that message.
bool Client::readMessage() {
  // Declared outside the try, so the handler can tell the cases apart: if it is still empty, the
  // frame itself was broken.
  std::optional<Message> message;
  try {
    message = reader.next();
    if (message) handle(*message);
  } catch (const ProtocolError& error) {
    // Before the handshake is done, a malformed message ends the connection too.
    if (message && isConnected()) {
      events.emplace_back(event::MessageDropped{error.what()});
    } else {
      fail(error.what());
    }
  }
  return message.has_value();
}

// The event is chosen before disconnect() changes the phase, and queued after it, because
// disconnect() clears the queue.
void Client::fail(const QString& reason) {
  const Event event = isConnected() ? Event(event::ConnectionLost{reason}) : event::ConnectFailed{reason};
  disconnect();
  events.push_back(event);
}

// The phase and the token stay, since the connection is still up after a logout. Resetting the
// monitor ends the regular pings until it is enabled again.
void Client::leaveZone() {
  ownId.reset();
  rooms.clear();
  lag = {};
}

void Client::handle(const Message& message) {
  const ParamObject& body = message.body;
  // Until the handshake is answered, other messages are passed over without an event.
  if (!isConnected() && message.id != MessageId::Handshake) return;
  switch (message.id) {
    case MessageId::Handshake: return onHandshake(body);
    case MessageId::Login: return onLogin(body);
    case MessageId::Logout: return onLogout();
    case MessageId::Extension: return onExtension(body);
    case MessageId::TextMessage: return onText(body);
    case MessageId::Ping: return onPing();
    case MessageId::RoomJoined: return onRoomJoined(body);
    case MessageId::RoomAdded: return;  // only the rooms that the client is in matter to it
    case MessageId::RoomRemoved: return forgetRoom(requiredId(body, key::kRoom));
    case MessageId::UserEntered: return onUserEntered(body);
    case MessageId::UserLeft: return onUserLeft(requiredId(body, key::kRoom), requiredId(body, key::kUser));
    case MessageId::UserLost: return onUserLost(requiredId(body, key::kUser));
    case MessageId::UserVariables: return onUserVariables(body);
    case MessageId::Disconnected: return fail(disconnectReason(body));
  }
}

void Client::onHandshake(const ParamObject& body) {
  // A second handshake on an established connection is ignored, so the token and the limits stay
  // as first agreed.
  if (phase != Phase::Handshaking) return;
  if (isRefusal(body)) return fail(refusalReason(body));

  connectionToken = body.GetString(key::kConnectionToken);
  // Sizes that are not positive leave the defaults: no compression, and kMaxPayloadSize as the
  // limit.
  if (const int size = body.GetInt(key::kCompressAbove); size > 0) compressAbove = size;
  if (const int size = body.GetInt(key::kMaxMessageSize); size > 0) maxMessageSize = size;
  phase = Phase::Connected;
  events.emplace_back(event::Connected{});
}

void Client::onLogin(const ParamObject& body) {
  // The connection stays open, so another login can be tried.
  if (isRefusal(body)) {
    events.emplace_back(event::LoginRefused{refusalReason(body)});
    return;
  }
  ownId = requiredId(body, key::kUserId);
  events.emplace_back(event::LoggedIn{*ownId});
}

void Client::onLogout() {
  leaveZone();
  events.emplace_back(event::LoggedOut{});
}

void Client::onExtension(const ParamObject& body) {
  const QString command = body.GetString(key::kCommand);
  if (command.isEmpty()) throw ProtocolError("A reply has no command");
  // A reply that names no room gets kNoRoom, to tell it from room 0.
  const int roomId = body.TypeOf(key::kRoom) == WireType::Null ? kNoRoom : body.GetInt(key::kRoom);
  events.emplace_back(event::ExtensionResponse{command, body.GetSFSObject(key::kParams), roomId});
}

void Client::onText(const ParamObject& body) {
  event::TextMessage message{.kind = static_cast<TextKind>(body.GetByte(key::kTextKind)),
                             .text = body.GetString(key::kText),
                             .params = body.GetSFSObject(key::kParams),
                             .sender = findSender(body)};
  // A public message needs its room for the name, and is passed over when the client is not in
  // that room. Other kinds need no room.
  if (message.kind == TextKind::Public) {
    const Room* room = joinedRoom(requiredId(body, key::kRoom));
    if (!room) return;
    message.roomName = room->name;
  }
  events.emplace_back(std::move(message));
}

void Client::onPing() {
  if (const auto milliseconds = lag.pingAnswered(now)) events.emplace_back(event::LagMeasured{*milliseconds});
}

void Client::onRoomJoined(const ParamObject& body) {
  if (isRefusal(body)) return;
  const Room room = Room::decode(body.GetSFSArray(key::kRoom), body.GetSFSArray(key::kUserList));
  // Joining a room again replaces the old copy instead of adding a second one.
  forgetRoom(room.id);
  rooms.push_back(room);
  events.emplace_back(event::RoomJoined{room});
}

void Client::onUserEntered(const ParamObject& body) {
  Room* room = findRoom(requiredId(body, key::kRoom));
  if (!room) return;
  const User user = User::decode(body.GetSFSArray(key::kUser));
  // A user who is announced twice is replaced, so the room keeps one entry for the id.
  room->removeUser(user.id);
  room->users.push_back(user);
  events.emplace_back(event::UserEntered{room->name, user});
}

void Client::onUserLeft(int roomId, int userId) {
  Room* room = findRoom(roomId);
  if (!room) return;
  // The event copies the user before removeUser() takes away what the pointer leads to.
  if (const User* user = room->findUser(userId)) events.emplace_back(event::UserLeft{room->name, *user});
  room->removeUser(userId);
  // This must stay last, as it destroys the room that the pointer above leads to. An unset ownId
  // equals no id.
  if (userId == ownId) forgetRoom(roomId);
}

void Client::onUserLost(int userId) {
  // The ids are copied first, because onUserLeft() erases from rooms when the lost user is the
  // client itself.
  std::vector<int> roomIds;
  roomIds.reserve(rooms.size());
  for (const Room& room : rooms) roomIds.push_back(room.id);
  for (const int roomId : roomIds) onUserLeft(roomId, userId);
}

void Client::onUserVariables(const ParamObject& body) {
  const int userId = requiredId(body, key::kUser);
  // Each room keeps its own copy of a user, so the change has to reach them all. No event follows.
  for (Room& room : rooms) {
    for (User& user : room.users) {
      if (user.id == userId) user.variables = decodeVariables(body.GetSFSArray(key::kVariableList), user.variables);
    }
  }
}

// Shares the search of joinedRoom(); the cast only takes off the const which that method put on.
Room* Client::findRoom(int roomId) { return const_cast<Room*>(joinedRoom(roomId)); }

void Client::forgetRoom(int roomId) {
  std::erase_if(rooms, [&](const Room& room) { return room.id == roomId; });
}

User Client::findSender(const ParamObject& body) const {
  // The sender comes from the message itself if it is included, otherwise from the first joined
  // room that has the id. Failing both, the result carries just the id, which is kNoUser when the
  // message names none.
  if (body.TypeOf(key::kSender) == WireType::Array) return User::decode(body.GetSFSArray(key::kSender));
  const int userId = body.ContainKey(key::kUser) ? body.GetInt(key::kUser) : kNoUser;
  for (const Room& room : rooms) {
    if (const User* user = room.findUser(userId)) return *user;
  }
  return {.id = userId};
}

}  // namespace veska::protocol
