/*
 * Fetches the news and shows it page by page, with a dot for each page. showNews takes the reply,
 * replaces the pages and opens the panel, and ShowPage is the single place that changes the
 * picture, the lit dot and the link. Page is the position that paging moves, while CurPage
 * remembers which dot to put out; clearPages resets both.
 */
#include "events/news/TinTucControll.h"

#include "core/state/GameHelper.h"
#include "core/ui/PopupTweens.h"
#include "core/web/API.h"
#include "engine/JSONNode.h"
#include "engine/platform/Platform.h"

namespace veska {
namespace {

constexpr auto kDot = "events/news/NewsDot.qml";
constexpr auto kDefaultPicture = "Logo/emblem";

}  // namespace

std::optional<std::vector<NewsPage>> parseNewsPages(const QString& text) {
  const JSONNode list = JSONNode::Parse(text);
  if (!list.isArray()) return {};
  std::vector<NewsPage> pages;
  // Each element is itself an array: the picture path comes first and the link second.
  for (const JSONNode& page : list) pages.push_back({page[0].text(), page[1].text()});
  return pages;
}

TinTucControll::TinTucControll(Node root) : Component(root) {
  PanelTinTuc.onClose([this] { CloseTinTuc(); });
  onClick("next", [this] { BtnRightClick(); });
  onClick("previous", [this] { BtnLeftClick(); });
  onClick("link", [this] { BtnLinkClick(); });
  XemTinTuc_Ver2();
}

void TinTucControll::XemTinTuc_Ver2() { API::Instance().RequestGet_New({this, &TinTucControll::showNews}); }

// A new list replaces the pages of the one before.
void TinTucControll::showNews(const QString& text) {
  const auto news = parseNewsPages(text);
  // An unreadable or empty reply removes the module only if it has nothing to show; pages from an
  // earlier reply stay.
  if (!news || news->empty()) {
    if (pages.empty()) root.destroy();
    return;
  }
  clearPages();
  pages = *news;
  for (std::size_t page = 0; page < pages.size(); ++page) DanhMuc.push_back(Content.create(kDot));
  PanelLoad.show();
  ShowPage(Page);
  // The pages are shown only when EnablePayment is set; otherwise the module removes itself even
  // though news has arrived.
  gameHelper().EnablePayment ? DoOpen(*this, PanelTinTuc) : root.destroy();
}

void TinTucControll::ShowPage(int page) {
  curLink = pages[page].link;
  // CurPage is -1 after clearPages, when no dot is lit yet and there is none to put out.
  if (CurPage != -1) DanhMuc[CurPage].set("lit", false);
  DanhMuc[page].set("lit", true);
  CurPage = page;
  // A picture that comes after another page has been asked for is dropped.
  ImgTinTuc.load(API::DOMAIN() + "/" + pages[page].picturePath, {this, [this] { PanelLoad.hide(); }});
}

void TinTucControll::BtnRightClick() {
  // With three pages the last position is 2, so paging stops there. The signed size makes an empty
  // list give -1, which also returns.
  if (Page >= std::ssize(pages) - 1) return;
  PanelLoad.show();
  ShowPage(++Page);
}

void TinTucControll::BtnLeftClick() {
  if (Page <= 0) return;
  PanelLoad.show();
  ShowPage(--Page);
}

void TinTucControll::BtnLinkClick() const {
  if (!curLink.isEmpty()) platform().links->open(curLink);
}

void TinTucControll::CloseTinTuc() {
  clearPages();
  DoClose(*this, PanelTinTuc, {this, [this] { root.destroy(); }});
}

void TinTucControll::clearPages() {
  for (const Node& dot : DanhMuc) dot.destroy();
  DanhMuc.clear();
  pages.clear();
  Page = 0;
  CurPage = -1;
  curLink.clear();
  ImgTinTuc.setSprite(kDefaultPicture);
}

}  // namespace veska
