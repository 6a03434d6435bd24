// Loans ("vay nợ"): borrows chips against the VIP level, repays them, and lists what has been done.
#pragma once

#include "core/net/GamePacket.h"
#include "engine/Component.h"
#include "engine/Text.h"

namespace veska {

class VayNoController : public Component {
 public:
  static constexpr auto kScene = "shop/bank/PanelVayNo.qml";

  explicit VayNoController(Node root);

 private:
  enum class Deal { Borrow, Repay };

  void Init();
  void bindAmountForm(const Popup& made);
  void askAmount(Deal deal);
  void setAmount(Money chips);
  void AddChip(Money chips);
  void OnClickOK();
  void OnClickLichSu();  // the history
  void OnClickCloseModule();

  void OnSFSResponse(const GamePacket& packet);
  void CreditInfoRes(const GamePacket& packet);
  void onDealAnswered(const GamePacket& packet, const QString& successText);
  void CreditHistoryRes(const GamePacket& packet);

  // The popups, made when first opened.
  LaterParts<Popup> PopupPlusChip{part("amountSpot"), [this] { return Popup(part("amountForm")); },
                                  [this](const Popup& made) { bindAmountForm(made); }};
  LaterParts<Popup> PopupLichsu{part("historySpot"), [this] { return Popup(part("history")); },
                                [](const Popup& made) { made.hideOnClose(); }};

  Deal statusVayTra = Deal::Borrow;
  Money chipCuuTro = 0;  // the amount chosen
};

}  // namespace veska
