// A screen's own alert, with one OK button, and its toast.
#pragma once

#include "engine/Component.h"

namespace veska {

class PopupAlertManager : public Component {
 public:
  explicit PopupAlertManager(Node root) : Component(root) {}

  // OK closes the alert. The text may be coloured: escape what a player wrote.
  void Show(const QString& content) { Show(content, {this, &PopupAlertManager::Hide}); }
  // OK only calls back; the alert stays until Hide().
  void Show(const QString& content, Callback<> okClick);
  void Hide() {
    if (const Message* made = message.ifMade()) made->panel.hide();
  }
  // OK goes to the login scene.
  void ShowConnectionLost();

  // A line that rises and fades within a second.
  void ShowNoti(const QString& msg);
  void HideNoti() { panelNoti.hide(); }

  // Opens the store promotion: always the first time after a web initialisation, later now and then.
  void showAlertPromotion();

 private:
  // The alert's box, made the first time that it is shown.
  struct Message {
    Popup panel;
    Label text;
    Button ok;
  };
  LaterParts<Message> message{part("messages"),
                              [this] { return Message{part("message"), part("message/text"), part("message/ok")}; }};
  Node panelNoti = part("toast");
  Label txtNoti = part("toast/text");
};

}  // namespace veska
