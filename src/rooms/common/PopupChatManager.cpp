/*
 * Turns what the player picks or types into text for the table, and shows messages from the table
 * at the speaker's seat. PopupChatManager packs each choice into a RoomChatMessage and hands its
 * text to sendToTable; it draws nothing at a seat itself. SeatSpeech takes a parsed message with
 * its seat, fills the bubble or the icon there and hides it after kDisplayTime. Both use the same
 * phrase and emotion lists.
 */
#include "rooms/common/PopupChatManager.h"

#include "core/state/DataHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Ulti.h"
#include "core/ui/AlertController.h"

namespace veska {
namespace {

constexpr std::array lstQuickChat{"Chào người mới!",
                                  "Nhanh lên nào!",
                                  "Thua đi cưng!",
                                  "Ahihi...!!!",
                                  "Cho chết! Hihi.",
                                  "Tạm biệt!",
                                  "Mày hả bưởi!",
                                  "Cẩn thận nhé! ^^",
                                  "Sợ chưa?",
                                  "Bài đen quá!",
                                  "Có hàng, có hàng...!",
                                  "Xui rồi :(",
                                  "Xem quảng cáo đi mài",
                                  "Tiền Nhiều Để Làm Gì",
                                  "Chơi hết luôn đi",
                                  "Nhanh nào! nhà bao việc"};

// An emotion travels as its index, so new ones go at the end.
constexpr std::array lstSpriteEmotion{"😀", "😂", "😍", "😎", "😜", "🤑", "🥳", "😇", "🤔", "😴", "😱", "😭",
                                      "😡", "🤯", "😈", "🤡", "👍", "👎", "👏", "🙏", "💪", "🔥", "🍀", "🐷"};

constexpr Seconds kDisplayTime = 3;
constexpr QColor kPlainSpeech(255, 246, 224);
constexpr int kHighestPlainVip = 3;

// Levels up to 3 speak in the plain colour. From 4 on it is the ColorChat of that level, or the
// plain colour again if that does not parse.
QColor speechColour(int vipLevel) {
  if (vipLevel <= kHighestPlainVip) return kPlainSpeech;
  return Ulti::parseRgb(dataHelper().DicVipData.value(vipLevel).ColorChat).value_or(kPlainSpeech);
}

}  // namespace

// Reads sender, kind and payload, so "12#0#5" is emotion 5 from player 12. A number that matches
// no kind is not turned away here, but RspChat shows nothing for it.
std::optional<RoomChatMessage> RoomChatMessage::parse(const QString& text) {
  Fields fields(text, '#');
  const RoomChatMessage message{
      .senderId = fields.integer(0), .kind = static_cast<RoomChatKind>(fields.integer(1)), .payload = fields.text(2)};
  return fields.valid() ? std::optional(message) : std::nullopt;
}

// The kind travels as its enum number, so the order of RoomChatKind is part of the message format.
QString RoomChatMessage::toText() const {
  return QString::number(senderId) + '#' + QString::number(static_cast<int>(kind)) + '#' + payload;
}

PopupChatManager::PopupChatManager(Node root) : Component(root) {
  Popup(root).hideOnClose();
  onClick("send", [this] { BtnSendChatOnClick(); });
  inputChat.setLimit(kLongestText);
  inputChat.onReturn([this] { BtnSendChatOnClick(); });

  const List emotions = part("emotions");
  for (int id = 0; id < std::ssize(lstSpriteEmotion); ++id) {
    emotions.add([=, this](const Node& filled) {
      const Button cell = filled;
      Picture(cell.part("icon")).setSprite(lstSpriteEmotion[id]);
      cell.onClick([this, id] { RqChatEmotion(id); });
    });
  }
  const List moreEmotions = part("moreEmotionList");
  for (int id = 0; id < std::ssize(lstSpriteEmotion); ++id) {
    moreEmotions.add([=, this](const Node& filled) {
      const Button cell = filled;
      Picture(cell.part("icon")).setSprite(lstSpriteEmotion[id]);
      cell.onClick([this, id] { ItemChatEmotionOnClick_New(id); });
    });
  }
  onClick("emotionButton", [this] { panelEmotion_New.show(!panelEmotion_New.get("visible").toBool()); });
  const List phrases = part("phrases");
  for (const QString phrase : lstQuickChat) {
    phrases.add([=, this](const Node& filled) {
      const Button cell = filled;
      cell.setText(phrase);
      cell.onClick([this, phrase] { RqChatFree(phrase); });
    });
  }
  Toggle(part("emotionTab")).onChange([emotions, phrases](bool on) {
    emotions.show(on);
    phrases.show(!on);
  });
}

void PopupChatManager::Show() {
  inputChat.clear();
  Popup(root).open();
}

// Only typed text needs the VIP level; phrases and emotions do not pass through here. After a
// refusal the popup stays open with the text still in the input.
void PopupChatManager::BtnSendChatOnClick() {
  if (inputChat.text().isEmpty()) return;
  if (myInfo().MY_ID_VIP >= MyInfo::VIP_CHAT_ALLOW) return RqChatFree(inputChat.text());
  AlertController::api().showAlert("Bạn Phải Đạt Vip " + QString::number(MyInfo::VIP_CHAT_ALLOW) +
                                   " Mới Có Thể Dùng Tính Năng Này");
}

// Serves typed text and quick phrases alike, so both arrive as FreeText, in the colour of the
// speaker's VIP level. The type is 1 for text and 0 in sendEmotion.
void PopupChatManager::RqChatFree(const QString& text) {
  if (sendToTable) sendToTable(RoomChatMessage{myInfo().SFS_ID, RoomChatKind::FreeText, text}.toText(), 1);
  Hide();
}

void PopupChatManager::RqChatEmotion(int id) {
  sendEmotion(id);
  Hide();
}

void PopupChatManager::sendEmotion(int id) {
  const RoomChatMessage message{myInfo().SFS_ID, RoomChatKind::Emotion, QString::number(id)};
  if (sendToTable) sendToTable(message.toText(), 0);
}

// The second grid lies inside the popup, which stays open for the player to go on.
void PopupChatManager::ItemChatEmotionOnClick_New(int id) {
  sendEmotion(id);
  panelEmotion_New.hide();
}

void SeatSpeech::RspChat(const BasePlayerView& seat, const RoomChatMessage& message) {
  // A payload that is no number becomes -1 and fails both range checks, as does 24 among the 24
  // emotions. Free text does not use the index.
  const int index = parseInt(message.payload).value_or(-1);
  const auto within = [index](const auto& list) { return index >= 0 && index < std::ssize(list); };
  if (message.kind == RoomChatKind::FreeText) {
    showText(seat, message.payload, speechColour(seat.vipLevel()));
  } else if (message.kind == RoomChatKind::QuickPhrase && within(lstQuickChat)) {
    showText(seat, lstQuickChat[index], kPlainSpeech);
  } else if (message.kind == RoomChatKind::Emotion && within(lstSpriteEmotion)) {
    showEmotion(seat, lstSpriteEmotion[index]);
  }
}

void SeatSpeech::showText(const BasePlayerView& seat, const QString& text, const QColor& colour) {
  const Node bubble = seat.speechBubble();
  const Label speech = bubble.part("speech");
  speech.setText(text);
  speech.setColour(colour);
  bubble.show();
  // The new timer takes the place of the seat's earlier one, which is then stopped. Otherwise a
  // text sent 2 seconds after another would vanish after 1 second, when the first one's 3 ran out.
  std::exchange(lstThreadChatText[seat.ClientPos], after(kDisplayTime, [bubble] { bubble.hide(); })).stop();
}

void SeatSpeech::showEmotion(const BasePlayerView& seat, const Sprite& emotion) {
  const Picture icon = seat.emotion();
  icon.setSprite(emotion);
  icon.show();
  animate(icon).pulse({1.17, 1}, 0.5).repeat(3);
  // Kept apart from the text timers, so that a text and an emotion at one seat do not cut each
  // other short.
  std::exchange(lstThreadChatEmotion[seat.ClientPos], after(kDisplayTime, [icon] { icon.hide(); })).stop();
}

}  // namespace veska
