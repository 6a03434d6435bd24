/*
 * Keeps what a test has asked for in maps keyed by path, command or topic, and serves the two
 * servers from them. A request or command is recorded first, then either handled at once or parked
 * in `stalled` until `release` runs it. Canned replies and patches are applied when a server asks,
 * and fixed outcomes are handed out in the order they were queued.
 */
#include "standin/frame/Controls.h"

#include "engine/Log.h"
#include "protocol/SystemMessages.h"
#include "standin/frame/Player.h"

namespace veska::standin {

void Controls::release(const QString& name) {
  // Taken out of the map before any handler runs, so a handler that passes the same name again is
  // let through instead of growing the list under this loop.
  const auto entry = stalled.extract(name);
  if (!entry) return;
  for (const HeldRequest& request : entry.mapped().requests) {
    if (!request.abandoned) --traffic.stalledRequests;
    request.handle();
  }
  for (const Callback<>& handle : entry.mapped().commands) handle();
}

void Controls::restore(const QString& name) {
  bodies.erase(name);
  packets.erase(name);
  patches.erase(name);
}

std::optional<Json> Controls::takeFixed(const QString& what) {
  std::deque<Json>& queue = outcomes[what];
  if (queue.empty()) return std::nullopt;
  // A queued JSON null still comes back as an engaged optional, so it differs from an empty queue.
  std::optional<Json> outcome(std::in_place, std::move(queue.front()));
  queue.pop_front();
  return outcome;
}

std::vector<SeenRequest> Controls::requests(const QString& path) const {
  std::vector<SeenRequest> matching = allRequests;
  std::erase_if(matching, [&](const SeenRequest& request) { return request.path != path; });
  return matching;
}

std::vector<SeenCommand> Controls::commands(const QString& name) const {
  std::vector<SeenCommand> matching = allCommands;
  std::erase_if(matching, [&](const SeenCommand& command) { return command.name != name; });
  return matching;
}

void Controls::reportError(const QString& text) {
  logLine("Stand-in: " + text);
  if (recording) errors << text;
}

std::optional<int> Controls::passRequest(const WebCall& call, Callback<> handle) {
  if (recording) allRequests.push_back({call.path, call.form, call.caller ? call.caller->id : QString()});
  // The mere presence of the key marks a name as stalled, so it is tested without `operator[]`,
  // which would add it.
  if (!stalled.contains(call.path)) {
    handle();
    return {};
  }
  stalled[call.path].requests.push_back({.number = ++heldRequests, .handle = std::move(handle)});
  ++traffic.stalledRequests;
  return heldRequests;
}

void Controls::abandonRequest(int held) {
  for (auto& [name, entry] : stalled) {
    for (HeldRequest& request : entry.requests) {
      // The exchange lowers the count once, however often a hang-up is told, and `release` skips
      // the count for a request marked here.
      if (request.number == held && !std::exchange(request.abandoned, true)) --traffic.stalledRequests;
    }
  }
}

void Controls::passCommand(const SeenCommand& command, Callback<> handle) {
  if (recording) allCommands.push_back(command);
  if (!stalled.contains(command.name)) return handle();
  stalled[command.name].commands.push_back(std::move(handle));
}

int Controls::packetsSent(const QString& accountId, const QString& name) const {
  const auto found = sent.find({accountId, name});
  return found == sent.end() ? 0 : found->second;
}

void Controls::countSent(const QString& accountId, const protocol::Message& message) {
  if (message.id != protocol::MessageId::Extension || accountId.isEmpty()) return;
  ++sent[{accountId, message.body.GetString(protocol::key::kCommand)}];
}

bool Controls::answerInstead(WebCall& call) const {
  const auto found = bodies.find(call.path);
  if (found == bodies.end()) return false;
  call.replyBytes(found->second.first, "text/plain");
  call.status = found->second.second;
  return true;
}

bool Controls::answerInstead(Command& command) const {
  const auto found = packets.find(command.name);
  if (found == packets.end()) return false;
  command.reply(found->second.first, found->second.second);
  return true;
}

void Controls::applyPatch(WebCall& call) const {
  if (!patches.contains(call.path)) return;
  // Merged in the order given, so a later patch wins: {"a":1} and then {"a":null} leaves no "a".
  for (const Json& changes : patches.at(call.path)) call.json->merge_patch(changes);
}

}  // namespace veska::standin
