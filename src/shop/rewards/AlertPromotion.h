// Announces the bonus on store purchases and its last day.
#pragma once

#include "engine/Component.h"

namespace veska {

class AlertPromotion : public Component {
 public:
  static constexpr auto kScene = "shop/rewards/AlertPromotion.qml";

  explicit AlertPromotion(Node root);
};

}  // namespace veska
