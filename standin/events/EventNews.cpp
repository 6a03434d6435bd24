/*
 * Serves the news pages from one catalogue: a painted picture and a text for each, plus a list
 * that ties them together. A page is known by its index in the catalogue, which the constructor
 * and listPages must count alike.
 */
#include "standin/events/EventNews.h"

#include "standin/frame/Painter.h"

namespace veska::standin {
namespace {

const Json& news() { return catalogue("events/news.json"); }

// Has no leading slash, as the client's list shows it; the constructor adds one to register the
// page.
QString picturePath(int page) { return QString("files/news/page_%1.png").arg(page); }

}  // namespace

EventNews::EventNews(StandIn& server) : Feature(server) {
  web.api("/event/noticeimagesv2", {this, &EventNews::listPages});
  web.api("/eventnews/get", {this, [](WebCall& call) { call.reply({{"status", 1}, {"data", news().at("events")}}); }});

  const Json& pages = news().at("pages");
  for (int page = 0; page < std::ssize(pages); ++page) {
    const Json& entry = pages.at(page);
    // Copied out because the handlers capture them by value and run long after this loop.
    const QString emoji = entry.at("emoji"), title = entry.at("title"), text = entry.at("text");
    const QColor colour(entry.at("color").get<QString>());
    web.page("/" + picturePath(page),
             {this, [=](WebCall& call) { call.replyPicture(paintPoster(emoji, title, text, colour)); }});
    web.page(QString("/news/%1").arg(page), {this, [=](WebCall& call) { call.replyText(title + "\n\n" + text); }});
  }
}

void EventNews::listPages(WebCall& call) {
  Json list = Json::array();
  const Json& pages = news().at("pages");
  for (int page = 0; page < std::ssize(pages); ++page) {
    const bool hasLink = pages.at(page).at("link");
    // A page without a link gets an empty address.
    list.push_back({picturePath(page), hasLink ? web.address(QString("/news/%1").arg(page)) : QString()});
  }
  call.reply(list);
}

}  // namespace veska::standin
