// The view of a timed arena competition. It sends nothing: its owner feeds it, and answers its
// back, register and start buttons.
#pragma once

#include "engine/Component.h"
#include "engine/JSONNode.h"

namespace veska {

class PopupArenaManager : public Component {
 public:
  static constexpr auto kScene = "events/arena/PopupArena.qml";

  explicit PopupArenaManager(Node root);

  // `finish` is kept, but its button does nothing.
  void Init(Callback<> back, Callback<> registered, Callback<> start, Callback<> finish);
  void Show() { root.bringToFront(), root.show(); }
  void Hide() { root.hide(); }

  void ShowName(const Sprite& picture) { imgName.setSprite(picture); }
  // 0 before the competition; anything else while it runs.
  void ShowStatus(int status);
  void ShowUserCount(int count);
  void ShowRemainTime(double seconds);
  // Arrays of {"username", "chip"}, the chips as a number or as text.
  void InitTopAchivement(const JSONNode& daily, const JSONNode& weekly);
  void ShowAchivement();
  void SetEnableBtnRegister(bool shown) { btnRegister.show(shown); }
  void SetEnableBtnStart(bool shown, bool usable);
  void ShowPopupMatching() { popupMatching.show(); }
  void HidePopupMatching() { popupMatching.hide(); }

  bool IsStarted = false;

 private:
  void onUpdate(Seconds elapsed) override;
  void showTime(double seconds);
  void ShowTopAchivement(const JSONNode& list);

  Picture imgName = part("name");
  Label txtTimeRemain = part("timeRemain");
  Button btnRegister = part("register");
  Button btnStart = part("start");
  Toggle toggleDaily = part("daily");
  Toggle toggleWeekly = part("weekly");
  List trsfAchivParent = part("top");
  Node popupMatching = part("matching");

  double timeRemain = 0;
  JSONNode nodeTopDaily;
  JSONNode nodeTopWeekly;
  Callback<> backClick;
  Callback<> registerClick;
  Callback<> startClick;
  Callback<> finishClick;
};

}  // namespace veska
