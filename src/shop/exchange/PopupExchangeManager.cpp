/*
 * Exchanges gold for phone cards or chips in a popup with a tab for each. Show() fetches the rate
 * table if it has not been read yet, and ResponseAPI() calls Show() again once it has. A tapped
 * row goes through confirm(), which asks, sends one request and hands the settled reply to
 * onExchanged(). Cards and chips each have their own step, but share the question popup.
 */
#include "shop/exchange/PopupExchangeManager.h"

#include "core/net/SFS.h"
#include "core/state/DataHelper.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/web/API.h"

namespace veska {
namespace {

using Utilities::GetStringMoneyByLong;

constexpr Seconds kNoticeTime = 3;

Sprite GetSpriteProvider(const QString& name) {
  // Any other name, including an empty one, gets an empty sprite instead of a path to a picture.
  return QStringList{"viettel", "mobifone", "vinaphone"}.contains(name) ? Sprite("Money/" + name) : Sprite();
}

// A reply that was not accepted yields an empty block, so balances it may carry are not used.
BalanceBlock balancesWhenAccepted(const WebReply& reply) {
  return reply.accepted() ? reply.balances() : BalanceBlock{};
}

}  // namespace

PopupExchangeManager::PopupExchangeManager(Node root) : Component(root), rates(perRun<ExchangeRateTable>()) {
  for (const Toggle& tab : {toggleCard, toggleChip}) tab.onSelect([this] { SetEnablePanelContent(); });
}

void PopupExchangeManager::Init(onCallBackString onExchanged, onCallBack onBack) {
  callBackExchanged = std::move(onExchanged);
  panel.onClose(onBack);
  Label(part("panel/name")).setText(myInfo().NAME);
}

void PopupExchangeManager::ResponseAPI(const QString& json) {
  // The popup opens by itself only if no button was tapped since the request: asked at 7 taps, it
  // opens at 7 but not at 8. Clearing the count also marks the request as finished, so a failed
  // one can be repeated.
  const bool stillWanted = std::exchange(tapsWhenAsked, std::nullopt) == perRun<WidgetHooks>().buttonTaps;
  const WebReply reply(json);
  // The table is left alone here, so isRequested does not change and a later Show() can ask again.
  if (!reply["gold_to_chip"].isObject()) {
    if (stillWanted) AlertController::api().showAlert(reply.failureText());
    return;
  }
  rates.update(reply);
  // Phone cards are offered wherever the service names the carriers and the cards they sell.
  gameHelper().EnableExchange = !rates.providers.isEmpty() && !rates.cards.empty();
  if (stillWanted && root.active()) Show();
}

void PopupExchangeManager::Show() {
  // A further call while waiting sends nothing but stores the newer tap count, so the reply still
  // opens the popup if that tap was the last.
  if (!rates.isRequested) {
    // One request at a time, however often the player taps while it is on its way.
    if (!std::exchange(tapsWhenAsked, perRun<WidgetHooks>().buttonTaps)) {
      API::Instance().RequestExchangeData({this, &PopupExchangeManager::ResponseAPI});
    }
    return;
  }
  // The exchange stands first so that the flag is cleared even on the first build; behind isInited
  // it would be skipped and cause a needless rebuild next time.
  if (std::exchange(gameHelper().IsChangeVippoint, false) || !isInited) {
    InitCard();
    InitChip();
    isInited = true;
  }
  ShowUserInfo();
  root.bringToFront();
  panel.show();
  // Without cards on offer their tab is hidden, so the chip tab has to be the one switched on.
  toggleCard.show(gameHelper().EnableExchange);
  (gameHelper().EnableExchange ? toggleCard : toggleChip).setOn();
  SetEnablePanelContent();
}

void PopupExchangeManager::InitCard() {
  cardRows.clear();
  // Locks are worked out here and not when a row is filled, so a refill keeps them; a changed VIP
  // level needs this whole method again.
  const int vipLevel = GameHelper::GetVipLevel(myInfo().VIPPOINT);
  for (int index = 0; const Offer& card : rates.cards) {
    // The lock only informs: the service decides.
    const auto level = rates.lockOfCard(index++, vipLevel);
    cardRows.add([this, card, lock = level ? "VIP " + QString::number(*level) : QString()](const Node& filled) {
      const Button row = filled;
      Label(row.part("value")).setText(GetStringMoneyByLong(card.value));
      Label(row.part("price")).setText(GetStringMoneyByLong(card.gold));
      // Read at each fill, which is how a refill after choosing another carrier changes the
      // pictures.
      Picture(row.part("picture")).setSprite(GetSpriteProvider(CurrentProvider));
      row.set("lock", lock);
      row.onClick([this, card] { ItemCardOnClick(card); });
    });
  }

  providerRows.clear();
  for (const QString& provider : rates.providers) {
    // The providers' toggles lie in rows of their own: the chosen one is the current provider.
    providerRows.add([this, provider](const Node& filled) {
      const Toggle row = filled;
      row.set("text", provider.left(1).toUpper() + provider.mid(1));
      row.setOn(provider == CurrentProvider);
      row.onSelect([this, provider] { ItemCardProviderOnClick(provider); });
    });
  }
  // Each rebuild goes back to the first carrier. It comes last because it refills both lists.
  if (!rates.providers.isEmpty()) ItemCardProviderOnClick(rates.providers.front());
}

void PopupExchangeManager::InitChip() {
  panelChip.clear();
  for (int position = 1; const Offer& pack : rates.chipPacks) {
    // The capture takes the old value and then advances the loop's counter, so packs are numbered
    // from 1.
    panelChip.add([this, pack, position = position++](const Node& filled) {
      const Button row = filled;
      Label(row.part("value")).setText(GetStringMoneyByLong(pack.value));
      Label(row.part("price")).setText(GetStringMoneyByLong(pack.gold));
      Picture(row.part("picture")).setSprite(DataHelper::GetGoldItem(position));
      row.onClick([this, pack] { ItemChipOnClick(pack); });
    });
  }
}

void PopupExchangeManager::ShowUserInfo() {
  txtChipUser.setText(GetStringMoneyByLong(myInfo().CHIP()));
  txtGoldUser.setText(GetStringMoneyByLong(myInfo().GOLD));
  DataHelper::GetAvatar(myInfo().AvatarName, avatar.portrait);
  avatar.border.setSprite(DataHelper::GetVip(myInfo().VIPPOINT));
}

void PopupExchangeManager::SetEnablePanelContent() {
  panelCard.show(toggleCard.isOn());
  panelChip.show(toggleChip.isOn());
}

void PopupExchangeManager::ItemCardProviderOnClick(const QString& provider) {
  // Must precede the refills, since the rows of both lists read it.
  CurrentProvider = provider;
  cardRows.refill();
  providerRows.refill();
}

// The carrier is copied when the question is asked, so switching carriers afterwards does not
// alter the request.
void PopupExchangeManager::ItemCardOnClick(Offer card) {
  confirm(cardStep,
          "Dùng " + GetStringMoneyByLong(card.gold) + " Gold đổi thẻ cào " + GetStringMoneyByLong(card.value) + ".",
          [provider = CurrentProvider, card](onCallBackString done) {
            API::Instance().RequestExchangeCard(provider, card.value, done);
          });
}

// A pack is requested by its gold price, whereas a card is requested by its face value.
void PopupExchangeManager::ItemChipOnClick(Offer pack) {
  confirm(chipStep,
          "Dùng " + GetStringMoneyByLong(pack.gold) + " Gold đổi " + GetStringMoneyByLong(pack.value) + " chip.",
          [pack](onCallBackString done) { API::Instance().RequestExchangeChip(pack.gold, done); });
}

// The question stays up until the reply. Closing it does not call back a request that has been sent.
void PopupExchangeManager::confirm(Step& step, const QString& question, std::function<void(onCallBackString)> request) {
  // A second tap of the same kind is ignored from the question until the reply. The lambdas below
  // keep a reference to step after this method returns, so it must be a member of this object.
  if (step != Step::Idle) return;
  step = Step::Confirming;
  const auto decline = [this, &step] {
    popupFull.Hide();
    // After the request has gone out the step stays Sent, which blocks another exchange of this
    // kind until the reply.
    if (step == Step::Confirming) step = Step::Idle;
  };
  const auto finish = [this, &step](const Settlement& exchange) {
    step = Step::Idle;
    // The other kind may be using the popup by now: if a sent card question was closed and a chip
    // question opened, the card's reply must not hide it.
    if (cardStep != Step::Confirming && chipStep != Step::Confirming) popupFull.Hide();
    onExchanged(exchange);
  };
  const auto agree = [this, &step, request = std::move(request), finish] {
    // A second tap on agree finds Sent already there and sends nothing.
    if (std::exchange(step, Step::Sent) != Step::Sent) request(settle(balancesWhenAccepted, {this, finish}));
  };
  popupFull.Show(question, {this, decline}, {this, agree});
}

void PopupExchangeManager::onExchanged(const Settlement& exchange) {
  if (!exchange.paid) return ShowMessagePurchased(exchange.reply.failureText());
  ShowUserInfo();
  // The exchange went through the web service, so the game server is asked separately for fresh
  // data.
  SFS::Instance().SendZoneRefreshData();
  callBackExchanged(exchange.reply.message());
}

void PopupExchangeManager::ShowMessagePurchased(const QString& msg) {
  txtNoti.setText(msg);
  txtNoti.parent().show();
  // Without this, a message shown 2 seconds after another would be hidden by the first timer after
  // 1 second instead of 3.
  notice.stop();
  notice = after(kNoticeTime, [this] { txtNoti.parent().hide(); });
}

}  // namespace veska
