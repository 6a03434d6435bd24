/*
 * Runs proposals, weddings and divorces between players and bots. A proposal is a record kept with
 * the beloved, under an id made of both account ids; wed turns it into a marriage by copying it to
 * both spouses, and divorce clears both sides again. Bots propose to a player who first lists
 * their proposals, and accept a player's own after a short delay. The constructor registers the
 * paths and marries some of the bots to each other.
 */
#include "standin/estate/Marriages.h"

#include <QPainter>

#include "standin/estate/Catalogues.h"
#include "standin/social/Friends.h"

namespace veska::standin {
namespace {

constexpr auto kRings = "estate/rings.json";
constexpr auto kRingFolder = "/files/assets/ring/";
constexpr int kMale = 1;
constexpr int kFemale = 2;
constexpr Money kRestaurantFee = 5'000'000'000;
constexpr Seconds kBotDelay = 3;
constexpr int kBotsPerCouple = 12;
constexpr std::array kSuitorsLetters{"Từ ván bài hôm ấy, mình chỉ muốn được ngồi chung bàn với bạn cả đời.",
                                     "Thắng thua gì cũng được, miễn là về chung một nhà với bạn."};

bool isMarried(const Account& account) { return !account.partner.isEmpty(); }
// Holds at the moment of the call only, so wed asks again for a proposal that was made earlier.
bool mayMarry(const Account& suitor, const Account& beloved) {
  return !isMarried(suitor) && !isMarried(beloved) && suitor.gender != beloved.gender;
}

// A proposal names the friendship, not the friend.
QString entryId(const Account& friendOfCaller) { return "friend" + friendOfCaller.id; }

// By invitation id.
Json& proposalsTo(Account& account) { return account.section("proposals"); }
QString idIn(const Json& record, const char* key) { return record.at(key).at("$id"); }

// Paints the band first and the stone over it. The circle's top lies at y = 168 - 70 = 98 and the
// stone's tip reaches down to 110, so the two overlap. The lightest facet comes last because it
// covers the middle of the other two.
QImage paintWeddingRing(const Json& ring) {
  const QColor band(ring.at("band").get<QString>()), stone(ring.at("stone").get<QString>());
  QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient shine(60, 90, 200, 240);
  shine.setStops({{0, band.lighter(135)}, {0.5, band}, {1, band.darker(170)}});
  painter.setPen(QPen(shine, 22));
  painter.drawEllipse(QPoint(128, 168), 70, 70);
  painter.setPen(Qt::NoPen);
  const auto facet = [&](const QColor& colour, const QPolygon& corners) {
    painter.setBrush(colour);
    painter.drawPolygon(corners);
  };
  facet(stone.darker(135), {{72, 48}, {184, 48}, {128, 110}});
  facet(stone, {{96, 14}, {160, 14}, {184, 48}, {72, 48}});
  facet(stone.lighter(135), {{128, 14}, {154, 48}, {128, 110}, {102, 48}});
  return image;
}

// An unknown ring id gets the picture of the first ring instead of no picture.
void serveRing(WebCall& call) {
  const Json* ring = findEntry(kRings, call.fileStem());
  call.replyPicture(paintWeddingRing(ring ? *ring : catalogue(kRings).front()));
}

}  // namespace

Marriages::Marriages(StandIn& server) : Feature(server) {
  web.api("/married/getmymarried", {this, &Marriages::tellStatus});
  web.api("/married/updategender", {this, &Marriages::setGender});
  web.api("/married/ring", {this, &Marriages::listRings});
  web.api("/married/getfriend", {this, &Marriages::listFriends});
  web.api("/married/married", {this, &Marriages::takeProposal});
  web.api("/married/getmarriedinvitation", {this, &Marriages::listProposals});
  web.api("/married/responsemarried", {this, &Marriages::takeAnswer});
  web.api("/married/divorce", {this, &Marriages::divorce});
  web.files(kRingFolder, {this, serveRing});
  marryBots();
}

// The roles follow the suitor's gender, whoever proposes. As the id is made of suitor and beloved,
// a second proposal to the same person replaces the first. The result is a copy, independent of
// the stored record.
Json Marriages::propose(const Account& suitor, Account& beloved, const QString& ringId, const QString& message) {
  const Account& husband = suitor.gender == kFemale ? beloved : suitor;
  const Account& wife = suitor.gender == kFemale ? suitor : beloved;
  const QString id = suitor.id + '-' + beloved.id;
  return proposalsTo(beloved)[id.toStdString()] = {{"_id", objectId(id)},
                                                   {"ck", objectId(husband.id)},
                                                   {"vk", objectId(wife.id)},
                                                   {"user_request", objectId(suitor.id)},
                                                   {"ck_name", husband.name},
                                                   {"vk_name", wife.name},
                                                   {"message", message},
                                                   {"ring_id", objectId(ringId)},
                                                   {"ring_url", kRingFolder + ringId + ".png"}};
}

// Looks up and checks both sides anew, since either may have married or changed gender after the
// proposal was made. On failure nothing is changed. Pass a copy of the proposal, not a reference
// into a spouse's section: the loop erases the stored record and goes on reading this one.
bool Marriages::wed(const Json& proposal) {
  Account* husband = world.find(idIn(proposal, "ck"));
  Account* wife = world.find(idIn(proposal, "vk"));
  if (!husband || !wife || !mayMarry(*husband, *wife) || husband->gender == kFemale) return false;
  for (const auto& [spouse, other] : {std::pair{husband, wife}, {wife, husband}}) {
    spouse->partner = other->name;
    spouse->ringId = idIn(proposal, "ring_id");
    spouse->section("marriage") = proposal;
    proposalsTo(*spouse).erase(idIn(proposal, "_id").toStdString());
  }
  return true;
}

// Bots come as a man, then a woman.
void Marriages::marryBots() {
  const std::vector<Account*> bots = world.bots();
  const Json& rings = catalogue(kRings);
  // Tries the pairs 2 and 3, 14 and 15, 26 and 27, and so on. Bots already married in a loaded
  // world are skipped. Only pairs that can marry advance the ring, so the couples go through the
  // catalogue in turn.
  for (std::size_t index = 2, couples = 0; index + 1 < bots.size(); index += kBotsPerCouple) {
    if (!mayMarry(*bots[index], *bots[index + 1])) continue;
    wed(propose(*bots[index], *bots[index + 1], rings.at(couples++ % rings.size()).at("id"), kSuitorsLetters[0]));
  }
}

void Marriages::sendSuitors(Account& newcomer) {
  // The gender is tested before the mark is set, so a player who has not chosen one yet is not
  // marked and can still be courted later. The mark then limits this to once per account, even if
  // no suitable bot is found.
  if (newcomer.gender < kMale || !newcomer.section("courtship").emplace("courted", true).second) return;
  std::size_t sent = 0;
  for (Account* bot : world.bots()) {
    if (sent == kSuitorsLetters.size()) return;
    if (!mayMarry(*bot, newcomer)) continue;
    // The counter picks both ring and letter, so the catalogue needs at least as many rings as
    // there are letters.
    propose(*bot, newcomer, catalogue(kRings).at(sent).at("id"), kSuitorsLetters[sent]);
    ++sent;
  }
}

std::vector<Account*> Marriages::candidatesOf(Account& suitor) {
  Friends& friends = server.feature<Friends>();
  // Comes before the friends are read, so that bots befriended by this call are among the
  // candidates.
  friends.introduceBots(suitor);
  std::vector<Account*> candidates = friends.of(suitor);
  std::erase_if(candidates, [&](const Account* other) { return !mayMarry(suitor, *other); });
  return candidates;
}

void Marriages::tellStatus(WebCall& call) {
  Account* account = world.find(call.text("user_id"));
  if (!account) return call.refuse("Người chơi không tồn tại");
  Json married = Json::array();
  // The reply holds a list with one record for a married player and an empty one otherwise.
  if (isMarried(*account)) married.push_back(account->section("marriage"));
  call.reply({{"gender", account->gender}, {"married", married}});
}

void Marriages::setGender(WebCall& call) {
  const std::int64_t gender = call.number("gender");
  // The gender is fixed during a marriage, because the saved record names one spouse as husband
  // and the other as wife.
  if (isMarried(call.account()) || (gender != kMale && gender != kFemale))
    return call.reply({{"status", -1}, {"msg", "Bạn không thể đổi giới tính lúc này."}});
  call.account().gender = static_cast<int>(gender);
  call.reply({{"status", 1}, {"msg", "Đã cập nhật giới tính."}});
}

void Marriages::listRings(WebCall& call) {
  Json rings = Json::array();
  for (const Json& ring : catalogue(kRings)) {
    rings.push_back({{"_id", objectId(ring.at("id"))},
                     {"name", ring.at("name")},
                     {"price", ring.at("price").dump()},
                     {"image", kRingFolder + pictureName(ring)}});
  }
  call.reply(rings);
}

void Marriages::listFriends(WebCall& call) {
  Json list = Json::array();
  for (const Account* other : candidatesOf(call.account()))
    list.push_back({{"_id", objectId(entryId(*other))}, {"user_id", objectId(other->id)}, {"user_name", other->name}});
  call.reply(list);
}

void Marriages::takeProposal(WebCall& call) {
  Account& suitor = call.account();
  const std::vector<Account*> candidates = candidatesOf(suitor);
  // The target must be an entry id as listFriends sends it. Searching the fresh candidates also
  // rules out someone who has married since the list was shown.
  const auto chosen =
      std::ranges::find(candidates, call.text("target"), [](Account* other) { return entryId(*other); });
  const Json* ring = findEntry(kRings, call.text("ring_id"));
  if (chosen == candidates.end()) return call.refuse("Bạn không thể cầu hôn người này.");
  if (!ring) return call.refuse("Chiếc nhẫn này không được bán.");
  // The fee is added to the ring's price and charged when proposing, not at the wedding: a ring of
  // 1,000,000 costs 5,001,000,000 in all.
  if (!suitor.spend(ring->at("price").get<Money>() + kRestaurantFee)) return call.refuse(kCannotAfford);

  Account& beloved = **chosen;
  const Json proposal = propose(suitor, beloved, ring->at("id"), call.text("message"));
  if (beloved.bot) server.after(kBotDelay, {this, [this, proposal] { wed(proposal); }});
  replyPaid(call, {{"msg", "Đã gửi lời cầu hôn tới " + beloved.name + '.'}});
}

void Marriages::listProposals(WebCall& call) {
  // Has to run before the list is built, so that the bots' proposals show up in the very first
  // reply.
  sendSuitors(call.account());
  Json list = Json::array();
  for (const Json& proposal : proposalsTo(call.account())) list.push_back(proposal);
  call.reply(list);
}

void Marriages::takeAnswer(WebCall& call) {
  Json& proposals = proposalsTo(call.account());
  const std::string id = call.text("invitation_id").toStdString();
  if (!proposals.contains(id)) return call.refuse("Lời cầu hôn này không còn nữa.");
  // Copied because the next line destroys the stored record. The proposal is used up by any
  // answer, even when the wedding then fails, and a reply other than 1 counts as a refusal.
  const Json proposal = proposals[id];
  proposals.erase(id);
  if (call.number("reply") != 1) return call.reply({{"status", 1}, {"msg", "Bạn đã từ chối lời cầu hôn."}});
  if (!wed(proposal)) return call.refuse("Hai bạn không thể kết hôn.");
  call.reply({{"status", 1}, {"msg", "Chúc mừng! Bạn đã kết hôn cùng " + call.account().partner + '.'}});
}

void Marriages::divorce(WebCall& call) {
  // Copied because the loop clears the very section it comes from, while the second role must
  // still be read. Clearing the partner is what lets both marry again, and a spouse whose account
  // can't be found is passed over.
  const Json marriage = call.account().section("marriage");
  if (marriage.empty()) return call.refuse("Bạn chưa kết hôn.");
  for (const char* role : {"ck", "vk"}) {
    Account* spouse = world.find(idIn(marriage, role));
    if (!spouse) continue;
    spouse->partner.clear();
    spouse->ringId.clear();
    spouse->section("marriage").clear();
  }
  call.reply({{"status", 1}, {"msg", "Bạn đã ly hôn."}});
}

}  // namespace veska::standin
