// Events and news on the home screen; the tournament has a section of its own.
#include <algorithm>

#include "app/home/HomeSection.h"
#include "app/home/HomeSections.h"
#include "core/web/API.h"
#include "events/popup/PopupEventManager.h"
#include "events/room/EventTimeBadge.h"

namespace veska {
namespace {

// A path below the web service's address: some text, with no blank, no markup and no address of its own.
bool isRelativePicturePath(const QString& text) {
  return !text.isEmpty() && !text.contains("://") &&
         std::ranges::none_of(text, [](QChar c) { return c.isSpace() || c == '<' || c == '>'; });
}

class EventSection : public HomeSection {
 public:
  EventSection(Node root, HomeControllerV2& home) : HomeSection(root, home) {
    bindScene("eventRoom", GameScene::EventScene);
    attachTo<EventTimeBadge>(part("eventRoom"));
    bindModule("menu/godOfGamblers", Modules::CuocThanBai);

    bind("events", [this] { EventOnClick(); });
    bindModule("menu/eventNews", Modules::SuKien);
    bindModule("menu/news", Modules::TinTuc);
    bind("menu/notice", [this] { XemTinTuc(); });
  }

 private:
  void EventOnClick() {
    home.SetEnableContent(false);
    events->Init({this, &EventSection::BackEventOnClick});
    events->Show();
  }

  void BackEventOnClick() {
    home.SetEnableContent(true);
    home.UpdateInfoUser();
  }

  // The notice ("tin tức": news) is one picture, whose path the web service names.
  void XemTinTuc() { API::Instance().BaseCallService("/event/noticeimage", {}, {this, &EventSection::ShowTinTuc}); }

  // A failed request gives no text, and a server in trouble an error page: neither names a picture.
  void ShowTinTuc(const QString& path) {
    if (!isRelativePicturePath(path)) return logLine("The notice names no picture");
    const Popup notice = popups.create("app/home/Notice.qml");
    notice.onClose([notice] { notice.destroy(); });
    Picture(notice.part("picture")).load(API::DOMAIN() + "/" + path);
  }

  Lazy<PopupEventManager> events{popups};
};

}  // namespace

void attachEventSection(HomeControllerV2& home) { attachTo<EventSection>(home.root, home); }

}  // namespace veska
