// The news ("tin tức") of the home screen: the service's notices as full pictures, one page at a time,
// with page dots, paging and a link that opens the page's address in the device's browser. The module
// asks for the news when it is made, opens when there is some, and is gone when it closes.
#pragma once

#include "engine/Component.h"

namespace veska {

struct NewsPage {
  QString picturePath;  // below the web service's base address
  QString link;         // may be empty
};

// Nothing unless the text is a JSON array. An element without a picture is left out.
std::optional<std::vector<NewsPage>> parseNewsPages(const QString& text);

class TinTucControll : public Component {
 public:
  static constexpr auto kScene = "events/news/NewsPanel.qml";

  explicit TinTucControll(Node root);

  // Asks for the news; the panel opens when it has some. A later list replaces the pages.
  void XemTinTuc_Ver2();

 private:
  void showNews(const QString& text);
  void ShowPage(int page);
  void BtnRightClick();
  void BtnLeftClick();
  void BtnLinkClick() const;
  void CloseTinTuc();
  void clearPages();

  Popup PanelTinTuc{root};
  Picture ImgTinTuc = part("picture");
  Node PanelLoad = part("loading");
  Node Content = part("dots");

  std::vector<NewsPage> pages;
  std::vector<Node> DanhMuc;  // the dot of each page
  int Page = 0;
  int CurPage = -1;  // the page whose dot is lit
  QString curLink;
};

}  // namespace veska
