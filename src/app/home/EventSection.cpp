// Events and news on the home screen; the tournament has a section of its own.
#include "app/home/HomeSection.h"
#include "app/home/HomeSections.h"
#include "core/web/API.h"
#include "events/popup/PopupEventManager.h"

namespace veska {
namespace {

class EventSection : public HomeSection {
 public:
  EventSection(Node root, HomeControllerV2& home) : HomeSection(root, home) {
    bindScene("eventRoom", GameScene::EventScene);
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

  void ShowTinTuc(const QString& path) {
    const Popup notice = popups.create("app/home/Notice.qml");
    notice.onClose([notice] { notice.destroy(); });
    Picture(notice.part("picture")).load(API::DOMAIN() + "/" + path);
  }

  Lazy<PopupEventManager> events{popups};
};

}  // namespace

void attachEventSection(HomeControllerV2& home) { attachTo<EventSection>(home.root, home); }

}  // namespace veska
