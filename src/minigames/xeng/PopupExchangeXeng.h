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
  PopupExchangeXeng(Node root, Callback<> onClosed);

  void Show();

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
  const Callback<> onClosed;
};

}  // namespace veska
