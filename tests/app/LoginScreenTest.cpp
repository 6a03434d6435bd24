/*
 * Drives the login screen against a scripted web service and game server, and checks what the
 * player sees after each reply. A sign-in goes from the game configuration at /game/initv2 to a
 * login request, whose player record fills myInfo(), and then to a connection to the address that
 * the configuration gave. Tests set http.answer before a request is made and use http.reply for
 * one that is already waiting, so the order of these calls decides which race is played. Two tests
 * without a screen cover the credential checks and the configuration script's parser.
 */
#include "app/login/Credentials.h"
#include "core/state/DataHelper.h"
#include "core/text/ConstText.h"
#include "core/web/GameConfigScript.h"
#include "engine/platform/Files.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

constexpr auto kClick = "Sounds/Common/Click";
// The ip and port here come back as "game.test:9933" in server.addresses, which is how the tests
// see that a sign-in went on to connect.
constexpr auto kInit = R"({"off": 0, "sfs": {"ip": "game.test", "port": 9933}, "payment_status": 1,
                           "pkg_version": {"payment": 1, "version": 1}})";
// The chips are text and too large for 32 bits. The damaged-reply test edits this record by
// replacing "9000000000" and "k" with their quotes, so each of these must go on occurring exactly
// once.
constexpr auto kPlayer = R"({"id": "u7", "username": "Lan", "token": {"key": "k"}, "current_vip": "2",
    "vip_avatar_boder": -1, "unread_inbox": 0, "payment_status": 1,
    "items": {"chip": "9000000000", "gem": 1, "gold": 2, "vippoint": 3, "vip_collect": 4, "xam": 5, "bar_point": 6}})";

class LoginScreen : public ScreenTest {
 protected:
  // Starts each test with no recorded connections, so that the addresses checked later are those
  // of its own sign-ins.
  LoginScreen() { server.addresses.clear(); }

  // Fills in the form and sends it, no more. The reply is left to the caller, who can then look at
  // the screen before and after it.
  void signIn() {
    type("signIn/name", "lananh99");
    type("signIn/password", "bimat123");
    tap("signIn/submit");
    frame();
  }
};

// The name is checked before the password, and the password before its confirmation. Names of 5
// and 19 characters are refused and 18 pass; passwords of 5 and 21 are refused and 20 pass. A
// space in a name is refused, while "lan.ánh", with its dot and accent, gets as far as the
// password.
TEST(Credentials, TheFirstFailedCheckIsNamed) {
  const struct {
    QString name, password, atSignIn, atSignUp;
  } cases[] = {
      {"abcde", "", "Tên đăng nhập chứa ít nhất 6 ký tự.", "Tên đăng nhập tối thiểu 6 ký tự"},
      {QString(19, 'a'), "", "Tên đăng nhập chứa nhiều nhất 18 ký tự.", "Tên đăng nhập tối đa 18 ký tự"},
      {"lan anh", "", "Tài khoản không bao gồm ký tự đặc biệt", "Tài khoản không bao gồm ký tự đặc biệt"},
      {"lan.ánh", "12345", "Mật khẩu chứa ít nhất 6 ký tự.", "Mật khẩu tối thiểu 6 ký tự"},
      {"lananh", QString(21, 'x'), "Mật khẩu chứa nhiều nhất 20 ký tự.", "Mật khẩu tối đa 20 ký tự"},
      {QString(18, 'a'), QString(20, 'x'), "", "Xác thực mật khẩu không chính xác"},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(signInComplaint(entry.name, entry.password), entry.atSignIn);
    // The confirmation differs from the password in each row, yet its complaint shows only in the
    // last one, where everything checked before it passes.
    EXPECT_EQ(signUpComplaint(entry.name, entry.password, "khác"), entry.atSignUp);
  }
}

TEST(GameConfigScript, SkipsLinesWithoutATabAndKeepsTheLastOfAKey) {
  using Config = OrderedMap<QString, QString>;
  // The line "noise" has no tab and is dropped, the third column "spare" is ignored, and the
  // second HotLine replaces 1 with 2.
  EXPECT_EQ(parseGameConfigScript("HotLine\t1\nnoise\nViettel\t0\tspare\nHotLine\t2\n"),
            Config({{"HotLine", "2"}, {"Viettel", "0"}}));
}

TEST_F(LoginScreen, APlayerIsToldOnceThatNothingCanBeKeptInAnUnwritableDataFolder) {
  ASSERT_TRUE(replaceFile(platform().dataFolder + "/file", ""));
  // The path runs through a plain file, so making the folder fails even for a user whom
  // permissions would not stop.
  platform().dataFolder += "/file/veska";  // a folder that cannot be made
  open(GameScene::LoginScene);
  ASSERT_TRUE(sees("alerts/alert"));
  EXPECT_TRUE(textOf("alerts/alert/text").contains(platform().dataFolder)) << textOf("alerts/alert/text").toStdString();
  snapshot("login-unwritable-data-folder");
  tap("alerts/alert/ok");

  // The folder is still unwritable on this second visit; only the notice already given keeps the
  // alert away.
  open(GameScene::LoginScene);
  EXPECT_FALSE(sees("alerts/alert"));
}

TEST_F(LoginScreen, ADamagedReplySignsNobodyInAndBlocksNothing) {
  open(GameScene::LoginScene);
  // The guest asks before the configuration has come, so the sign-in depends on it. A damaged
  // configuration must therefore send no login request.
  tap("guest");
  http.reply("/game/initv2", "<html>502</html>");
  EXPECT_EQ(http.count("/users/quicklogin"), 0);
  // Runs past the overlay's wait, after which its error can be closed and the form used again.
  advance(31);
  tapText("Đóng");

  http.answer("/game/initv2", kInit);
  // Each of these two records is wrong in a single field, chips that are no number and a token
  // that is no text, so the refusal can only come from that field.
  const QByteArray withoutChips = QByteArray(kPlayer).replace("\"9000000000\"", "\"many\"");
  const QByteArray numberForToken = QByteArray(kPlayer).replace("\"k\"", "7");
  const struct {
    QByteArray reply;
    QString error;
  } refusals[] = {
      {"", ConstText::ErrorConnectionLow},
      {"<html>", ConstText::ErrorConnectionLow},
      {"{}", ConstText::ErrorConnectionLow},
      {withoutChips, ConstText::ErrorConnectionLow},
      {numberForToken, ConstText::ErrorConnectionLow},
      {R"({"code": 0, "msg": "Tài khoản đang bị khóa"})", "Tài khoản đang bị khóa"},
  };
  for (const auto& [damaged, error] : refusals) {
    signIn();
    http.reply("/users/login", damaged);
    // The record without chips still carries the valid id "u7". Storing fields while reading them
    // would leave that id behind, so a reply has to be accepted whole before it changes the
    // account.
    EXPECT_EQ(myInfo().CHIP(), kChips);
    EXPECT_EQ(myInfo().ID, "me");
    frame();
    EXPECT_EQ(textOf("signIn/error"), error) << damaged.toStdString();
    EXPECT_FALSE(sees("loading")) << "the player learns at once, not at the time-out";
  }
  // None of the refused replies may have led to a connection; the single address expected at the
  // end relies on this.
  EXPECT_THAT(server.addresses, IsEmpty());

  signIn();
  http.reply("/users/login", kPlayer);
  waitForScene("HomeSceneV2");
  EXPECT_EQ(myInfo().CHIP(), 9'000'000'000);
  EXPECT_THAT(server.addresses, ElementsAre("game.test:9933"));
}

// A web service that refuses the connection, or breaks off its reply, is reported as soon as the request fails;
// one that stays silent gets the overlay's whole wait.
TEST_F(LoginScreen, AFailedRequestEndsTheWaitAtOnce) {
  open(GameScene::LoginScene);
  tap("guest");
  http.fail("/game/initv2");
  frame();
  EXPECT_TRUE(sees("loading/error"));
  EXPECT_EQ(textOf("loading/error/text"), ConstText::ErrorConnectionLow);
  tapText("Đóng");

  tap("guest");
  // No error after 29 seconds and one after 31 put the limit between the two, so a change of the
  // wait has to stay in that range or move both numbers.
  advance(29);
  EXPECT_TRUE(sees("loading/waiting") && !sees("loading/error"));
  advance(2);
  EXPECT_TRUE(sees("loading/error"));
}

TEST_F(LoginScreen, TheNamePickerDoesNotBlockALaterSignIn) {
  http.answer("/game/initv2", kInit);
  open(GameScene::LoginScene);
  EXPECT_FALSE(stage().sceneLayer().find("namePicker")) << "only a sign-in that asks for a name makes the picker";
  signIn();
  // Instead of a player record, this reply carries names to choose from, and that opens the
  // picker. The taken name in the message below is its facebook_name, "Lan", and not the picked
  // "Lan2".
  http.reply("/users/login", R"({"status": -1, "facebook_name": "Lan",
                                 "available_name": ["Lan1", "Lan2", "Lan3", "Lan4", "Lan5", "Lan6", "Lan7"]})");
  tapText("Lan2");
  EXPECT_EQ(textOf("namePicker/name"), "Lan2");
  EXPECT_EQ(textOf("availability"), "Tên Lan đã có người sử dung, Vui lòng chọn tên khác");
  snapshot("login/name-picker");

  tap("namePicker/close");
  signIn();
  // One request came before the picker and one after it was closed, which shows that the form can
  // be reached again.
  EXPECT_EQ(http.count("/users/login"), 2);
}

TEST_F(LoginScreen, ALateConfigurationLeavesAStartedPathAlone) {
  open(GameScene::LoginScene);
  // The tap starts the guest path while both configuration requests are still open. Their replies
  // then come one after the other, and together they may lead to one login request only.
  tap("guest");
  http.reply("/KavelumConfig.php", "HotLine\t1900");
  http.reply("/game/initv2", kInit);
  EXPECT_EQ(http.count("/users/quicklogin"), 1);
}

TEST_F(LoginScreen, TheAutomaticSignUpSignsInTwiceButConnectsOnce) {
  GameHelper::saveLoginType(LoginType::GameAccount);
  // Leftovers of an earlier account, which the sign-in has to reset to "-1" and "0". The skins are
  // answered with false, so these values cannot come from that reply.
  myInfo().MY_ID_SKIN = "of-the-last-account";
  myInfo().FV_POINT = "99";
  http.answer("/KavelumConfig.php", "");
  http.answer("/game/initv2", kInit);
  http.answer("/users/quicklogin", kPlayer);
  http.answer("/skin/skins", "false");
  open(GameScene::LoginScene);
  waitForScene("HomeSceneV2");

  EXPECT_EQ(http.count("/users/quicklogin"), 2);
  EXPECT_THAT(server.addresses, SizeIs(1));
  EXPECT_EQ(myInfo().MY_ID_SKIN, "-1");
  EXPECT_EQ(textOf("skinPoints"), "0");
}

// The borders, skins and gifts of an account may be answered after it has signed out and another has signed in.
TEST_F(LoginScreen, BelongingsAnsweredLateStayWithTheAccountThatAskedForThem) {
  http.answer("/game/initv2", kInit);
  open(GameScene::LoginScene);
  signIn();
  http.reply("/users/login", kPlayer);
  // Borders may come as numbers or as text: 1 and "2" are kept, while "x" and null are skipped
  // without spoiling the rest.
  http.reply("/users/getavatarborder", R"({"user_avatar_border": [1, "x", null, "2"], "vip_avatar_border": []})");
  MyInfo& me = myInfo();
  EXPECT_EQ(me.MY_BORDERS_AVATAR, std::vector<int>({1, 2}));

  // Changing the id by hand plays the second sign-in, while the skins and gifts asked for by "u7"
  // are still unanswered.
  me.ID = "u8";
  me.MY_ID_SKIN = "s8";
  DataHelper& data = dataHelper();
  data.DuLieu_SkinSoHuu = {{"s8", {.Id = "s8"}}};
  data.DuLieu_GiftItems_SoHuu = {{"g8", {.id = "g8", .soluong = 1}}};
  http.reply("/skin/skins", R"({"skins": ["s7"], "activeSkin": "s7", "point": "70"})");
  http.reply("/skin/userGiftItems", R"([{"giftId": "g7", "qty": 3}])");
  EXPECT_EQ(me.MY_ID_SKIN, "s8");
  EXPECT_TRUE(data.DuLieu_SkinSoHuu.contains("s8"));
  EXPECT_TRUE(data.DuLieu_GiftItems_SoHuu.contains("g8"));
  // One skin and one gift make 2. The checks above would also pass if the late replies had been
  // added beside "s8" and "g8"; the sum rules that out.
  EXPECT_EQ(data.DuLieu_SkinSoHuu.size() + data.DuLieu_GiftItems_SoHuu.size(), 2);
}

// The sign-up form is made when the player first asks for it, and kept from then on.
TEST_F(LoginScreen, TheSignUpFormIsMadeWhenThePlayerFirstAsksToSignUp) {
  http.answer("/game/initv2", kInit);
  open(GameScene::LoginScene);
  EXPECT_FALSE(stage().sceneLayer().find("signUp/name"));

  tap("signUpTab");
  EXPECT_TRUE(sees("signUp/name") && !sees("signIn/name"));
  type("signUp/name", "lan");
  tap("signUp/submit");
  EXPECT_EQ(textOf("signUp/error"), "Tên đăng nhập tối thiểu 6 ký tự");
  tap("signInTab");
  tap("signUpTab");
  // A tap on the form already shown is silent. The four clicks counted below are the first
  // signUpTab, the submit, signInTab and the return to signUpTab.
  tap("signUpTab");
  EXPECT_EQ(textOf("signUp/error"), "") << "changing forms clears their complaints";
  EXPECT_EQ(textOf("signUp/name"), "lan") << "the form is kept";
  EXPECT_EQ(sounds.played.count(kClick), 4) << "each change of form clicks, and so does sending, refused or not";
}

// A sign-up that made no account says why; one that did signs in behind the overlay.
TEST_F(LoginScreen, ASignUpReplyIsNeverLeftUnexplained) {
  http.answer("/game/initv2", kInit);
  open(GameScene::LoginScene);
  tap("signUpTab");
  const auto signUp = [this](const QByteArray& reply) {
    type("signUp/name", "lananh99");
    type("signUp/password", "bimat123");
    type("signUp/confirmation", "bimat123");
    tap("signUp/submit");
    http.reply("/users/create", reply);
  };
  // A reply that cannot be read counts as a connection failure, the service's own msg is shown as
  // it stands, and code 601 gets a text of the client's.
  const struct {
    QByteArray reply;
    QString error;
  } refusals[] = {
      {"", "Vui lòng kiểm tra kết nối mạng."},
      {"<html>502 Bad Gateway</html>", "Vui lòng kiểm tra kết nối mạng."},
      {R"({"status": 0, "msg": "Tên này không dùng được"})", "Tên này không dùng được"},
      {R"({"code": 601})", "Tài khoản đã tồn tại"},
  };
  for (const auto& [reply, error] : refusals) {
    signUp(reply);
    EXPECT_EQ(textOf("signUp/error"), error) << reply.toStdString();
    EXPECT_EQ(http.count("/users/login"), 0);
  }

  sounds.played.clear();
  signUp(R"({"id": "u7"})");
  frame();
  EXPECT_TRUE(sees("signIn/name"));
  EXPECT_EQ(sounds.played.count(kClick), 1) << "the sending clicks; the form that the reply brings back is quiet";
  // Nothing was typed into the sign-in form, so the name must have been carried over from the
  // sign-up.
  EXPECT_EQ(http.last("/users/login").field("username"), "lananh99");
  EXPECT_TRUE(sees("loading/waiting")) << "the sign-in that follows is awaited";
}

TEST_F(LoginScreen, AForgottenPasswordIsSentOnlyToSomethingLikeAnAddress) {
  http.answer("/game/initv2", kInit);
  open(GameScene::LoginScene);
  tap("forgot");
  waitFor("forgotten/email");
  type("forgotten/email", "lan@thu");
  tap("forgotten/send");
  EXPECT_EQ(textOf("forgotten/error"), "Địa chỉ email không hợp lệ");
  snapshot("login/forgotten-password");

  type("forgotten/email", "lan@thu.vn");
  tap("forgotten/send");
  http.reply("/game/forgotpass", R"({"message": "Đã gửi"})");
  EXPECT_EQ(http.last("/game/forgotpass").field("email"), "lan@thu.vn");
  EXPECT_TRUE(seesText("Đã gửi"));
}

}  // namespace
}  // namespace veska
