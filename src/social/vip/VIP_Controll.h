// The table of VIP levels: what each one asks and gives.
#pragma once

#include "engine/Component.h"

namespace veska {

class VIP_Controll : public Component {
 public:
  static constexpr auto kScene = "social/vip/VipTable.qml";

  explicit VIP_Controll(Node root);

  // Open and close the list ("danh sách").
  void MoDanhSachVip();
  void DongDanhSachVip();

 private:
  List Content = part("levels");
  Label TxtVip = part("ownLevel");
};

}  // namespace veska
