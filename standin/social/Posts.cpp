/*
 * Runs a public board of short posts that players pay for with chips or gems. publish() charges
 * the poster, files the post at the front of the stored list and sends it to everyone in the zone.
 * The constructor fills an empty board with posts by bots, and list() returns the board with its
 * prices.
 */
#include "standin/social/Posts.h"

namespace veska::standin {
namespace {

constexpr std::size_t kPostsKept = 30;
constexpr int kLongestPost = 200;
constexpr int kByGems = 1;
constexpr int kSecondsBetweenFirstPosts = 9'000;

ParamObject describe(const Json& post) {
  ParamObject entry;
  for (const char* key : {"message", "created_date", "username"}) entry.Put(key, post.at(key).get<QString>());
  return entry.Put("vip", post.at("vip").get<int>());
}

// Why the post is refused; empty once it is paid for.
QString charge(Account& poster, const QString& text, int payment) {
  // The length is tested before any payment, so a refused text costs nothing.
  if (text.isEmpty() || text.size() > kLongestPost) return "Nội dung tin phải có từ 1 đến 200 ký tự.";
  // Any payment value other than kByGems is charged in chips.
  if (payment != kByGems) return poster.spend(Posts::kChipPrice) ? "" : "Bạn không đủ chip.";
  if (poster.gem < Posts::kGemPrice) return "Bạn không đủ gem.";
  poster.gem -= Posts::kGemPrice;
  return {};
}

}  // namespace

Posts::Posts(StandIn& server)
    : Feature(server), posts(world.section("posts").emplace("list", Json::array()).first.value()) {
  zone.on("gnp", {this, &Posts::list});
  zone.on("pn", {this, &Posts::publish});
  // The list belongs to the world's record, so a board that already has posts is not seeded again.
  if (!posts.empty()) return;

  const Json& texts = catalogue("social/chat.json").at("posts");
  // Ages fall from the number of texts to 1, so the oldest is filed first and the order stays
  // newest first. Three texts are dated 7.5, 5 and 2.5 hours back, by bots 3, 2 and 1. There must
  // be more bots than texts.
  int age = static_cast<int>(texts.size());
  for (const Json& text : texts) {
    file(*world.bots().at(age), text, server.clock.dateTime().addSecs(-qint64{age} * kSecondsBetweenFirstPosts));
    --age;
  }
}

void Posts::list(Command& command) {
  ParamArray entries;
  for (const Json& post : posts) entries.Add(describe(post));
  ParamObject reply;
  reply.Put("Message", entries).Put("vip_required", 0);
  command.reply(reply.Put("gem_required", kGemPrice).Put("chip_required", kChipPrice));
}

void Posts::publish(Command& command) {
  Account& poster = command.account();
  const QString text = command.params.GetString("Message").trimmed();
  const QString refusal = charge(poster, text, command.params.GetInt("buytype"));
  if (!refusal.isEmpty()) return command.reply(ParamObject().Put("status", -1).Put("Message", refusal));

  ParamObject notice;
  notice.Put("status", 1).Put("uid", command.player.id);
  notice.Put("Message", describe(file(poster, text, server.clock.dateTime())));
  for (const Player* player : zone.players()) {
    if (player != &command.player) player->send(command.name, notice);
  }
  // The balances are added after the others have been sent the notice, so only the poster receives
  // them.
  command.reply(notice.Put("chip", poster.chip).Put("gem", poster.gem));
}

const Json& Posts::file(const Account& poster, const QString& text, const QDateTime& time) {
  // Makes room first: with 30 posts, the last and oldest goes, and the list never grows past
  // kPostsKept.
  if (posts.size() == kPostsKept) posts.erase(kPostsKept - 1);
  const Json post{{"message", text},
                  {"created_date", time.toString("dd/MM/yyyy HH:mm")},
                  {"vip", poster.vipLevel()},
                  {"username", poster.name}};
  return *posts.insert(posts.begin(), post);
}

}  // namespace veska::standin
