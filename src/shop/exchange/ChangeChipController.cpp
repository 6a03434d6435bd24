/*
 * Sends a chip gift to the game server and shows the outcome. GiftForm checks the input and calls
 * send(); the reply comes back later through the packet listener, which updates the balance. The
 * count of unanswered gifts links the two with BackToHome().
 */
#include "shop/exchange/ChangeChipController.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/text/ConstText.h"
#include "core/ui/AlertController.h"

namespace veska {

ChangeChipController::ChangeChipController(Node root) : MoneyScene(root) {
  // Without a login the form stays null and no listener is set.
  if (!requireLogin()) return;
  form = attach<GiftForm>("giftForm", GiftCurrency::Chip, method(&ChangeChipController::send));
  listen(Tag::GameController, &ChangeChipController::OnSFSResponse);
}

// The command has no place for the message.
void ChangeChipController::send(const MoneyGift& gift) {
  ++unanswered;
  SFS::Instance().SendZoneRequest(GamePacket(CommandKey::TRANSFER_ITEM)
                                      .Put("type", "chip")
                                      .Put("amount", gift.amount)
                                      .Put("to_user_name", gift.recipient));
}

void ChangeChipController::OnSFSResponse(const GamePacket& packet) {
  if (packet.cmd != CommandKey::TRANSFER_ITEM) return;
  // Counted down for refusals as well, since either outcome settles the request.
  --unanswered;
  AlertController& alerts = AlertController::api();
  if (packet.GetInt("status") != 1) {
    return alerts.showAlert(packet.ContainKey("msg") ? packet.GetString("msg") : ConstText::ErrorConnectionLow);
  }
  alerts.showAlert("Tặng Chip Thành Công, Chip Tặng Sẽ Được Gửi Vào Hộp Thư Người Được Tặng!");
  // The balance changes only if the reply carries one, and must be stored before showBalance()
  // reads it.
  if (const auto chips = packet.FindLong("chip")) myInfo().setCHIP(*chips);
  form->showBalance();
}

void ChangeChipController::BackToHome() {
  // A reply that comes after this scene would take the new balance with it.
  if (unanswered > 0) SFS::Instance().SendZoneRefreshData();
  MoneyScene::BackToHome();
}

}  // namespace veska
