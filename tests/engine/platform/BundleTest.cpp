/*
 * Packs pictures into bundles in memory and reads them back, whole or damaged. Problems are
 * handled at two levels: open refuses bytes that are not a bundle, while a bad entry inside a good
 * bundle is merely absent. The pictures are plain coloured squares, so one pixel tells which frame
 * was read.
 */
#include "engine/platform/Bundle.h"

#include <gtest/gtest.h>

namespace veska {
namespace {

QImage square(Qt::GlobalColor colour) {
  QImage image(8, 8, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

TEST(Bundle, EntriesKeepTheirFramesInOrderAfterTheBundleHasClosed) {
  const QByteArray bytes =
      Bundle::pack({{"3_item", {{square(Qt::green)}}}, {"Rồng", {{square(Qt::red), square(Qt::transparent)}, 0.25}}});

  // The bundle is a temporary that ends with this statement, so the entry must hold its own
  // frames.
  const BundleEntry entry = Bundle::open(bytes).value().entry("Rồng").value();

  ASSERT_EQ(entry.frames.size(), 2u);
  EXPECT_EQ(entry.frames[0].image().pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(qAlpha(entry.frames[1].image().pixel(0, 0)), 0);
  EXPECT_EQ(entry.frameTime, 0.25);
}

TEST(Bundle, AnUnusableEntryIsAbsentAndSparesTheOthers) {
  // A frame time of 0 is repaired rather than refused, so "hasty" stays usable. One null picture
  // spoils its whole entry, even after a good frame.
  const Bundle bundle = Bundle::open(Bundle::pack({
                                         {"hasty", {{square(Qt::red)}, 0}},
                                         {"no frames", {}},
                                         {"not a picture", {{square(Qt::red), QImage()}}},
                                         {"too long", {std::vector(Bundle::kMaxFrames + 1, square(Qt::red))}},
                                     }))
                            .value();

  // "manifest.json" is a file within the bundle but must not be offered as an entry.
  for (const char* name : {"unknown", "manifest.json", "no frames", "not a picture", "too long"}) {
    EXPECT_FALSE(bundle.entry(name)) << name;
  }
  EXPECT_GT(bundle.entry("hasty").value().frameTime, 0);
}

TEST(Bundle, RefusesWhatIsNotABundle) {
  const QByteArray good = Bundle::pack({{"a", {{square(Qt::red)}}}});
  // The manifest's replacement name has the same 13 letters, so no offset in the bytes shifts and
  // only the missing manifest can be the reason to refuse.
  const std::map<std::string, QByteArray> cases = {
      {"empty", {}},
      {"an error page", "<html>Not found</html>"},
      {"cut short", good.chopped(30)},
      {"no manifest", QByteArray(good).replace("manifest.json", "manifest.html")},
      {"too large", good + QByteArray(Bundle::kMaxBytes, 0)},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(Bundle::open(bytes)) << name;
}

TEST(Bundle, SurvivesDamageToAnyByte) {
  const QByteArray good = Bundle::pack({{"a", {{square(Qt::red)}}}});
  for (qsizetype index = 0; index < good.size(); ++index) {
    QByteArray damaged = good;
    // Inverts all eight bits. The damage may make the bundle or the entry unreadable, but an entry
    // that is returned must still have the right pixel.
    damaged[index] = static_cast<char>(~good[index]);
    const auto bundle = Bundle::open(damaged);
    const auto entry = bundle ? bundle->entry("a") : std::nullopt;
    if (entry) EXPECT_EQ(entry->frames.at(0).image().pixel(0, 0), qRgb(255, 0, 0)) << index;
  }
}

}  // namespace
}  // namespace veska
