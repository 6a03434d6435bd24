// Events, tournaments and news on the home screen.
#include "app/home/HomeSection.h"
#include "app/home/HomeSections.h"
#include "core/state/DataHelper.h"
#include "core/state/GameHelper.h"
#include "core/web/API.h"
#include "events/news/TinTucControll.h"
#include "events/popup/PopupEventManager.h"

namespace veska {
namespace {

class EventSection : public HomeSection {
 public:
  EventSection(Node root, HomeControllerV2& home) : HomeSection(root, home) {
    bindScene("eventRoom", GameScene::EventScene);
    bindModule("menu/godOfGamblers", Modules::CuocThanBai);
    bindNotOpenYet("menu/tournament");

    bind("events", [this] { EventOnClick(); });
    bindModule("menu/eventNews", Modules::SuKien);
    bind("menu/news", [this] { news->XemTinTuc_Ver2(); });
    bind("menu/notice", [this] { XemTinTuc(); });
    if (gameHelper().EnablePayment && dataHelper().FIST_NEW <= kNewsVisits) {
      after(dataHelper().FIST_NEW == 0 ? kFirstNewsDelay : kNewsDelay, [this] { GoiThongBao(); });
    }
  }

 private:
  // The news opens by itself on the first three visits of a run, the first time a little later.
  static constexpr int kNewsVisits = 2;
  static constexpr Seconds kFirstNewsDelay = 7;
  static constexpr Seconds kNewsDelay = 2;

  void GoiThongBao() {
    news->XemTinTuc_Ver2();
    ++dataHelper().FIST_NEW;
  }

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
  Lazy<TinTucControll> news{popups};
};

}  // namespace

void attachEventSection(HomeControllerV2& home) { attachTo<EventSection>(home.root, home); }

}  // namespace veska
