/*
 * Checks which address each picture loader asks for and which sprite a picture ends up with. The
 * loaders send through the fake platform's http, which records the addresses and holds the answers
 * until a test gives them in the order it chooses.
 */
#include "core/state/DataHelper.h"
#include "core/web/API.h"
#include "support/FakePlatform.h"
#include "support/SceneTest.h"

namespace veska {
namespace {

// The fake platform is the first base, so it is in place before SceneTest is constructed and is
// destroyed after it.
struct PictureLoaders : FakePlatform, SceneTest {
  Picture picture = stage().sceneLayer().create("tests/engine/Sampler.qml").part("picture");
};

TEST_F(PictureLoaders, EachKindOfPictureHasItsFolder) {
  API::Instance().Load_SprItem("house.png", picture);
  API::Instance().Load_Skin("/skins/a.png", picture);
  API::Instance().Load_Gift("rose.png", picture);
  DataHelper::GetAvatar("7.png", picture);
  DataHelper::GetAvatar("https://faces.test/7", picture);
  // Six calls give five addresses: an avatar without a name asks for nothing, and a full address
  // is used as it stands.
  DataHelper::GetAvatar("", picture);

  QStringList urls;
  for (const SentRequest& request : http.requests) urls << request.url;
  EXPECT_EQ(urls, QStringList({"http://web.test//files/assets/house.png", "http://web.test//files/skins/a.png",
                               "http://web.test//files/gift/rose.png",
                               "http://web.test//files/avatar/com.kavelum.Veska/7.png", "https://faces.test/7"}));
}

// A spoilt list of skins may hold a number, a negative or nothing where a path belongs: none is asked for.
TEST_F(PictureLoaders, ASkinNamedByNoPathIsNotAskedFor) {
  for (const QString path : {"7", "-1", "", "skins/a.png"}) API::Instance().Load_Skin(path, picture);
  EXPECT_THAT(http.requests, testing::IsEmpty());
}

TEST_F(PictureLoaders, AReusedSeatNeverShowsAnEarlierPlayersFace) {
  DataHelper::GetAvatar("http://faces.test/first", picture);
  http.reply("/first", pngFile());
  EXPECT_FALSE(picture.sprite().image().isNull());

  // Two requests are open for one picture. The later one fails and brings the default face, and
  // the earlier one's answer then comes too late to count.
  DataHelper::GetAvatar("http://faces.test/slow", picture);
  DataHelper::GetAvatar("http://faces.test/broken", picture);
  http.fail("/broken");
  http.reply("/slow", pngFile());
  EXPECT_EQ(picture.sprite().name(), "Avatar/avt");
}

}  // namespace
}  // namespace veska
