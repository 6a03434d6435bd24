// Shows the player's own referral code, and takes that of whoever referred them for a reward.
#pragma once

#include "core/web/WebReply.h"
#include "engine/Component.h"

namespace veska {

class ReferralPanel : public Component {
 public:
  static constexpr auto kScene = "social/profile/ReferralPanel.qml";

  explicit ReferralPanel(Node root);

  void open();

 private:
  void SendRefIdToAPI();
  void onReply(const WebReply& reply, bool rewarded);

  Input MyRefId = part("ownCode");
  Input MyFriendRefId = part("friendCode");
  Button BtnSendRef = part("send");
};

}  // namespace veska
