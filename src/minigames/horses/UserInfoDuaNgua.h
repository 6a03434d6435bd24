// The player's panel in the horse-racing room: name, chips, the total staked on this race, and the way out.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"

namespace veska {

class UserInfoDuaNgua : public Component {
 public:
  explicit UserInfoDuaNgua(Node root);

  void ShowInfoUser(const QString& name, Money chip) const;
  // Starts the stake total afresh, and writes it in plain digits.
  void updateInfoBet(Money chip, Money moneyBet);
  void updateBetMoney(Money moneyBet);
  void updateChipUser(Money chip) const;

  Label TxtChipUser = part("chips");

 private:
  void Close() const;

  Label TxtNameUser = part("name");
  Label TxtMoneyBet = part("moneyBet");
  Label TxtMoneyWin = part("moneyWin");
  Money betMoney = 0;
};

}  // namespace veska
