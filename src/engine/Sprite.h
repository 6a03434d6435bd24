// What a Picture shows: a drawing of our own, an emoji, or a downloaded image.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace veska {

class Sprite {
 public:
  Sprite() = default;
  // "Icon/chip" names src/ui/pictures/Icon/chip.svg; a name such as "🐯" is that emoji.
  Sprite(QString name) : resource(std::move(name)) {}
  Sprite(const char* name) : resource(name) {}

  // A PNG or JPEG file's picture; empty when the bytes are none, a PNG cut short or damaged, or an
  // unreasonably large picture.
  static Sprite decode(const QByteArray& bytes);

  explicit operator bool() const { return !resource.isEmpty() || !pixels.isNull(); }
  const QString& name() const { return resource; }
  const QImage& image() const { return pixels; }

 private:
  QString resource;
  QImage pixels;
};

}  // namespace veska
