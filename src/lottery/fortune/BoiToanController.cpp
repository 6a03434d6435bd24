/*
 * Runs one draw at a time: a tap sends the request, the reply starts the wobble and fills the
 * still closed result panel, and the end of the wobble opens it. isLac is set from the request to
 * the end of the wobble and bars both a second shake and leaving. The stick count lives in
 * myInfo(), where the shop changes it too and calls showSticks through its callback.
 */
#include "lottery/fortune/BoiToanController.h"

#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/Scenes.h"

namespace veska {
namespace {

constexpr Seconds kShakeTime = 1.8;
constexpr double kShakeAngle = 22;
constexpr Seconds kFadeTime = 0.6;

}  // namespace

BoiToanController::BoiToanController(Node root) : Component(root) {
  // Stays off while this screen is up; CloseOnClick turns it on again, and so must any new way
  // out.
  LoadingManager::ENABLE(false);
  onClick("shake", [this] { LacHuOnClick(); });
  onClick("leave", [this] { CloseOnClick(); });
  panelResult.hideOnClose();
  showSticks();
}

void BoiToanController::showSticks() { txtTurn.setText(QString("x%1").arg(myInfo().XAM_BOI_TOAN)); }

void BoiToanController::LacHuOnClick() {
  // Tested before isLac: once the reply to the last stick has set the count to 0, a tap during the
  // wobble opens the shop instead of asking to wait.
  if (myInfo().XAM_BOI_TOAN == 0) return panelShop.Show();
  if (isLac) return AlertController::api().showAlert("Đang Gieo Quẻ Vui Lòng Chờ!");
  isLac = true;
  API::Instance().RequestLacQue({this, &BoiToanController::OnLacQueComplete});
}

void BoiToanController::OnLacQueComplete(const QString& text) {
  const WebReply reply(text);
  giftCard.hide();
  // The wobble runs after a refusal too, since its end is what clears isLac. The outcome is
  // captured by value because the reply is gone by then.
  animate(imgHuQue).wobble(kShakeAngle, kShakeTime).then([this, drawn = reply.succeeded()] {
    isLac = false;
    if (drawn) ShowPanelResult();
  });
  if (reply.succeeded()) return readDraw(reply);
  if (reply.valid()) AlertController::api().showAlert("Bạn Chưa Có Xăm Để Xem. Vui Lòng Mua Thêm Xăm!");
}

void BoiToanController::readDraw(const WebReply& reply) {
  // A missing or negative figure leaves the known count as it is; the same holds for the chips
  // below.
  if (const auto sticks = reply["xam"].toInt(); sticks && *sticks >= 0) myInfo().XAM_BOI_TOAN = *sticks;
  if (const auto chips = reply["final_chip"].toLong(); chips && *chips >= 0) myInfo().setCHIP(*chips);
  showSticks();

  const auto label = [this](const char* name) { return Label(panelResult.part(name)); };
  label("poem").setText(reply["poem"].text());
  label("meaning").setText(reply["content"].text());
  label("number").setNumber(reply["idxam"].asInt());
  label("name").setText(reply["name"].text());
  label("chips").setNumber(reply["chip"].asLong());
  const JSONNode card = reply["card"];
  giftCard.show(card.isObject());
  label("cardValue").setText(card["amount"].text() + ' ' + card["provider"].text());
}

void BoiToanController::ShowPanelResult() {
  panelResult.open();
  // The last fade ended at 0, so the opacity must go back to 1 before each new one.
  panelFadeEffect.setOpacity(1);
  animate(panelFadeEffect).fadeTo(0, kFadeTime);
}

void BoiToanController::CloseOnClick() {
  if (isLac) return AlertController::api().showAlert("Vui Lòng Thoát Sau Khi Gieo Quẻ Xong!");
  LoadingManager::ENABLE(true);
  ChangeScene(GameScene::HomeSceneV2);
}

}  // namespace veska
