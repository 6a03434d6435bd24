#include "app/login/LoginController.h"

#include "app/Client.h"
#include "app/login/Credentials.h"
#include "app/login/InitReply.h"
#include "app/login/SignInReply.h"
#include "core/net/SFS.h"
#include "core/state/GameHelper.h"
#include "core/state/LoadBundleLogin.h"
#include "core/state/MyInfo.h"
#include "core/text/ConstText.h"
#include "core/ui/AlertController.h"
#include "core/ui/ChatButton.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/PopupModuleManager.h"
#include "core/ui/Scenes.h"
#include "core/web/API.h"
#include "core/web/GameConfigScript.h"
#include "engine/Markup.h"
#include "engine/platform/Platform.h"

namespace veska {
namespace {

// The "code" of a refused sign-in or sign-up.
constexpr int kWrongCredentials = 401;
constexpr int kNameClash = 500;
constexpr int kNameTaken = 601;
constexpr int kDeviceLimit = 602;
// The "status" of a sign-in that needs a display name.
constexpr int kNameWanted = -1;

}  // namespace

LoginController::LoginController(Node root) : Component(root) {
  if (!std::exchange(gameHelper().IS_LOAD_LOGIN, true)) {
    Label(part("version")).setText('v' + applicationVersion() + '.' + settings().versionText);
  }
  gameHelper().gameKind = GameHelper::getGameKind();
  Label(part("title")).setText(GameHelper::getGameName());
  View.ShowInfoSignIn(GameHelper::GetUsername(), GameHelper::GetPass());
  bindButtons();

  listen<LoginSFS>(Tag::GameController, [](LoginSFS) { ChangeScene(GameScene::HomeSceneV2); });
  listen<ConnectionLost>(Tag::GameController, [this](ConnectionLost) { popupAlert.Show(ConstText::ErrorConnection); });
  ChatButton::api().CloseChatWhenLogout();
  LoadingManager::ENABLE(false);
  fetchGameConfig({this, &LoginController::onConfigGame});
}

// By now the login has been drawn once.
void LoginController::onStart() { startServices(); }

void LoginController::bindButtons() {
  onClick("signIn/submit", [this] { submitSignIn(); });
  View.inputPasswordSignIn.onReturn({this, &LoginController::submitSignIn});
  onClick("guest", [this] { LoginWithGuest(); });
  View.onSignUp({this, &LoginController::BtnSignUpOnClick});
  onClick("forgot", [this] { unlessInMaintenance([this] { FogetPassword->ShowPanel(); }); });
  onClick("hotline", [this] { callHotLine(hotlineNumber); });
  onClick("fanPage", showFacebookFanpage);
  View.onConfirmName({this, &LoginController::KiemTraTen});
}

void LoginController::onConfigGame() {
  hotlineNumber = GameHelper::getConfig("HotLine");
  if (!SFS::Instance().isRelogin && !isRequestLogin) signInAsLastTime();
}

void LoginController::signInAsLastTime() {
  selectLoginType = GameHelper::savedLoginType();
  switch (selectLoginType) {
    case LoginType::QuickLogin: return LoginWithGuest();
    case LoginType::Facebook: return loginWithFaceBook();
    case LoginType::GameAccount: return loginWithGameAccount();
    case LoginType::NonLoginYet: return;
  }
}

// The web initialisation

void LoginController::RequestInit() { API::Instance().RequestInit(settings().gate, {this, &LoginController::RspInit}); }

void LoginController::RspInit(const QString& text) {
  const InitReply reply(text);
  if (!reply.valid()) return;
  if (reply.serviceIsOff()) return ShowMaintenance();
  if (reply.demandsUpdate()) {
    LoadingManager::ENABLE(false);
    return popupAlert.Show("Phiên bản của bạn đã quá hạn. Vui lòng cập nhật phiên bản mới nhất.",
                           {this, [this, link = reply.updateLink()] {
                              popupAlert.Hide();
                              platform().links->open(link);
                            }});
  }
  reply.storePromotion();
  if (reply.gameIsOff()) return ShowMaintenance();
  if (settings().online && !reply.namesGameServer()) return;

  reply.store();
  versionAllowsPayment = reply.allowsPayment();
  IsFinishInitConfig = true;
  LoadBundleLogin::api().LoadBundleFromServer(myInfo().BUNDLE_VERSION);
  if (isRequestLogin) replayPendingPath();
}

void LoginController::replayPendingPath() {
  if (selectLoginType == LoginType::GameAccount) RequestSignIn();
  if (selectLoginType == LoginType::QuickLogin) LoginWithGuest();
}

void LoginController::ShowMaintenance() {
  popupAlert.Show("Máy chủ hiện đang bảo trì. Vui lòng quay lại sau.", {this, [] { stage().quit(); }});
  LoadingManager::ENABLE(false);
}

void LoginController::showUpdatePage() {
  platform().links->open(GameHelper::getAppStoreURL());
  stage().quit();
}

void LoginController::unlessInMaintenance(std::function<void()> proceed) {
  API::Instance().RequestInit(settings().gate, {this, [this, proceed = std::move(proceed)](const QString& text) {
                                                  WebReply(text)["off"].asInt() == 1 ? ShowMaintenance() : proceed();
                                                }});
}

// Signing in

void LoginController::loginWithGameAccount() {
  View.inputUsernameSignIn.text().isEmpty() ? autoSignUp() : submitSignIn();
}

void LoginController::submitSignIn() {
  BtnSignInOnClick(View.inputUsernameSignIn.text(), View.inputPasswordSignIn.text());
}

void LoginController::BtnSignInOnClick(const QString& name, const QString& password) {
  myInfo().AVATAR_FACEBOOK_LOAD = false;
  selectLoginType = LoginType::GameAccount;
  Username = name;
  Password = password;
  if (name.isEmpty() || password.isEmpty()) return View.ShowErrorSignIn("Vui lòng nhập tài khoản và mật khẩu.");

  isRequestLogin = true;
  LoadingManager::ENABLE(true);
  IsFinishInitConfig ? RequestSignIn() : RequestInit();
}

void LoginController::RequestSignIn() {
  if (isRequestingSignIn) return;
  View.ShowErrorSignIn({});
  if (const QString complaint = signInComplaint(Username, Password); !complaint.isEmpty()) {
    return refuseSignIn(complaint);
  }

  isRequestingSignIn = true;
  API::Instance().RequestSignIn(Username, Password, LoginType::GameAccount, {this, &LoginController::RspSignIn});
  GameHelper::SaveUsername(Username);
  GameHelper::SavePass(Password);
  GameHelper::saveLoginType(LoginType::GameAccount);
  awaitServer();
}

void LoginController::LoginWithGuest() {
  selectLoginType = LoginType::QuickLogin;
  isRequestLogin = true;
  myInfo().AVATAR_FACEBOOK_LOAD = false;
  LoadingManager::ENABLE(true);
  IsFinishInitConfig ? BtnSignUpQuick() : RequestInit();
}

// No social network's sign-in is built in, so this path ends with the initialisation.
void LoginController::loginWithFaceBook() {
  selectLoginType = LoginType::Facebook;
  isRequestLogin = true;
  if (!IsFinishInitConfig) RequestInit();
}

// Does not wait for the initialisation: the first reply asks for that, and the replay signs in again.
void LoginController::autoSignUp() {
  isAutoSignUp = true;
  LoadingManager::ENABLE(true);
  View.ShowInfoSignIn({}, {});
  Username = Password = {};
  BtnSignUpQuick();
}

void LoginController::BtnSignUpQuick() {
  API::Instance().RequestSignUpQuick(platform().deviceId(), {this, &LoginController::signUpQuickRespone});
}

void LoginController::signUpQuickRespone(const QString& text) {
  const WebReply reply(text);
  if (reply["off"].asInt() == 1) return ShowMaintenance();
  selectLoginType = LoginType::QuickLogin;
  if (reply.valid()) GameHelper::saveLoginType(LoginType::QuickLogin);
  RspSignIn(text);
}

void LoginController::RspSignIn(const QString& text) {
  const WebReply reply(text);
  isRequestingSignIn = false;
  // A request that the overlay has given up on fails just after it: the panel has said why and told the service.
  if (text.isEmpty() && LoadingManager::instance().timedOut()) return;
  if (reply.status() == kNameWanted) return askForDisplayName(reply);
  if (reply["code"].asInt() == kNameTaken) return refuseSignIn(ConstText::UsernameExist);
  if (reply["code"].asInt() == kWrongCredentials) return refuseSignIn("Tên đăng nhập hoặc mật khẩu không đúng.");

  awaitServer();
  // A refusal without its own code, or a reply cut short, says why at once rather than at the time-out.
  if (!takeSignInReply(reply)) return refuseSignIn(reply.failureText());
  isRequestLogin = true;
  requestBelongings();
  IsFinishInitConfig ? Login() : RequestInit();
}

void LoginController::refuseSignIn(const QString& reason) {
  View.ShowErrorSignIn(reason);
  LoadingManager::ENABLE(false);
}

// Shows the overlay. Should it time out, the service is told, and the error blames the server
// rather than the network if a public page could be reached.
void LoginController::awaitServer() {
  LoadingManager::ENABLE(true);
  LoadingManager::instance().setHandleTimeOut(
      {this, [this] { API::Instance().RequestNoticeSystemError(View.inputUsernameSignIn.text(), {}); }});
  platform().http->send({.url = settings().probePage}, {this, [](const HttpReply& reply) {
                                                          if (reply.ok())
                                                            LoadingManager::instance().setTextLoginTimeOut();
                                                        }});
}

void LoginController::askForDisplayName(const WebReply& reply) {
  LoadingManager::ENABLE(false);
  const QString name = reply["facebook_name"].text();
  QStringList suggestions;
  for (const JSONNode suggestion : reply["available_name"]) suggestions << suggestion.text();
  const bool available = suggestions.contains(name);
  View.ShowTenDangNhap(name, suggestions, available);
  if (available) GameHelper::saveLoginType(LoginType::Facebook);
}

// Confirms the display name. A sign-in of this kind carries only the package's name.
void LoginController::KiemTraTen() {
  isRequestingSignIn = true;
  API::Instance().RequestSignIn({}, {}, LoginType::Facebook, {this, &LoginController::RspSignIn});
  GameHelper::saveLoginType(LoginType::Facebook);
  awaitServer();
}

void LoginController::Login() {
  API::Instance().IP_TEST = settings().testHost;
  API::Instance().PORT_TEST = settings().testPort;
  GameHelper& game = gameHelper();
  if (game.EnablePayment) game.EnablePayment = game.VersionPayment = versionAllowsPayment;
  SFS::Instance().InitSmartfox(settings().online);
}

// Signing up

void LoginController::BtnSignUpOnClick() {
  const SignUpForm& form = View.signUpForm();
  unlessInMaintenance(std::bind_front(&LoginController::SignUp, this, form.name.text(), form.password.text(),
                                      form.confirmation.text()));
}

void LoginController::SignUp(const QString& name, const QString& password, const QString& confirmation) {
  const QString complaint = signUpComplaint(name, password, confirmation);
  View.ShowErrorSignUp(complaint);
  if (!complaint.isEmpty()) return;
  // The overlay goes first: the reply may start a sign-in, which shows its own.
  API::Instance().RequestSignUp(name, password, {this, [=, this](const QString& text) {
                                                   LoadingManager::ENABLE(false);
                                                   onSignUpReply(WebReply(text), name, password);
                                                 }});
}

void LoginController::onSignUpReply(const WebReply& reply, const QString& name, const QString& password) {
  const int code = reply["code"].asInt();
  if (code == kNameClash || code == kNameTaken) {
    View.ShowErrorSignUp(ConstText::UsernameExist);
    if (isAutoSignUp) autoSignUp();
  } else if (code == kDeviceLimit) {
    // The player is sent back to the sign-in form, filled in with the account that this device made first.
    View.SetEnablePanel(true);
    View.ShowErrorSignUp(ConstText::LimitDevice);
    AlertController::api().showAlert(ConstText::LimitDevice);
    autoSignComplete(reply["user_name"].text(), reply["pass"].text());
  } else if (!reply["id"].text().isEmpty()) {
    if (!isAutoSignUp) {
      View.SetEnablePanel(true);
      View.clearSignUp();
      View.ShowErrorSignIn(ConstText::SignUpSuccess);
    }
    autoSignComplete(name, password);
  } else {
    // No account was made: the service's reason, or advice to check the network when nothing came.
    View.ShowErrorSignUp(reply.failureText());
  }
}

void LoginController::autoSignComplete(const QString& name, const QString& password) {
  if (selectLoginType == LoginType::QuickLogin) {
    View.ShowInfoSignIn({}, {});
    Username = Password = {};
  } else {
    View.ShowInfoSignIn(name, password);
    BtnSignInOnClick(name, password);
  }
}

}  // namespace veska
