// The chat at a table: a popup of emotions, quick phrases and free text, and what shows at the
// speaker's seat for a moment.
#pragma once

#include "rooms/common/BasePlayerView.h"

namespace veska {

enum class RoomChatKind { Emotion, QuickPhrase, FreeText };

struct RoomChatMessage {
  int senderId = 0;
  RoomChatKind kind = RoomChatKind::FreeText;
  QString payload;  // the text, or the index of an emotion or phrase

  static std::optional<RoomChatMessage> parse(const QString& text);
  QString toText() const;
};

class PopupChatManager : public Component {
 public:
  static constexpr auto kScene = "rooms/common/PopupChat.qml";
  // The most that a player may type, in UTF-16 units: every seat's bubble has room for it.
  static constexpr int kLongestText = 80;

  explicit PopupChatManager(Node root);

  void Show();
  void Hide() { root.hide(); }

  // The room's way to its table: a public message of the given type.
  std::function<void(const QString& message, int type)> sendToTable;

 private:
  void BtnSendChatOnClick();
  void RqChatFree(const QString& text);
  void RqChatEmotion(int id);
  void ItemChatEmotionOnClick_New(int id);
  void sendEmotion(int id);

  Input inputChat = part("input");
  // A second grid of emotions beside the input, opened and closed by its button.
  Node panelEmotion_New = part("moreEmotions");
};

// Shows the messages of a room at their seats.
class SeatSpeech : public Component {
 public:
  explicit SeatSpeech(Node root) : Component(root) {}

  void RspChat(const BasePlayerView& seat, const RoomChatMessage& message);

 private:
  void showText(const BasePlayerView& seat, const QString& text, const QColor& colour);
  void showEmotion(const BasePlayerView& seat, const Sprite& emotion);

  // By seat position.
  std::map<int, TaskHandle> lstThreadChatText;
  std::map<int, TaskHandle> lstThreadChatEmotion;
};

}  // namespace veska
