// The safe box ("két sắt"): chips kept apart from the playing balance, behind a secret of four digits.
// A host places KetSat.qml, attaches this to its part "safeBox", and opens it.
#pragma once

#include "core/net/GamePacket.h"
#include "engine/Component.h"
#include "engine/Text.h"

namespace veska {

class KetSatConTroll : public Component {
 public:
  explicit KetSatConTroll(Node root);

  // Asks for the box's state, and shows the box if the player may use it.
  void KiemTraKetSat();
  // For a host that asked for the box's state itself: shows the answer, starting on the withdraw page, from
  // which chips can go straight to a table.
  void showFromChat(const QString& checked);

  // Told whether the box has opened.
  Callback<bool> onChecked;

 private:
  void onHidden() override;

  void RspCheckPass(const QString& text);
  void showPage(const Node& page);
  void makeAmountButtons(const Node& page);
  void showBalances();
  void KiemTraLuot();  // shows the turns left

  void InitPass();
  void RspInitPass(const QString& text);
  void QuenMatKhau();  // forgotten secret

  void GuiChip();  // deposit
  void RutChip();  // withdraw
  void OnChatResponse(const GamePacket& packet);
  void takeTransaction(const GamePacket& packet, const Input& amount);

  Node PanelPass = part("secretPage");
  Node PanelGui = part("depositPage");
  Node PanelRut = part("withdrawPage");
  Toggle BtnGui = part("depositTab");
  Toggle BtnRut = part("withdrawTab");
  Input InputMatKhau = part("newSecret");
  Input InputXacNhanMatKhau = part("repeatedSecret");
  Input InputEmail = part("email");
  Input InputCHIPgui = part("depositPage/amount");
  Input InputChipRut = part("withdrawPage/amount");
  Input InputMatKhauRut = part("secret");
  Label TxtChip = part("inHand");
  Label TxtChipTrongKet = part("inBox");
  Label TxtLuot = part("turns");

  int TURN = 0;  // transactions left today
  int unanswered = 0;
  bool isOpenFromChat = false;
};

}  // namespace veska
