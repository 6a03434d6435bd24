// Spends gold on a phone card or a pack of chips, at rates that are fetched once per run.
#pragma once

#include "core/ui/AvatarView.h"
#include "core/ui/PopupFullManager.h"
#include "shop/Settlement.h"
#include "shop/exchange/ExchangeRateTable.h"

namespace veska {

class PopupExchangeManager : public Component {
 public:
  static constexpr auto kScene = "shop/exchange/PopupExchangeManager.qml";

  explicit PopupExchangeManager(Node root);

  // onExchanged gets the service's message after each successful exchange.
  void Init(onCallBackString onExchanged, onCallBack onBack);
  // The popup appears only once the rates are known. Until then the first call asks for them, and the popup opens
  // when they come if the player has tapped nothing else meanwhile.
  void Show();
  void Hide() { panel.hide(); }
  void ShowMessagePurchased(const QString& msg);

 private:
  using Offer = ExchangeRateTable::Offer;
  enum class Step { Idle, Confirming, Sent };

  void ResponseAPI(const QString& json);
  void InitCard();
  void InitChip();
  void ShowUserInfo();
  void SetEnablePanelContent();
  void ItemCardProviderOnClick(const QString& provider);

  void ItemCardOnClick(Offer card);
  void ItemChipOnClick(Offer pack);
  void confirm(Step& step, const QString& question, std::function<void(onCallBackString)> request);
  void onExchanged(const Settlement& exchange);

  Popup panel = part("panel");
  Toggle toggleCard = part("panel/cardTab");
  Toggle toggleChip = part("panel/chipTab");
  Node panelCard = part("panel/cardPage");
  List providerRows = part("panel/providers");
  List cardRows = part("panel/cards");
  List panelChip = part("panel/packs");
  Label txtChipUser = part("panel/chips");
  Label txtGoldUser = part("panel/gold");
  AvatarView avatar = part("panel/avatar");
  Label txtNoti = part("panel/noticeText");
  PopupFullManager& popupFull = attach<PopupFullManager>("confirm");

  ExchangeRateTable& rates;
  onCallBackString callBackExchanged;
  QString CurrentProvider;
  Step cardStep = Step::Idle;
  Step chipStep = Step::Idle;
  TaskHandle notice;
  bool isInited = false;  // the rows have been built
  // While the rates are asked for: the count of taps when the player last asked to see them.
  std::optional<int> tapsWhenAsked;
};

}  // namespace veska
