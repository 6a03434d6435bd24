// Proposing ("cầu hôn"): a friend, a ring ("nhẫn"), a letter, the costs and the vow, each a popup.
#pragma once

#include "estate/marriage/Courtship.h"
#include "shop/Settlement.h"

namespace veska {

class Proposal : public Component {
 public:
  // `propose` is the module's button, which calls Btn_CauHonClick().
  Proposal(Node root, Button propose, const Courtship& courtship);

  void Btn_CauHonClick();
  // The ring catalogue, which the module asks for as it opens.
  void RspDanhSachNhan(const QString& text);

 private:
  struct Friend {
    QString entryId;  // of the friendship, which is what a proposal names
    QString name;
  };
  struct Ring {
    QString id;
    Money price = 0;
    QString url;
  };

  void RspDanhSachBanBe(const QString& text);
  void Close_DanhSachBanBe();
  void ChonDc_DoiTuongCauHon(const Friend& chosen);
  // No row unchooses.
  void ChonDc_Nhan(const Ring& chosen);
  void CloseThamThu();
  void OpenXacNhan();
  void Open_Pan_XacNhan_2();
  void GuiCauHon();
  void RspCauHon(const Settlement& result);

  Button BtnCauHon;
  const Courtship& courtship;
  Popup friendPanel = part("friends");
  Popup ringPanel = part("rings");
  Popup letterPanel = part("writing");
  Popup costPanel = part("costs");
  Popup vowPanel = part("vow");
  List rings = ringPanel.part("list");
  Input TamThu = letterPanel.part("letter");
  Friend beloved;
  Ring ring;
};

}  // namespace veska
