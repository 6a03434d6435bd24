// Large painted pictures kept as raw pixels in a folder of regenerable files, so that a later run
// copies them instead of painting them again: reading a backdrop costs a millisecond or two, and
// painting it forty.
//
// A record is named after everything its pixels depend on, so it is never out of date: a changed
// drawing, size or look, font of its text, or a new record format, gives another name. It is written whole or not at
// all, which lets two clients share the folder, and checked as it is read: a record that is cut
// short, damaged or not ours reads as none, and is painted again and replaced. The folder is kept
// under a cap by removing the records used least recently.
#pragma once

#include <QImage>
#include <QString>

namespace veska {

class PictureStore {
 public:
  static constexpr qint64 kCap = 128 << 20;

  // An empty folder keeps nothing.
  explicit PictureStore(QString folder, qint64 cap = kCap);

  // The name of a drawing's pixels at a size and in a look, in the fonts installed now.
  static QString nameOf(const QByteArray& drawing, QSize pixels, QRgb tint, bool round);

  // A null image when nothing sound of that size is stored under the name.
  QImage load(const QString& name, QSize size) const;
  // Into an image of the stored size in either storable format, which takes the stored one; false,
  // with the pixels in any state, when nothing sound is stored under the name.
  bool loadInto(const QString& name, QImage& image) const;
  // Replaces what is stored under the name; a failure leaves nothing, or the old record.
  void save(const QString& name, const QImage& image) const;

 private:
  QString pathOf(const QString& name) const;
  void trim() const;

  QString folder;
  qint64 cap;
};

}  // namespace veska
