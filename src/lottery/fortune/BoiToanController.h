// The fortune-stick screen: the player shakes the cylinder, and the web service draws a stick.
#pragma once

#include "lottery/fortune/ShopBoiToan.h"

namespace veska {

class BoiToanController : public Component {
 public:
  static constexpr auto kScene = "lottery/fortune/BoiToanScene.qml";

  explicit BoiToanController(Node root);

 private:
  void showSticks();
  void LacHuOnClick();
  void OnLacQueComplete(const QString& text);
  void readDraw(const WebReply& reply);
  void ShowPanelResult();
  void CloseOnClick();

  Node imgHuQue = part("cylinder");
  Label txtTurn = part("sticks");
  Popup panelResult = part("result");
  Node giftCard = part("result/card");
  Node panelFadeEffect = part("flash");
  ShopBoiToan& panelShop = attach<ShopBoiToan>("stickShop", root, method(&BoiToanController::showSticks));
  bool isLac = false;  // a shake is under way
};

}  // namespace veska
