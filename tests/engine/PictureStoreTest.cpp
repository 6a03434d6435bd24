#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "engine/internal/Painting.h"
#include "engine/internal/PictureStore.h"
#include "engine/platform/Files.h"
#include "support/FakePlatform.h"
#include "support/SceneTest.h"

namespace veska {
namespace {

QByteArray flipped(QByteArray bytes, qsizetype at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 1);
  return bytes;
}

// One of the installed faces of the kit's font under another family name, in both the encodings of its
// names: the renamed face is a font that no system has installed.
QByteArray renamedFace(const QString& face, const QByteArray& family) {
  const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, "fonts/opentype/inter/" + face);
  QByteArray bytes = readFile(path).value_or(QByteArray());
  const auto wide = [](const QByteArray& name) {
    QByteArray encoded;
    for (const char letter : name) encoded += QByteArray(1, '\0') + letter;
    return encoded;
  };
  return bytes.replace("Inter", family).replace(wide("Inter"), wide(family));
}

class PictureStoreTest : public SceneTest {
 protected:
  PictureStoreTest() { platform().cacheFolder = cache.path(); }

  // The window with the backdrop shown, painted or taken from the store, and the store written:
  // pixels are written on the pool once they are handed over.
  QImage shown() {
    const Node scene = stage().sceneLayer().create("tests/engine/Stored.qml");
    frame();
    QImage window = stage().window().grabWindow();
    scene.destroy();
    Painting::waitForAll();
    return window;
  }

  // As the next start of the client, which has no picture in memory.
  void restart() {
    finishRun();
    fake.install();
    platform().cacheFolder = cache.path();
    beginRun();
  }

  QString folder() const { return QDir(cache.path()).filePath("pictures"); }
  QStringList records() const { return QDir(folder()).entryList(QDir::Files); }
  QString record() const { return QDir(folder()).filePath(records().value(0)); }
  QString recordName() const { return records().value(0).section('.', 0, 0); }

  QTemporaryDir cache;
  FakePlatform fake;
};

TEST_F(PictureStoreTest, ALaterStartShowsTheStoredPixels) {
  const QImage painted = shown();
  ASSERT_EQ(records().size(), 1);
  const QByteArray written = readFile(record()).value();

  restart();
  EXPECT_TRUE(shown() == painted);
  EXPECT_TRUE(readFile(record()) == written);

  // What is shown comes from the record, not from painting again.
  QImage red(painted.size(), QImage::Format_RGB32);
  red.fill(Qt::red);
  PictureStore(folder()).save(recordName(), red);
  restart();
  EXPECT_EQ(shown().pixel(800, 450), qRgb(255, 0, 0));
}

TEST_F(PictureStoreTest, ARecordThatIsNotSoundIsPaintedAgainAndReplaced) {
  const QImage painted = shown();
  const QString path = record();
  const QByteArray written = readFile(path).value();
  QImage other(painted.size(), QImage::Format_RGB32);
  other.fill(Qt::red);
  const PictureStore store(folder());
  store.save(PictureStore::nameOf("other", other.size(), 0, false), other);
  const QString otherRecord =
      QDir(folder()).filePath(PictureStore::nameOf("other", other.size(), 0, false) + ".pixels");
  const QByteArray foreign = readFile(otherRecord).value();

  const std::pair<const char*, std::function<QByteArray(QByteArray)>> damages[] = {
      {"empty", [](const QByteArray&) { return QByteArray(); }},
      {"cut short", [](const QByteArray& bytes) { return bytes.first(bytes.size() / 2); }},
      {"one byte longer", [](const QByteArray& bytes) { return bytes + '\0'; }},
      {"a pixel changed", [](QByteArray bytes) { return flipped(bytes, bytes.size() - 7); }},
      {"its size changed", [](QByteArray bytes) { return flipped(bytes, 12); }},
      {"a PNG file", [](const QByteArray&) { return pngFile(); }},
      {"another picture's record", [&](const QByteArray&) { return foreign; }},
  };
  for (const auto& [damage, damaged] : damages) {
    SCOPED_TRACE(damage);
    ASSERT_TRUE(replaceFile(path, damaged(written)));
    restart();
    EXPECT_TRUE(shown() == painted);
    EXPECT_TRUE(readFile(path) == written);
  }
}

// A picture stored with the letters of one font is not shown once its text is drawn in another.
TEST_F(PictureStoreTest, ADrawingWithTextIsNamedAfterTheFontOfItsText) {
  const QByteArray regular = renamedFace("Inter-Regular.otf", "Vesta");
  const QByteArray bold = renamedFace("Inter-Bold.otf", "Vesta");
  ASSERT_FALSE(regular.isEmpty() || bold.isEmpty());
  const QByteArray lettered = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
    <text x="4" y="40" font-family="Vesta" font-size="30">Ag</text></svg>)";
  const QByteArray plain = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
    <circle cx="32" cy="32" r="30"/></svg>)";
  const auto namesNow = [&] {
    return std::pair(PictureStore::nameOf(lettered, {256, 256}, 0, false),
                     PictureStore::nameOf(plain, {256, 256}, 0, false));
  };

  const auto [missing, plainBefore] = namesNow();  // drawn in a fallback font
  const int installed = QFontDatabase::addApplicationFontFromData(regular);
  ASSERT_GE(installed, 0);
  const auto [withRegular, plainWithRegular] = namesNow();
  QFontDatabase::removeApplicationFont(installed);
  const int replaced = QFontDatabase::addApplicationFontFromData(bold);  // as an update of the font
  ASSERT_GE(replaced, 0);
  const auto [withBold, plainWithBold] = namesNow();
  QFontDatabase::removeApplicationFont(replaced);

  EXPECT_NE(missing, withRegular);
  EXPECT_NE(withRegular, withBold);
  EXPECT_NE(missing, withBold);
  EXPECT_EQ(namesNow().first, missing);
  EXPECT_EQ(plainBefore, plainWithRegular);
  EXPECT_EQ(plainBefore, plainWithBold);
}

// The records used longest ago go first.
TEST_F(PictureStoreTest, KeepsUnderItsCap) {
  QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const qint64 recordSize = image.sizeInBytes() + 100;
  const PictureStore store(folder(), 2 * recordSize);
  const auto nameOf = [&](const QByteArray& drawing) { return PictureStore::nameOf(drawing, image.size(), 0, false); };
  const auto age = [&](const QByteArray& drawing, int hours) {
    QFile file(QDir(folder()).filePath(nameOf(drawing) + ".pixels"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600 * hours), QFileDevice::FileModificationTime);
  };
  store.save(nameOf("first"), image);
  store.save(nameOf("second"), image);
  age("first", 2);
  age("second", 1);
  EXPECT_FALSE(store.load(nameOf("first"), image.size()).isNull());  // used now
  store.save(nameOf("third"), image);

  EXPECT_FALSE(store.load(nameOf("first"), image.size()).isNull());
  EXPECT_TRUE(store.load(nameOf("second"), image.size()).isNull());
  EXPECT_FALSE(store.load(nameOf("third"), image.size()).isNull());
  EXPECT_EQ(records().size(), 2);
}

// A backdrop is painted in bands, side by side on several threads. Together they show the whole drawing: at most
// the edge of a shape differs a little where two bands meet.
TEST_F(PictureStoreTest, ABackdropPaintedInBandsIsTheWholeDrawing) {
  const QImage painted = shown().convertedTo(QImage::Format_RGB32);
  QImage whole(painted.size(), QImage::Format_RGB32);
  whole.fill(Qt::black);
  {
    QPainter painter(&whole);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QSvgRenderer(QString(":/ui/pictures/Backdrop/night.svg")).render(&painter, whole.rect());
  }
  qsizetype unlike = 0;
  for (int y = 0; y < whole.height(); ++y) {
    for (int x = 0; x < whole.width(); ++x) {
      const QRgb one = painted.pixel(x, y), other = whole.pixel(x, y);
      const int difference = std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                                       std::abs(qBlue(one) - qBlue(other))});
      if (difference > 8) ++unlike;
    }
  }
  EXPECT_LT(unlike, whole.width() * whole.height() / 1000);
}

// A scene that replaces another takes the backdrop that they share from memory, though other pictures
// of the new scene are painted first: it is neither read nor painted again.
TEST_F(PictureStoreTest, ASceneThatReplacesAnotherTakesTheBackdropTheyShare) {
  const auto open = [this](const char* scene) {
    stage().changeScene(scene, [scene](const Node& layer) { layer.create(scene); });
    frame();
    stage().window().grabWindow();
    Painting::waitForAll();
  };
  open("tests/engine/Stored.qml");
  ASSERT_EQ(records().size(), 1);
  ASSERT_TRUE(QFile::remove(record()));
  open("tests/engine/Replacing.qml");
  EXPECT_TRUE(records().isEmpty());  // painted again, it would have been stored again
}

}  // namespace
}  // namespace veska
