// The events popup: a strip of thumbnails, the chosen event's poster and web page, and the free wheel.
// Its entries are the thumbnails of its layout.
#pragma once

#include "events/popup/ItemEventThumbView.h"
#include "minigames/wheels/PopupLuckyWheelManager.h"

namespace veska {

class PopupEventManager : public Component {
 public:
  static constexpr auto kScene = "events/popup/PopupEvent.qml";

  explicit PopupEventManager(Node root);

  // The popup hides itself when it runs `back`.
  void Init(Callback<> back) { backClick = std::move(back); }
  void Show() { root.bringToFront(), root.show(); }
  void Hide() { root.hide(); }

 private:
  struct ItemEventMainView {
    QString UrlSpr;
    QString UrlSprAction;
    QString UrlAction;
    bool IsAction = false;
    Sprite SprBig = {};
    Sprite SprAction = {};
  };

  void addEntry(const Node& thumbnail);
  void ItemThumbOnClick(int index);
  void showEntry();
  void fetch(const QString& url, Sprite ItemEventMainView::* cache);
  void showPictures();
  void showFreeWheel();
  void BtnActionOnClick();
  void BtnBackOnClick();

  PopupLuckyWheelManager& Wheel = attach<PopupLuckyWheelManager>("freeWheel");
  Picture imgMain = part("panel/poster");
  Picture imgAction = part("panel/actionPicture");
  Button btnAction = part("panel/action");
  const int IndexWheel = root.get("wheelIndex").toInt();

  std::vector<Ref<ItemEventThumbView>> lstItemThumb;
  std::vector<ItemEventMainView> lstItemMain;
  int CurrentIndex = 0;
  Node curEvent;  // the panel that the free-wheel button has opened
  Callback<> backClick;
};

}  // namespace veska
