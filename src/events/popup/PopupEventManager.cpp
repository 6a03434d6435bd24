/*
 * Runs the events popup, where choosing a thumbnail changes the poster, the action button and the
 * wheel. addEntry fills lstItemThumb and lstItemMain in step, so CurrentIndex addresses the same
 * event in both. showEntry starts the downloads and draws what is already there, and showPictures
 * runs again as each picture arrives.
 */
#include "events/popup/PopupEventManager.h"

#include "core/web/API.h"
#include "core/web/Downloads.h"
#include "engine/platform/Platform.h"

namespace veska {

PopupEventManager::PopupEventManager(Node root) : Component(root) {
  Popup(part("panel")).onClose([this] { BtnBackOnClick(); });
  onClick("panel/openWheel", [this] { showFreeWheel(); });
  btnAction.onClick([this] { BtnActionOnClick(); });
  for (const Node& thumbnail : part("panel/thumbnails").children()) addEntry(thumbnail);
  // This reads the entry at index 0, so the layout has to hold at least one thumbnail.
  showEntry();
}

void PopupEventManager::addEntry(const Node& thumbnail) {
  const auto address = [&thumbnail](const char* path) -> QString {
    return API::DOMAIN() + thumbnail.get(path).toString();
  };
  // The index is taken before either list grows, so it equals the position this entry is about to
  // get.
  const Callback<> choose(this, [this, index = static_cast<int>(lstItemMain.size())] { ItemThumbOnClick(index); });
  lstItemThumb.emplace_back(attachTo<ItemEventThumbView>(thumbnail, address("thumbnailPath"), choose));
  lstItemMain.push_back({.UrlSpr = address("posterPath"),
                         .UrlSprAction = address("actionPicturePath"),
                         .UrlAction = address("pagePath"),
                         .IsAction = thumbnail.get("hasAction").toBool()});
}

void PopupEventManager::ItemThumbOnClick(int index) {
  // A rolling wheel must not be hidden by a change of entry, so clicks are ignored until it stops.
  if (index == CurrentIndex || Wheel.IsRolling()) return;
  for (int position = 0; position < std::ssize(lstItemThumb); ++position) {
    lstItemThumb[position]->SetSelected(position == index);
  }
  CurrentIndex = index;
  showEntry();
}

void PopupEventManager::showEntry() {
  const ItemEventMainView& entry = lstItemMain[CurrentIndex];
  fetch(entry.UrlSpr, &ItemEventMainView::SprBig);
  if (entry.IsAction) fetch(entry.UrlSprAction, &ItemEventMainView::SprAction);
  showPictures();
  btnAction.show(entry.IsAction);
  CurrentIndex == IndexWheel ? Wheel.Show() : Wheel.Hide();
}

// The picture is kept by the entry that asked for it, and shows only while that entry is chosen.
void PopupEventManager::fetch(const QString& url, Sprite ItemEventMainView::* cache) {
  if (lstItemMain[CurrentIndex].*cache) return;
  // The index is captured at the request because the player may choose another entry before the
  // picture arrives. A failed download stores nothing, so the next selection of that entry tries
  // again.
  downloadPicture(url, {this, [this, cache, index = CurrentIndex](const Sprite& picture) {
                          if (!picture) return;
                          lstItemMain[index].*cache = picture;
                          showPictures();
                        }});
}

void PopupEventManager::showPictures() {
  const ItemEventMainView& entry = lstItemMain[CurrentIndex];
  imgMain.setSprite(entry.SprBig);
  imgAction.setSprite(entry.SprAction);
  // The action picture stays hidden until its sprite has loaded, and for entries that have none.
  imgAction.show(static_cast<bool>(entry.SprAction));
}

void PopupEventManager::showFreeWheel() {
  Wheel.Show();
  // Remembered so that BtnBackOnClick can hide the wheel together with the popup.
  curEvent = Wheel.root;
}

void PopupEventManager::BtnActionOnClick() { platform().links->openWebView(lstItemMain[CurrentIndex].UrlAction); }

void PopupEventManager::BtnBackOnClick() {
  if (Wheel.IsRolling()) return;
  Hide();
  backClick();
  curEvent.hide();
}

}  // namespace veska
