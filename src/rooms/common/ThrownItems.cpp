/*
 * Plays thrown items and their reflections, and reports the own player's throws to the server.
 * throwAt starts an own throw and ResponseNemBoom replays someone else's; both ask reflectionOf
 * whether the target turns it back. The send flag travels down to reportOnLanding, which makes one
 * report per own throw: on the landing of the item, or of the reflection if there is one. Clan ids
 * and item holders come from two web requests made in the constructor, so reflections depend on
 * replies that arrive later.
 */
#include "rooms/common/ThrownItems.h"

#include "core/net/SFS.h"
#include "core/state/DataHelper.h"
#include "core/state/MyInfo.h"
#include "core/ui/BundleAnimation.h"
#include "core/ui/ItemBoomControll.h"
#include "core/web/API.h"
#include "core/web/WebReply.h"

namespace veska {
namespace {

constexpr Seconds kFlightTime = 1;
constexpr Seconds kReflectDelay = 0.3;
constexpr Seconds kCannonFadeTime = 0.4;
constexpr int kClanVisual = 0;

// The holders stay from the last room until a list replaces them: a reply that is no list tells nothing.
void RspLayThongTinThanBai(const QString& text) {
  const JSONNode list = JSONNode::Parse(text);
  if (!list.isArray()) return logLine("No list of protected players");
  auto& holders = dataHelper().DicThanBai;
  holders.clear();
  for (const JSONNode entry : list) {
    const auto item = entry["item_id"].toInt();
    // An entry without a readable item is skipped, and the first one for a user wins: items 2 and
    // then 5 for the same user leave 2.
    if (item && !holders.contains(entry["user_id"].id())) holders[entry["user_id"].id()] = *item;
  }
}

}  // namespace

ThrownItems::ThrownItems(Node root, const std::vector<BasePlayerView*>& seats) : Component(root), seats(seats) {
  API::Instance().RequestLayIdBangHoi(myInfo().ID, {this, [this](const QString& text) {
                                                      const WebReply reply(text);
                                                      IdBangChinhMinh = reply["user_clan"].id();
                                                      IdBangMaster = reply["master_clan"].id();
                                                    }});
  API::Instance().RequestGetData_userAvoidItem({this, RspLayThongTinThanBai});
}

void ThrownItems::throwAt(const Seat& target, int kind) {
  if (!target.isTaken()) return;
  const auto visual = reflectionOf(ownSeat(), target);
  // The look is settled before the item flies, so a reply that arrives during the flight does not
  // change this throw.
  visual ? throwAndReflect(ownSeat(), target, kind, *visual, true) : throwItem(ownSeat(), target, kind, true);
}

void ThrownItems::ResponseNemBoom(const GamePacket& packet) {
  const Seat* sender = findSeat(seats, packet.GetInt("sfsid_nem"));
  const Seat* receiver = findSeat(seats, packet.GetInt("sfsid_binem"));
  const int kind = packet.GetInt("bomb_type");
  // Both players must be seated here and differ. The reflection kind is the highest one accepted.
  if (!sender || !receiver || sender == receiver || kind < 0 || kind > LOAIBOOM_PHANDAME) return;

  const bool wasReflected = kind == LOAIBOOM_PHANDAME;
  // A reflection is reported from the reflecting side. If A throws at B and B turns it back, the
  // packet names B as sender and A as receiver, so the roles are swapped to replay A's throw
  // first.
  const Seat& thrower = wasReflected ? *receiver : *sender;
  const Seat& target = wasReflected ? *sender : *receiver;
  if (thrower.isOwn()) return;  // seen already

  const auto visual = reflectionOf(thrower, target);
  const bool byClan = CheckPhanDame(thrower, target);
  if (wasReflected) {
    // What was thrown is not told, so the first or the second kind stands in for it.
    if (visual) throwAndReflect(thrower, target, byClan || target.isOwn() ? 0 : 1, *visual, false);
  } else if (visual && (byClan || target.isOwn())) {
    // An unreflected report is still shown turned back under the clan rule or when the own player
    // is the target. For another player who merely holds an item it stays a plain throw.
    throwAndReflect(thrower, target, kind, *visual, false);
  } else {
    throwItem(thrower, target, kind, false);
  }
}

bool ThrownItems::CheckPhanDame(const Seat& thrower, const Seat& target) const {
  const auto clanOf = [this](const Seat& seat) { return seat.isOwn() ? IdBangChinhMinh : seat.variables().clanid; };
  // Until the master clan is known nobody reflects by clan. Without the first test the own clan
  // id, which also starts out empty, would match it.
  return !IdBangMaster.isEmpty() && clanOf(target) == IdBangMaster && clanOf(thrower) != IdBangMaster;
}

std::optional<int> ThrownItems::reflectionOf(const Seat& thrower, const Seat& target) const {
  // The clan rule comes before a held item, so a master clan member shows the clan look even when
  // holding one.
  if (CheckPhanDame(thrower, target)) return kClanVisual;
  const int* item = dataHelper().DicThanBai.find(target.user().IdUser);
  return item ? std::optional(*item) : std::nullopt;
}

void ThrownItems::throwItem(const Seat& from, const Seat& to, int kind, bool send) {
  spawn<ItemBoomControll>(root, kind, from.avatar().worldPosition())
      .NemBoom(to.avatar().worldPosition(), kFlightTime, reportOnLanding(from, to, kind, send));
}

void ThrownItems::throwAndReflect(const Seat& from, const Seat& to, int kind, int visual, bool send) {
  // The item itself is not reported, only its reflection, or the server would hear of one throw
  // twice.
  throwItem(from, to, kind, false);
  // The cannon appears 0.3 seconds into the item's one-second flight, so the shot back leaves
  // before the item lands and arrives at 1.3 seconds.
  after(kReflectDelay, [this, &from, &to, visual, send] { reflect(to, from, visual, send); });
}

// A cannon appears at the reflecting seat and fires its effect back.
void ThrownItems::reflect(const Seat& from, const Seat& to, int visual, bool send) {
  // The reflecting player may have left during the delay. An own throw then ends without a
  // reflection and without a report; a replay goes on.
  if (send && !from.isTaken()) return;
  const Picture cannon = root.create("rooms/common/Cannon.qml");
  cannon.setWorldPosition(from.avatar().worldPosition());
  showBundleEntry(*this, cannon, QString::number(visual) + "_item");
  // The fade waits for the shot to land, so the cannon is gone 1.4 seconds after it appeared.
  animate(cannon).fadeTo(0, kCannonFadeTime).delay(kFlightTime).then([cannon] { cannon.destroy(); });

  auto& effect = spawn<ItemBoomControll>(root, LOAIBOOM_PHANDAME, from.avatar().worldPosition());
  effect.becomeEffect(QString::number(visual) + "_efect");
  effect.NemBoom(to.avatar().worldPosition(), kFlightTime, reportOnLanding(from, to, LOAIBOOM_PHANDAME, send));
}

// The own side is named by the session id, which holds even when no seat record has named the player.
Callback<> ThrownItems::reportOnLanding(const Seat& from, const Seat& to, int kind, bool send) {
  // An empty callback, so the landing of a replayed or reflected item tells the server nothing.
  if (!send) return {};
  const auto idOf = [](const Seat& seat) { return seat.isOwn() ? myInfo().SFS_ID : seat.sfsId(); };
  // The ids are read when the flight starts and kept, so a seat that changes hands before the
  // landing does not alter the report.
  const GamePacket report =
      GamePacket("bomb").Put("sfsid_nem", idOf(from)).Put("sfsid_binem", idOf(to)).Put("bomb_type", kind);
  return {this, [report] { SFS::Instance().SendBoomRequest(report); }};
}

}  // namespace veska
