// The proposals that the player has received ("thư ngỏ"): reading, declining and accepting them.
#pragma once

#include "estate/marriage/Courtship.h"

namespace veska {

class ProposalLetters : public Component {
 public:
  // `open` is the module's button, which calls Btn_LoiNGo_Click().
  ProposalLetters(Node root, Button open, const Courtship& courtship);

  void Btn_LoiNGo_Click();

 private:
  struct Letter {
    QString id;
    QString proposer;
    QString message;
    QString ringUrl;
    List::Entry row = 0;
  };

  void RspDanhSachThuCauHon(const QString& text);
  void addRow(const JSONNode& invitation);
  void DocThu(const Letter& letter);
  void confirmDeclining(const QString& question, const Letter& letter);
  void ThucHienXoaThu(const Letter& letter);
  void XacNhanKetHon();
  void Open_Pan_XacNhan_3();
  void XacNhanDongYKetHon();

  Button BtnThuNgo;
  const Courtship& courtship;
  Popup listPanel = part("inbox");
  Popup letterPanel = part("reading");
  Popup acceptPanel = part("accepting");
  Popup vowPanel = part("vow");
  List list = listPanel.part("list");
  Letter opened;
};

}  // namespace veska
