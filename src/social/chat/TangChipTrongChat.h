// Gives chips ("tặng chip") to the player whose name was tapped in the chat. It stays active while its
// popup is closed, so that the balance in a late reply is not lost.
#pragma once

#include "core/net/GamePacket.h"
#include "engine/Component.h"
#include "engine/Text.h"

namespace veska {

struct ChipGiftLimits {
  Money minChip = 0;       // what the giver must keep
  Money min_transfer = 0;  // the smallest gift
  Money limitChip = 0;     // the largest gift at the giver's VIP level; 0 for none at all

  // Why the gift may not be sent; empty when it may.
  QString refusal(const QString& receiver, Money amount, Money balance) const;
};

class TangChipTrongChat : public Component {
 public:
  static constexpr auto kScene = "social/chat/TangChipTrongChat.qml";

  explicit TangChipTrongChat(Node root);

  // The popup opens once the server has told its limits.
  void TangChipClick(const QString& receiver);
  void CloseTangChip();

 private:
  static constexpr Money kFirstAmount = 1'000'000;

  void InitChangeChipComplete(const QString& text);
  void setAmount(Money amount);
  void XacNhanTangChip();
  void OnSFSResponse(const GamePacket& packet);

  Popup PopupTangChip = part("chipGift");

  QString TenNguoiNhan;  // the receiver's name
  Money chipTang = 0;    // the amount
  ChipGiftLimits limits;
  bool opening = false;
  // Gifts from other screens, of gems too, are answered under the same command.
  int unanswered = 0;
};

}  // namespace veska
