// Small pieces that a scene may attach.
#pragma once

#include "engine/Component.h"

namespace veska {

namespace TweenHelper {
// Shows a panel and fades it in from the opacity it has.
Tween ShowAlpha(const Owner& owner, const Node& panel, Seconds duration);
}  // namespace TweenHelper

// A label for the lag.
class PingPongManager : public Component {
 public:
  explicit PingPongManager(Node root) : Component(root) {}

  void Show(const QString& msg) { Label(root).setText(msg); }
};

// Shows or hides some items by the switch "ShowIOS" of the server's configuration, then removes itself.
class IOSDisable : public Component {
 public:
  IOSDisable(Node root, std::vector<Node> lstObject) : Component(root), lstObject(std::move(lstObject)) {}

  void getConfigIOS();

 private:
  const std::vector<Node> lstObject;
};

}  // namespace veska
