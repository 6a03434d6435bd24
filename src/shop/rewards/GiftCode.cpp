/*
 * Sends the typed code to the web service, with `balancesUnlessRefused` judging the reply. A
 * refusal shows its text; a good code refreshes the balance here, plays coins at home or redraws
 * the header, and names the gift a little later.
 */
#include "shop/rewards/GiftCode.h"

#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"
#include "core/ui/HostScreen.h"
#include "core/web/API.h"

namespace veska {
namespace {

constexpr Seconds kTimeForCoins = 2;

// Here every status but -1 means that the code was good.
BalanceBlock balancesUnlessRefused(const WebReply& reply) {
  // An empty block marks the gift as unpaid. A reply without a status is parsed like a good one.
  return reply.status() == -1 ? BalanceBlock{} : BalanceBlock::parse(reply);
}

QString giftText(Money chips, int wheelTurns) {
  QStringList gifts;
  // 500 chips and 2 turns are joined by "và"; with 0 turns the chips stand alone.
  if (chips > 0) gifts << QString::number(chips) + " chip";
  if (wheelTurns > 0) gifts << QString::number(wheelTurns) + " vòng quay đặc biệt";
  return "Bạn vừa nhận được " + gifts.join(" và ");
}

}  // namespace

GiftCode::GiftCode(Node root) : Component(root) {
  Popup(root).hideOnClose();
  onClick("redeem", [this] { BtnOKOnClick(); });
  txtGiftCode.onReturn([this] { BtnOKOnClick(); });
}

void GiftCode::onShown() { txtChipUser.setNumber(myInfo().CHIP()); }

void GiftCode::BtnOKOnClick() {
  if (txtGiftCode.text().isEmpty()) return;
  API::Instance().UseGiftCode(txtGiftCode.text(),
                              settle(balancesUnlessRefused, {this, &GiftCode::RspGiftCodeCallback}));
}

void GiftCode::RspGiftCodeCallback(const Settlement& gift) {
  if (!gift.paid) return AlertController::api().showAlert(gift.reply.failureText());
  txtChipUser.setNumber(myInfo().CHIP());

  const Money chips = gift.reply["chip_receive"].asLong();
  if (HostScreen* home = HostScreen::home(); home && chips > 0) {
    home->playGold(chips, {kWorldUnit, kWorldUnit}, false);
  } else {
    redrawHeader();
  }
  // The popup may have been closed before the reply came, and then no gift text follows.
  if (!root.active()) return;
  after(kTimeForCoins,
        [text = giftText(chips, gift.reply["wheel_receive"].asInt())] { AlertController::api().showAlert(text); });
}

}  // namespace veska
