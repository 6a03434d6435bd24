/*
 * Gathers named emoji while features are constructed, then paints and zips them all at the first
 * download and serves the same bytes afterwards. Entries added after that download would not
 * appear in it.
 */
#include "standin/files/ItemBundle.h"

#include "engine/platform/Bundle.h"
#include "standin/frame/Painter.h"

namespace veska::standin {
namespace {

constexpr Seconds kFrameTime = 0.15;

Frames<QImage> pulse(const QString& emoji) {
  Frames<QImage> animation{.frameTime = kFrameTime};
  // The sizes shrink and grow back, so the last frame leads to the first without a jump.
  for (const double scale : {1.0, 0.95, 0.9, 0.95}) animation.frames.push_back(paintIcon(emoji, scale));
  return animation;
}

}  // namespace

ItemBundle::ItemBundle(StandIn& server) : Feature(server) {
  web.page("/files/assetbundle/avoid_item/android/holdbundle", {this, &ItemBundle::serve});

  // The first is the master clan's protection; the others are the items on sale, by id.
  const Json& protections = catalogue("files/protections.json");
  for (std::size_t id = 0; id < protections.size(); ++id) {
    const QString emoji = protections[id].at("item");
    add(QString("%1_item").arg(id), emoji);
    add(QString("%1_efect").arg(id), protections[id].at("effect"));
    // The handler runs long after this loop, so it holds its own copy of the emoji.
    web.page(QString("/files/avoiditem/%1.png").arg(id),
             {this, [emoji](WebCall& call) { call.replyPicture(paintIcon(emoji)); }});
  }
}

void ItemBundle::serve(WebCall& call) {
  if (packed.isEmpty()) {
    std::map<QString, Frames<QImage>> entries;
    for (const auto& [name, emoji] : emojiByName) entries[name] = pulse(emoji);
    packed = Bundle::pack(entries);
  }
  call.replyBytes(packed, "application/zip");
}

}  // namespace veska::standin
