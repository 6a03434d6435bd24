// Each edition starts under its own title and plays its own game at a tap of quick play.
#include "support/Journey.h"

namespace veska {
namespace {

struct Edition {
  const char* identifier;
  const char* title;
  // Where the edition's own button, and quick play, take the player.
  const char* ownScene;
  const char* picture;
};

// The Tài xỉu edition has no game id of its own: its quick play finds no table and its join button
// opens the Xì tố rooms, so its game is reached by its tile.
bool isTaiXiu(const Edition& edition) { return QString(edition.identifier).endsWith(".TaiXiu"); }

void PrintTo(const Edition& edition, std::ostream* out) { *out << edition.identifier; }

class JourneyEditions : public Journey, public testing::WithParamInterface<Edition> {};

TEST_P(JourneyEditions, StartsWithItsOwnTitleAndQuickPlayOpensItsGame) {
  edition = GetParam().identifier;
  launch();
  EXPECT_EQ(textOf("title"), GetParam().title);
  snapshot(QString("editions/%1-login").arg(GetParam().picture));
  reachHome();
  tap(isTaiXiu(GetParam()) ? "taixiu" : "quickGame");
  waitForScene(GetParam().ownScene);
}

// Without payments an edition offers its own game alone.
TEST_P(JourneyEditions, WithPaymentsOffShowsOnlyItsOwnGame) {
  edition = GetParam().identifier;
  controls.patch("/game/initv2", {{"payment_status", 0}});
  reachHome();
  EXPECT_EQ(textOf("title"), GetParam().title);
  snapshot(QString("editions/%1-without-payments").arg(GetParam().picture));
  EXPECT_FALSE(sees("games") || sees("shop"));
  if (isTaiXiu(GetParam())) {
    tap("joinLobby");
    return waitForScene("WaitingRoom");
  }
  tap(sees("editionQuickGame") ? "editionQuickGame" : "quickGame");
  waitForScene(GetParam().ownScene);
}

INSTANTIATE_TEST_SUITE_P(, JourneyEditions,
                         testing::Values(Edition{"com.kavelum.r46", "VESKA", "TLMNScene", "all"},
                                         Edition{"com.kavelum.r46.BAUCUA", "TLMN", "TLMNScene", "tlmn"},
                                         Edition{"com.kavelum.r46.TLDL", "TLĐL", "TLMNScene", "tldl"},
                                         Edition{"com.kavelum.r46.Phom", "PHỎM", "PhomScene", "phom"},
                                         Edition{"com.kavelum.r46.MauBinh", "MẬU BINH", "MBScene", "maubinh"},
                                         Edition{"com.kavelum.r46.Xito", "XÌ TỐ", "XTScene", "xito"},
                                         Edition{"com.kavelum.r46.TaiXiu", "TÀI XỈU", "TaiXiuScene", "taixiu"}),
                         [](const testing::TestParamInfo<Edition>& info) { return std::string(info.param.picture); });

}  // namespace
}  // namespace veska
