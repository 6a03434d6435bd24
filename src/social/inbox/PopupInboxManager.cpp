/*
 * Shows the player's messages on a list page and a detail page, and lets a gift be collected or a
 * message be deleted. Init asks the web service for the messages; the reply fills the shared
 * INBOXES in MyInfo, and UpdateInboxes rebuilds the rows from there. Opening a row copies its
 * message into curInbox, which the gift request reads; that request and its reply go over SFS
 * instead. Init has to run before the popup can be closed, since it supplies the exit callback.
 */
#include "social/inbox/PopupInboxManager.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/text/ConstText.h"
#include "core/ui/AlertController.h"
#include "core/ui/PopupTweens.h"
#include "core/web/API.h"
#include "engine/Markup.h"
#include "shop/Settlement.h"

namespace veska {
namespace {

constexpr int kReceived = 1;

bool hasGiftWaiting(const Inbox& message) { return message.HaveItem && message.Status != Inbox::kCollected; }

// Names one currency, chips first: (500, 0) gives "500 Chip ", (0, 3) gives "3 Gem ", and (0, 0)
// gives an empty text.
QString giftText(Money chips, Money gems) {
  if (chips != 0) return QString::number(chips) + " Chip ";
  return gems != 0 ? QString::number(gems) + " Gem " : QString();
}

QString bodyOf(const Inbox& message) {
  if (!message.HaveItem) return message.Content;
  return "Bạn Được Tặng : " + giftText(message.Items["chip"].asLong(), message.Items["gem"].asLong()) +
         " \nVới Tin Nhắn : " + message.Content;
}

// A row and the detail page begin alike.
void showHeading(const Node& view, const Inbox& message) {
  Label(view.part("subject")).setText(message.Title);
  Label(view.part("sender")).setText(message.Author);
  view.set("gift", hasGiftWaiting(message));
}

}  // namespace

PopupInboxManager::PopupInboxManager(Node root) : Component(root) {
  panel.onClose([this] { BtnExitOnClick(); });
  onClick("mail/back", [this] { BtnBackOnClick(); });
  BtnReceive.onClick([this] { ReceiveGiftInbox(); });
  Label(PanelConfirmDelete.part("text")).setText("Bạn có chắc muốn xóa thư này?");
  PanelConfirmDelete.onClose([this] { ClouseConfrimDelete(); });
  onClick("confirmDelete/cancel", [this] { ClouseConfrimDelete(); });
  onClick("confirmDelete/ok", [this] { BtnDeleteOnClick(); });
  listen(Tag::GameController, &PopupInboxManager::OnSFSResponse);
}

void PopupInboxManager::Init(Callback<> exit) {
  exitOnClick = std::move(exit);
  // Hidden until the reply arrives, so that an inbox still loading is not called empty.
  txtNoMessage.hide();
  API::Instance().RequestInbox({this, &PopupInboxManager::ResponseInbox});
}

void PopupInboxManager::Show() {
  myInfo().UNREAD_INBOX = 0;
  redrawHeader();
  // A message may have been left open last time, so the popup is put back on the list page.
  BtnBackOnClick();
  root.bringToFront();
  DoOpen(*this, panel);
}

void PopupInboxManager::Hide() { DoClose(*this, panel); }

void PopupInboxManager::BtnExitOnClick() {
  BtnReceive.hide();
  exitOnClick();
}

// Reading

void PopupInboxManager::ResponseInbox(const QString& text) {
  const JSONNode reply = JSONNode::Parse(text);
  if (!reply.isArray()) {
    // A load that fails while the popup is closed stays quiet. The messages already held are kept,
    // since the clearing comes after this check.
    if (panel.active()) AlertController::api().showAlert(ConstText::ErrorConnectionLow);
    return;
  }
  myInfo().INBOXES.clear();
  for (const JSONNode& message : reply) {
    if (message.isObject()) myInfo().INBOXES.push_back(Inbox::parse(message));
  }
  UpdateInboxes();
}

void PopupInboxManager::UpdateInboxes() {
  rows.clear();
  for (const Inbox& message : myInfo().INBOXES) addRow(message);
  txtNoMessage.show(myInfo().INBOXES.empty());
}

void PopupInboxManager::addRow(const Inbox& message) {
  // The fill holds a copy of the message, because the next reply clears INBOXES while a row's
  // handlers may still be in use.
  rows.add([=, this](const Node& row) {
    showHeading(row, message);
    const QString created = message.CreatedDate == "null" ? QString() : message.CreatedDate;
    // The stamp is split at its spaces: "D T" puts D in the date and T in the time, and without a
    // space the time is blank.
    Label(row.part("date")).setText(created.section(' ', 0, 0));
    Label(row.part("time")).setText(created.section(' ', 1, 1));
    Button(row.part("letter")).onClick([this, message] { BtnSelectOnClick(message); });
    Button(row.part("delete")).onClick([this, id = message.Id] { OpenConfrimDelete(id); });
  });
}

void PopupInboxManager::BtnSelectOnClick(const Inbox& message) {
  curInbox = message;
  showHeading(inboxDetail, message);
  Label(inboxDetail.part("body")).setText(bodyOf(message));
  BtnReceive.show(hasGiftWaiting(message));
  inboxList.hide();
  inboxDetail.show();
}

void PopupInboxManager::BtnBackOnClick() {
  inboxDetail.hide();
  inboxList.show();
}

// Collecting

void PopupInboxManager::ReceiveGiftInbox() {
  // Noted now because another message may be opened, and curInbox replaced, before the reply
  // comes.
  gemsAskedFor = curInbox.Items["gem"].asLong();
  SFS::Instance().SendZoneRequest(GamePacket(CommandKey::RECEIVE_INBOX).Put("inbox_id", curInbox.Id));
}

void PopupInboxManager::OnSFSResponse(const GamePacket& packet) {
  if (packet.cmd == CommandKey::RECEIVE_INBOX) OnReceiveInboxFromServer(packet);
}

void PopupInboxManager::OnReceiveInboxFromServer(const GamePacket& packet) {
  AlertController& alerts = AlertController::api();
  // The server's wording is escaped because the alert reads markup. A refusal leaves the popup
  // open and the balances as they were.
  if (packet.GetInt("status") != kReceived) return alerts.showAlert(escapeMarkup(packet.GetString("msg")));
  alerts.showAlert("Đã Nhận: " + giftText(packet.GetLong("receive"), gemsAskedFor));
  if (const auto chips = packet.FindLong("chip")) myInfo().setCHIP(*chips);
  if (const auto gems = packet.FindLong("gem")) myInfo().GEM = *gems;
  BtnExitOnClick();
}

// Deleting

void PopupInboxManager::OpenConfrimDelete(const QString& id) {
  IdThuCanXoa = id;
  PanelConfirmDelete.open();
}

void PopupInboxManager::ClouseConfrimDelete() {
  PanelConfirmDelete.hide();
  IdThuCanXoa.clear();
}

// A message that the service refuses to delete is back at the next opening.
void PopupInboxManager::BtnDeleteOnClick() {
  // The message leaves the shared list at once, but its row stays until the service answers and
  // UpdateInboxes redraws.
  std::erase_if(myInfo().INBOXES, [this](const Inbox& message) { return message.Id == IdThuCanXoa; });
  API::Instance().RequestDeleteInbox(IdThuCanXoa, {this, [this](const QString&) { UpdateInboxes(); }});
  // Comes last because it empties IdThuCanXoa, which both steps above read.
  ClouseConfrimDelete();
}

}  // namespace veska
