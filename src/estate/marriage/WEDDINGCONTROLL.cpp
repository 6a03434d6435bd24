/*
 * Loads the player's marital status and the ring catalogue, shows a couple or a single player, and
 * handles the change of gender and divorce. The constructor sends both requests, and the status
 * reply fills `courtship`, which the proposal and letters parts are given when they are made. The
 * catalogue waits in `rings` if it arrives before the proposal part exists. Questions share one
 * popup, whose yes button gets its handler as each question is asked.
 */
#include "estate/marriage/WEDDINGCONTROLL.h"

#include "core/state/MyInfo.h"
#include "core/web/API.h"

namespace veska {
namespace {

constexpr Seconds kSpeechTime = 5;

Sprite figureOf(int gender) { return gender == kWoman ? "👰‍♀️" : "🤵‍♂️"; }

void RspThayDoiGioiTinh(const QString& text) {
  // Only a status of -1 is told; any other answer stays silent, since the new figure is already on
  // show.
  if (const WebReply reply(text); reply.status() == -1) showVerdict(reply);
}

}  // namespace

WEDDINGCONTROLL::WEDDINGCONTROLL(Node root) : Component(root) {
  onClick("back", [root] { root.destroy(); });
  onClick("gender", [this] { BtnGioiTinhClick(); });
  onClick("propose", [this] { proposal->Btn_CauHonClick(); });
  onClick("openLetters", [this] { letters->Btn_LoiNGo_Click(); });
  onClick("genderPanel/man", [this] { chooseGender(kMan); });
  onClick("genderPanel/woman", [this] { chooseGender(kWoman); });
  onClick("genderPanel/ok", [this] { BtnXacNhanGioiTinhClick(); });
  onClick("divorce", [this] { ask("Bạn thật sự muốn ly hôn?", [this] { divorce(); }); });
  onClick("confirm/no", [this] { Pan_ConFrim.hide(); });

  API::Instance().RequestGet_TinhTrangHonNhan(myInfo().ID, {this, &WEDDINGCONTROLL::RspTinhTrangHonNhan});
  API::Instance().RequestGet_DanhSachNhan({this, &WEDDINGCONTROLL::keepRings});
}

// Kept for the proposal until the player first taps to propose, which makes it.
void WEDDINGCONTROLL::keepRings(const QString& text) {
  if (Proposal* made = proposal.ifMade()) return made->RspDanhSachNhan(text);
  rings = text;
}

void WEDDINGCONTROLL::RspTinhTrangHonNhan(const QString& text) {
  const WebReply reply(text);
  // With neither field the reply is a failure, which is told before the module closes. One of the
  // two is enough to go on.
  if (!reply.has("gender") && !reply.has("married")) {
    showVerdict(reply);
    return root.destroy();
  }
  const JSONNode marriage = reply["married"][0];
  myInfo().ID_QUANHE = marriage["_id"].id();
  // The id of the marriage decides: an empty one means that the player is single.
  courtship.married = !myInfo().ID_QUANHE.isEmpty();

  const int gender = reply["gender"].asInt();
  // Any value but kWoman is shown as a man. If the reply held neither gender, it then differs from
  // the chosen one, and the panel opens for the player to choose.
  chooseGender(gender == kWoman ? kWoman : kMan);
  if (gender != courtship.gender) PanelGioiTinh.open();
  myInfo().ID_GioiTinh = courtship.gender;

  root.set("married", courtship.married);
  courtship.married ? showCouple(marriage) : showSingle();
  root.show();
}

void WEDDINGCONTROLL::showCouple(const JSONNode& marriage) {
  // If `ck` is the player's id, the player is the husband: the partner's name comes from `vk_name`
  // and the partner gets the woman's figure. Otherwise both are swapped.
  MyInfo& me = myInfo();
  // "ck" is the husband and "vk" the wife.
  const bool isHusband = marriage["ck"].id() == me.ID;
  me.TEN_NGUOITINH = marriage[isHusband ? "vk_name" : "ck_name"].text();
  TxtTenUser.setText(marriage[isHusband ? "ck_name" : "vk_name"].text());
  Label(part("partnerName")).setText(me.TEN_NGUOITINH);
  Picture(part("partner")).setSprite(figureOf(isHusband ? kWoman : kMan));
  TxtNguyetLao.setText("Hello hai vợ chồng " + me.NAME + " my name Nguyệt Lão\n hai bạn thật đẹp đôi.");
}

void WEDDINGCONTROLL::showSingle() {
  TxtTenUser.setText(myInfo().NAME);
  TxtNguyetLao.setText("Hello " + myInfo().NAME + " my name Nguyệt Lão\n ta sẽ se duyên cho bạn.");
}

void WEDDINGCONTROLL::say(const QString& words) {
  TxtNguyetLao.setText(words);
  after(kSpeechTime, [this] { TxtNguyetLao.setText({}); });
}

void WEDDINGCONTROLL::confirm(const QString& question, Callback<> yes) {
  ask(question, [this, yes] {
    // Hidden before `yes` runs, so that a question asked by `yes` itself would not be closed
    // again.
    Pan_ConFrim.hide();
    yes();
  });
}

void WEDDINGCONTROLL::ask(const QString& question, const Handler<>& yes) {
  Label(Pan_ConFrim.part("text")).setText(question);
  onClick("confirm/yes", yes);
  Pan_ConFrim.open();
}

void WEDDINGCONTROLL::BtnGioiTinhClick() {
  if (courtship.married) return say("Bạn đã có gia đình nên không thể thay đổi giới tính.");
  PanelGioiTinh.open();
}

// Changes only `courtship` and the pictures. The service is not told until
// BtnXacNhanGioiTinhClick(), so trying both figures sends nothing.
void WEDDINGCONTROLL::chooseGender(int gender) {
  courtship.gender = gender;
  Toggle(PanelGioiTinh.part(gender == kWoman ? "woman" : "man")).setOn();
  Picture(PanelGioiTinh.part("figure")).setSprite(figureOf(gender));
  ImgUser.setSprite(figureOf(gender));
}

void WEDDINGCONTROLL::BtnXacNhanGioiTinhClick() {
  myInfo().ID_GioiTinh = courtship.gender;
  API::Instance().RequestGet_ThayDoi_GioiTinh(courtship.gender, {&API::Instance(), RspThayDoiGioiTinh});
  PanelGioiTinh.hide();
}

// The question stays until the service answers. Whatever it answers is told, even once the module has closed.
void WEDDINGCONTROLL::divorce() {
  // The handler holds its own copy of the popup and nothing of this module, which may be gone when
  // the answer comes.
  API::Instance().RequestGet_GuiLyHon({&API::Instance(), [question = Pan_ConFrim](const QString& text) {
                                         question.hide();
                                         showVerdict(WebReply(text));
                                       }});
}

}  // namespace veska
