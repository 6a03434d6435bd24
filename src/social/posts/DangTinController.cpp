/*
 * Shows the board of players' posts and lets the player pay chips or gems to add one. Opening asks
 * for the board, whose reply brings both the posts and the two prices; DangTin checks the balance
 * against those prices and sends the post. Balances change with the server's answer, not on
 * sending, and typeDangTin carries the chosen currency from the request to that answer.
 */
#include "social/posts/DangTinController.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/ui/HostScreen.h"
#include "engine/Markup.h"

namespace veska {
namespace {

constexpr int kLongestPost = 200;
constexpr int kRefused = -1;

// Server wording passes through here too, so it is escaped before the alert reads it as markup.
void alert(const QString& text) { AlertController::api().showAlert(escapeMarkup(text)); }

}  // namespace

DangTinController::DangTinController(Node root) : Component(root) {
  Popup(part("posts")).onClose([root] { root.destroy(); });
  onClick("posts/write", [this] { OpenPopupDangTin(); });
  PopupTinDang.hideOnClose();
  onClick("newPost/payGems", [this] { DangTin(Payment::Gems); });
  onClick("newPost/payChips", [this] { DangTin(Payment::Chips); });
  txtNoidungtin.setLimit(kLongestPost);

  listen(Tag::ChatController, &DangTinController::OnChatResponse);
  SFS::Instance().SendZoneRequest(GamePacket(CommandKey::GET_POST_NEW));
}

void DangTinController::OpenPopupDangTin() {
  txtNoidungtin.clear();
  PopupTinDang.open();
}

void DangTinController::DangTin(Payment payment) {
  // Holding exactly the price is enough: with a price of 5000, a balance of 5000 passes and 4999
  // is stopped here without a request.
  if (payment == Payment::Chips && myInfo().CHIP() < chipRequired) return alert("Bạn Không Đủ Chip Để Đăng Tin!");
  if (payment == Payment::Gems && myInfo().GEM < gemRequired) return alert("Bạn Không Đủ Gem Để Đăng Tin!");
  typeDangTin = payment;
  SFS::Instance().SendZoneRequest(
      GamePacket(CommandKey::POST_NEW).Put("buytype", static_cast<int>(payment)).Put("Message", txtNoidungtin.text()));
}

void DangTinController::OnChatResponse(const GamePacket& packet) {
  if (packet.cmd == CommandKey::GET_POST_NEW) showBoard(packet);
  if (packet.cmd == CommandKey::POST_NEW) showNewPost(packet);
}

void DangTinController::showBoard(const GamePacket& packet) {
  ContainerTinDang.clear();
  for (const ParamObject& post : packet.GetObjects("Message")) ContainerTinDang.add(showPost(post));
  gemRequired = packet.GetInt("gem_required");
  chipRequired = packet.GetInt("chip_required");
  Button(PopupTinDang.part("payGems")).setText(QString::number(gemRequired));
  Button(PopupTinDang.part("payChips")).setText(Utilities::GetStringMoneyByLong(chipRequired));
}

// Everyone's posts are announced this way, not only the player's own.
void DangTinController::showNewPost(const GamePacket& packet) {
  if (packet.GetInt("status") == kRefused) return alert(packet.GetString("Message"));
  // A refusal carries text under Message and a new post carries an object; other shapes are
  // ignored.
  if (packet.TypeOf("Message") != WireType::Object) return;

  ContainerTinDang.addFirst(showPost(packet.GetSFSObject("Message")));
  // Another player's post goes on top without an alert, a scroll or a change of balance.
  if (packet.GetInt("uid") == myInfo().SFS_ID) {
    alert("Đăng Tin Thành Công!");
    ContainerTinDang.scrollToStart();
    takeBalance(packet);
  }
  if (HostScreen* home = HostScreen::home()) home->UpdateInfoUser();
}

void DangTinController::takeBalance(const GamePacket& packet) const {
  // Just the currency chosen for the post is updated, and only if the reply holds its balance.
  if (const auto chips = packet.FindLong("chip"); chips && typeDangTin == Payment::Chips) myInfo().setCHIP(*chips);
  if (const auto gems = packet.FindLong("gem"); gems && typeDangTin == Payment::Gems) myInfo().GEM = *gems;
}

List::Fill DangTinController::showPost(const ParamObject& post) {
  // The texts are copied out of the post, so the fill does not depend on the packet when it runs.
  return [poster = post.GetString("username"), text = post.GetString("message"),
          date = "Đăng Ngày:" + post.GetString("created_date"),
          vip = "Vip" + QString::number(post.GetInt("vip"))](const Node& row) {
    Label(row.part("poster")).setText(poster);
    Label(row.part("text")).setText(text);
    Label(row.part("date")).setText(date);
    Label(row.part("vip")).setText(vip);
  };
}

}  // namespace veska
