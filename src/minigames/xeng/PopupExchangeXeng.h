// Turns gems into the fruit machine's points, and points back into gems.
#pragma once

#include "minigames/xeng/HoldButtonHelper.h"
#include "minigames/xeng/XengView.h"

namespace veska {

// Points per gem, in each direction; 0 until the service has told them.
struct XengRates {
  int GemToPoint = 0;
  int PointToGem = 0;
};

class PopupExchangeXeng : public Component {
 public:
  static constexpr auto kScene = "minigames/xeng/PopupExchangeXeng.qml";

  explicit PopupExchangeXeng(Node root);

  void Show();
  // What to do once it has been closed, or once an exchange is stored after that.
  void whenClosed(Callback<> closed) { onClosed = std::move(closed); }

 private:
  void chooseGems(Money gems);
  void choosePoints(Money points);
  void ExchangeGemToPoint();
  void ExchangePointToGem();
  Callback<const QString&> storeExchange();

  const XengRates& rates = perRun<XengRates>();
  Counter txtGem = part("gemsIn");
  Counter txtEchangePoint = part("pointsOut");
  Counter txtPoint = part("pointsIn");
  Counter txtExchangeGem = part("gemsOut");
  HoldButtonHelper& holdButtonHelper = attachTo<HoldButtonHelper>(root);
  Callback<> onClosed;
};

}  // namespace veska
