/*
 * Decides by a seeded draw whether a reply is spoiled, then rewrites a web body or a game message
 * in one way. Both `spoil` overloads ask `chosen`, which reseeds the generator, then `pick` a
 * kind; the place to alter is drawn from that same generator, so the order of draws is part of
 * what a seed reproduces. One game message at a time can be held back, to follow a later one.
 * Texts put into replies are noted in `writtenTexts`, so that requests a client makes because of
 * them can be recognised.
 */
#include "standin/frame/Damage.h"

#include <limits>

#include "protocol/SystemMessages.h"

namespace veska::standin {
namespace {

using protocol::ParamArray;
using protocol::ParamObject;
using protocol::Value;
using protocol::WireType;
using Kind = Damage::Kind;

constexpr auto kErrorPage =
    "<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head>"
    "<body><h1>Bad Gateway</h1><p>The server is busy.</p></body></html>";

// Points into the tree being spoiled, so a list of places is good for one change only: erasing or
// replacing a node can leave the others dangling.
struct Place {
  Json* node;
  Json* parent;  // null for the root
  std::string key;
};

// Lists a node before its children. The root and array elements get an empty key: {"a":[1,2]}
// gives four places, of which only "a" has a key.
void collect(Json& node, Json* parent, const std::string& key, std::vector<Place>& places) {
  places.push_back({&node, parent, key});
  if (node.is_object()) {
    for (auto& [name, child] : node.items()) collect(child, &node, name, places);
  } else if (node.is_array()) {
    for (Json& child : node) collect(child, &node, {}, places);
  }
}

// The half of a record or a list that a cut connection or a full buffer leaves.
QString cut(const QString& text) { return text.left(text.size() / 2); }

bool looksLikeRecord(const QString& text) {
  return text.contains('#') || text.contains('$') || text.contains(',') || text.contains(';');
}

}  // namespace

QString kindName(Kind kind) {
  // Indexed by the enum's value, so the order must match that of `Kind`.
  static const char* const names[] = {"key dropped", "wrong type", "extreme number", "cut list",
                                      "empty text",  "error page", "doubled",        "out of order"};
  return names[static_cast<int>(kind)];
}

// Forgets the draw counts, so the same seed repeats the same choices, and drops a message held
// from an earlier run. The tallies and `writtenTexts` carry on. An `every` of 0 leaves the damage
// inactive.
void Damage::start(unsigned seed, int every, const QString& accountId) {
  this->seed = seed;
  drawsByName.clear();
  oneIn = every;
  target = accountId;
  held.reset();
}

bool Damage::chosen(const QString& name) {
  ++considered;
  const QByteArray bytes = name.toUtf8();
  // Seeded afresh from the seed, how many times this name has been drawn, and the name itself, so
  // replies of other names in between change nothing. The count rises whether or not the reply is
  // chosen. With `oneIn` at 4 about a quarter are spoiled, with 1 every one; the callers check
  // `active()` first, which keeps the range from being empty.
  std::vector<std::uint32_t> key{seed, static_cast<std::uint32_t>(++drawsByName[name])};
  key.insert(key.end(), bytes.begin(), bytes.end());
  std::seed_seq sequence(key.begin(), key.end());
  random.seed(sequence);
  return std::uniform_int_distribution(1, oneIn)(random) == 1;
}

Kind Damage::pick(std::initializer_list<Kind> kinds) {
  const auto index = std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(random);
  const Kind kind = *(kinds.begin() + index);
  // Counted here, even if the kind then finds nothing in the reply to change.
  ++spoiled;
  last = kind;
  return kind;
}

std::optional<Kind> Damage::spoil(WebCall& call) {
  // `chosen` comes last because it advances the draw: a paused run or another account's call must
  // not use one up.
  if (!active() || (call.caller && call.caller->id != target) || !chosen("web " + call.path)) return {};
  lastOnWeb = true;
  const bool json = call.contentType.startsWith("application/json");
  const Kind kind = json ? pick({Kind::DropKey, Kind::WrongType, Kind::ExtremeNumber, Kind::CutList, Kind::EmptyText,
                                 Kind::ErrorPage, Kind::Doubled, Kind::OutOfOrder})
                         : pick({Kind::CutList, Kind::EmptyText, Kind::ErrorPage, Kind::OutOfOrder});
  switch (kind) {
    case Kind::EmptyText: call.body.clear(); break;
    case Kind::ErrorPage:
      call.body = kErrorPage;
      call.contentType = "text/html";
      // The tally was just raised by `pick`, so the first spoiled reply is a 502 and the second,
      // if it is an error page too, claims success with the same HTML.
      call.status = spoiled % 2 ? 502 : 200;
      break;
    // Repeated within one body: {"a":1} becomes {"a":1}{"a":1}, which is not one valid document.
    case Kind::Doubled: call.body += call.body; break;
    case Kind::OutOfOrder: break;
    default:
      if (!json) {
        call.body.truncate(call.body.size() / 2);
        writtenTexts << QString::fromUtf8(call.body);
        break;
      }
      Json reply = Json::parse(call.body.toStdString(), nullptr, false);
      // A body that does not parse goes out as it was, though the kind is still returned.
      if (reply.is_discarded()) break;
      spoilJson(reply, kind);
      call.body = QByteArray::fromStdString(reply.dump(-1, ' ', false, Json::error_handler_t::replace));
  }
  return kind;
}

// Looks at the last part of the path up to its first dot, so "/files/avatar/7.png" counts as a
// number. Otherwise a written "x" matches "/files/x", and a written "1#/files/av" matches
// "/files/av".
bool Damage::mayHaveNamed(const QString& path) const {
  const QString last = path.section('/', -1).section('.', 0, 0);
  bool number = false;
  last.toDouble(&number);
  // A text cut after an address, alone or at the end of a record, names the address's path up to the cut.
  return last.isEmpty() || number || std::ranges::any_of(writtenTexts, [&](const QString& text) {
           return !text.isEmpty() && (path.endsWith('/' + text) || text.endsWith(path));
         });
}

void Damage::spoilJson(Json& reply, Kind kind) {
  std::vector<Place> places;
  collect(reply, nullptr, {}, places);
  // The root and array elements have no key to drop, so a reply such as [] is left with no place
  // and stays as it is.
  if (kind == Kind::DropKey) std::erase_if(places, [](const Place& place) { return place.key.empty(); });
  if (kind == Kind::ExtremeNumber) {
    std::vector<Place> numbers = places;
    std::erase_if(numbers, [](const Place& place) { return !place.node->is_number() && !place.node->is_string(); });
    places = numbers;
  }
  if (kind == Kind::CutList) {
    std::erase_if(places, [](const Place& place) {
      return !place.node->is_array() &&
             !(place.node->is_string() && looksLikeRecord(QString::fromStdString(*place.node)));
    });
  }
  if (places.empty()) return;
  const Place& place = places[std::uniform_int_distribution<std::size_t>(0, places.size() - 1)(random)];
  Json& node = *place.node;
  switch (kind) {
    case Kind::DropKey: place.parent->erase(place.key); break;
    case Kind::WrongType:
      if (node.is_string()) {
        node = 7;
      } else if (node.is_number() || node.is_boolean()) {
        node = "x";
        writtenTexts << "x";
      } else {
        // An object becomes an empty list; a list or a null becomes an empty object.
        node = node.is_object() ? Json::array() : Json::object();
      }
      break;
    case Kind::ExtremeNumber: {
      // Drawn without regard to the old type, so a number may turn into text and the reverse. The
      // twenty nines fit no 64-bit integer.
      static const Json extremes[] = {std::numeric_limits<std::int64_t>::max(),
                                      std::numeric_limits<std::int64_t>::min(),
                                      -1,
                                      1e300,
                                      "99999999999999999999",
                                      "-1"};
      node = extremes[std::uniform_int_distribution<std::size_t>(0, std::size(extremes) - 1)(random)];
      if (node.is_string()) writtenTexts << QString::fromStdString(node);
      break;
    }
    case Kind::CutList:
      if (node.is_array()) {
        // The first half stays, rounded down: five elements leave two, and one leaves none.
        node.erase(node.begin() + static_cast<std::ptrdiff_t>(node.size() / 2), node.end());
      } else {
        node = cut(QString::fromStdString(node));
        writtenTexts << QString::fromStdString(node);
      }
      break;
    default: break;
  }
}

std::optional<protocol::Message> Damage::takeHeld(const QString& accountId) {
  if (accountId != target) return {};
  // Exchanged rather than moved out, since a moved-from optional would still count as holding a
  // message.
  return std::exchange(held, std::nullopt);
}

std::vector<protocol::Message> Damage::spoil(const QString& accountId, const protocol::Message& message) {
  // What was held back goes to its own account only.
  const auto withHeld = [&](std::vector<protocol::Message> messages) {
    // The late message goes after the new ones: with A held, B goes out as B, A, and a doubled B
    // as B, B, A. This also happens when B is not spoiled, or when damage has stopped meanwhile.
    if (const auto late = takeHeld(accountId)) messages.push_back(*late);
    return messages;
  };
  if (!active() || accountId != target || message.id != protocol::MessageId::Extension ||
      !chosen("game " + message.body.GetString(protocol::key::kCommand))) {
    return withHeld({message});
  }

  lastOnWeb = false;
  const Kind kind = pick({Kind::DropKey, Kind::WrongType, Kind::ExtremeNumber, Kind::CutList, Kind::EmptyText,
                          Kind::Doubled, Kind::OutOfOrder});
  if (kind == Kind::Doubled) return withHeld({message, message});
  if (kind == Kind::OutOfOrder) {
    // There is room for one held message, so the earlier one must be taken out before this one is
    // stored.
    std::vector<protocol::Message> earlier = withHeld({});
    held = message;
    return earlier;
  }
  protocol::Message spoilt = message;
  ParamObject params = spoilt.body.GetSFSObject(protocol::key::kParams);
  spoilParams(params, kind);
  // The parameters were spoiled in an object of their own and count only once put back.
  spoilt.body.Put(protocol::key::kParams, params);
  return withHeld({spoilt});
}

// Alters one top-level key, drawn among those whose wire type suits the kind. If none does, the
// message goes out unchanged.
void Damage::spoilParams(ParamObject& params, Kind kind) {
  QStringList keys = params.GetKeys();
  if (kind == Kind::CutList || kind == Kind::EmptyText) {
    keys.removeIf([&](const QString& key) {
      const WireType type = params.TypeOf(key);
      return type != WireType::Text && type != WireType::TextArray && type != WireType::Array &&
             type != WireType::IntArray && type != WireType::LongArray;
    });
  }
  if (kind == Kind::ExtremeNumber) {
    keys.removeIf([&](const QString& key) {
      const WireType type = params.TypeOf(key);
      return type != WireType::Int && type != WireType::Long && type != WireType::Short && type != WireType::Double &&
             type != WireType::Text;
    });
  }
  if (keys.isEmpty()) return;
  const QString key = keys[std::uniform_int_distribution<qsizetype>(0, keys.size() - 1)(random)];
  const Value& value = *params.find(key);
  const bool big = std::bernoulli_distribution(0.5)(random);
  switch (kind) {
    case Kind::DropKey: params.Remove(key); break;
    case Kind::WrongType:
      if (value.type() == WireType::Text) {
        params.Put(key, 7);
      } else if (value.type() == WireType::Int) {
        // The same kind of number but in the 64-bit wire type, which a strict reader of an Int
        // must notice.
        params.Put(key, std::int64_t{7});
      } else {
        params.Put(key, "x");
      }
      break;
    case Kind::ExtremeNumber:
      switch (value.type()) {
        case WireType::Int: params.Put(key, big ? std::numeric_limits<int>::max() : -1); break;
        case WireType::Long: params.Put(key, big ? std::numeric_limits<std::int64_t>::max() : std::int64_t{-1}); break;
        case WireType::Short:
          // The conditional yields an int, so without the cast the value would lose its Short wire
          // type.
          params.Put(key, static_cast<std::int16_t>(big ? std::numeric_limits<std::int16_t>::max() : -1));
          break;
        case WireType::Double: params.Put(key, big ? 1e300 : -1.0); break;
        default: params.Put(key, big ? "99999999999999999999" : "-1"); writtenTexts << params.GetString(key);
      }
      break;
    case Kind::CutList:
      if (const QString* text = value.getIf<QString>()) {
        // Noted before it is put, since putting it replaces the text that the pointer reads.
        const QString half = cut(*text);
        params.Put(key, half);
        writtenTexts << half;
      } else if (const QStringList* texts = value.getIf<QStringList>()) {
        params.Put(key, texts->first(texts->size() / 2));
      } else if (const auto* numbers = value.getIf<std::vector<int>>()) {
        params.Put(key,
                   std::vector(numbers->begin(), numbers->begin() + static_cast<std::ptrdiff_t>(numbers->size() / 2)));
      } else if (const auto* longs = value.getIf<std::vector<std::int64_t>>()) {
        params.Put(key, std::vector(longs->begin(), longs->begin() + static_cast<std::ptrdiff_t>(longs->size() / 2)));
      } else if (const ParamArray* array = value.getIf<ParamArray>()) {
        ParamArray half;
        for (int index = 0; index < array->Size() / 2; ++index) half.Add(*array->find(index));
        params.Put(key, half);
      }
      break;
    case Kind::EmptyText:
      if (value.type() == WireType::Text) {
        params.Put(key, QString());
      } else {
        // A list of numbers or texts also becomes an empty general array, so its wire type may
        // change along with its length.
        params.Put(key, ParamArray());
      }
      break;
    default: break;
  }
}

}  // namespace veska::standin
