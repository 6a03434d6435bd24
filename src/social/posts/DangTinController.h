// The public board of posts ("đăng tin"), on which a player may publish one for gems or chips.
#pragma once

#include "core/net/GamePacket.h"
#include "engine/Component.h"

namespace veska {

class DangTinController : public Component {
 public:
  static constexpr auto kScene = "social/posts/PanelDangTin.qml";

  explicit DangTinController(Node root);

 private:
  // The numbers are the server's.
  enum class Payment { None, Gems, Chips };

  void OpenPopupDangTin();
  void DangTin(Payment payment);
  void OnChatResponse(const GamePacket& packet);
  void showBoard(const GamePacket& packet);
  void showNewPost(const GamePacket& packet);
  void takeBalance(const GamePacket& packet) const;
  static List::Fill showPost(const ParamObject& post);

  List ContainerTinDang = part("posts/rows");
  Popup PopupTinDang = part("newPost");
  Input txtNoidungtin = part("newPost/text");

  int gemRequired = 0;
  int chipRequired = 0;
  Payment typeDangTin = Payment::None;
};

}  // namespace veska
