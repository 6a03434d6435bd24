// The way in: fetches the server's configuration, then signs in by account or as a guest, or signs
// up, and hands over to the game server.
//
// Every path needs the web initialisation. One that finds it missing asks for it, and is replayed
// when the reply has been accepted.
#pragma once

#include "app/login/LoginView.h"
#include "app/login/PopupFogetPasswordManager.h"
#include "core/state/Games.h"
#include "core/web/WebReply.h"
#include "engine/platform/Settings.h"

namespace veska {

class LoginController : public Component {
 public:
  static constexpr auto kScene = "app/login/LoginScene.qml";

  explicit LoginController(Node root);

  // Leaves the client for its page in the store.
  static void showUpdatePage();

 private:
  void onStart() override;
  void bindButtons();
  void onConfigGame();
  void signInAsLastTime();

  void RequestInit();
  void RspInit(const QString& text);
  void replayPendingPath();
  void ShowMaintenance();
  void unlessInMaintenance(std::function<void()> proceed);

  void loginWithGameAccount();
  void submitSignIn();
  void BtnSignInOnClick(const QString& name, const QString& password);
  void RequestSignIn();
  void LoginWithGuest();
  void loginWithFaceBook();
  void autoSignUp();
  void BtnSignUpQuick();
  void signUpQuickRespone(const QString& text);
  void RspSignIn(const QString& text);
  void refuseSignIn(const QString& reason);
  void awaitServer();
  void askForDisplayName(const WebReply& reply);
  void KiemTraTen();
  void Login();

  void BtnSignUpOnClick();
  void SignUp(const QString& name, const QString& password, const QString& confirmation);
  void onSignUpReply(const WebReply& reply, const QString& name, const QString& password);
  void autoSignComplete(const QString& name, const QString& password);

  LoginView& View = attachTo<LoginView>(root);
  PopupAlertManager& popupAlert = attach<PopupAlertManager>("alert");
  Lazy<PopupFogetPasswordManager> FogetPassword{part("popups")};

  QString hotlineNumber = settings().hotline;
  LoginType selectLoginType = LoginType::NonLoginYet;
  QString Username;
  QString Password;
  bool IsFinishInitConfig = false;
  bool versionAllowsPayment = false;
  bool isRequestLogin = false;      // a path has started
  bool isRequestingSignIn = false;  // an account sign-in awaits its reply
  bool isAutoSignUp = false;
};

}  // namespace veska
