// The pictures and web pages of the events popup.
#pragma once

#include "standin/StandIn.h"
#include "standin/frame/Painter.h"

namespace veska::standin {

// Registers its pages at construction, three pictures and a text for each catalogue entry. Paths
// are built from the event's name, so two entries must not share one.
class EventPosters : public Feature {
 public:
  explicit EventPosters(StandIn& server) : Feature(server) {
    for (const Json& event : catalogue("events/posters.json")) serve(event);
  }

 private:
  void serve(const Json& event) {
    const QString name = event.at("name"), emoji = event.at("emoji"), title = event.at("title");
    const QString text = event.at("text");
    const QColor colour(event.at("color").get<QString>());
    // Takes a painter, not a picture: painting happens at each request. The painters below capture
    // by value because they outlive serve.
    const auto picture = [&](const char* folder, auto paint) {
      web.page(QString("/files/events/%1/%2.png").arg(folder, name),
               {this, [paint = std::move(paint)](WebCall& call) { call.replyPicture(paint()); }});
    };
    picture("thumbnail", [=] { return paintDisc(emoji, colour); });
    picture("poster", [=] { return paintPoster(emoji, title, text, colour); });
    // The same icon for all events, though each has its own path.
    picture("action", [] { return paintIcon("👉"); });
    web.page("/events/" + name, {this, [=](WebCall& call) { call.replyText(title + "\n\n" + text); }});
  }
};

}  // namespace veska::standin
