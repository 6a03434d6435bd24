/*
 * Fetches the proposals sent to the player, lists them, and takes one through the reading,
 * accepting and vow popups to an answer. Btn_LoiNGo_Click() asks for the list and its reply fills
 * the rows; DocThu() then copies the tapped letter into `opened`, which the later popups read.
 * Declining, from a row or from the reading popup, passes through one shared question, while
 * accepting is sent from the vow popup.
 */
#include "estate/marriage/ProposalLetters.h"

#include "core/web/API.h"

namespace veska {
namespace {

enum Answer { Decline = -1, Accept = 1 };

void RspTraLoiCauHon(const QString& text) {
  if (const WebReply reply(text); reply.succeeded()) AlertController::api().showAlert(escapeMarkup(reply.msg()));
}

void sendAnswer(const QString& invitationId, Answer answer) {
  // Bound to the API instance and not to this component, so the verdict is still told once the
  // module has closed.
  API::Instance().RequestGet_TraLoi_CauHon(invitationId, answer, {&API::Instance(), RspTraLoiCauHon});
}

}  // namespace

ProposalLetters::ProposalLetters(Node root, Button open, const Courtship& courtship)
    : Component(root), BtnThuNgo(open), courtship(courtship) {
  listPanel.hideOnClose();
  onClick("reading/previous", [this] { turnTo(listPanel, letterPanel); });
  onClick("reading/decline", [this] { confirmDeclining("Bạn muốn từ chối bạn này này?", opened); });
  onClick("reading/next", [this] { XacNhanKetHon(); });
  onClick("accepting/previous", [this] { turnTo(letterPanel, acceptPanel); });
  onClick("accepting/next", [this] { Open_Pan_XacNhan_3(); });
  onClick("vow/previous", [this] { turnTo(acceptPanel, vowPanel); });
  onClick("vow/next", [this] { XacNhanDongYKetHon(); });
}

void ProposalLetters::Btn_LoiNGo_Click() {
  // Stays off until the reply, so that a second tap cannot ask for the list again meanwhile.
  BtnThuNgo.setEnabled(false);
  API::Instance().RequestGet_DanhSach_ThuCauHon({this, &ProposalLetters::RspDanhSachThuCauHon});
}

void ProposalLetters::RspDanhSachThuCauHon(const QString& text) {
  BtnThuNgo.setEnabled(true);
  const WebReply invitations(text);
  // Anything but an array is a failure and told as such; an empty array is a good reply with
  // nothing to open.
  if (!invitations.isArray()) return courtship.say(invitations.failureText());
  if (invitations.size() == 0) return courtship.say("Hiện tại bạn chưa nhận được lời cầu hôn nào.");
  list.clear();
  for (const JSONNode invitation : invitations) addRow(invitation);
  listPanel.open();
}

void ProposalLetters::addRow(const JSONNode& invitation) {
  // If `user_request` and `ck` are both 7, the husband proposed and `ck_name` is shown; if they
  // differ, it is `vk_name`.
  const bool fromGroom = invitation["user_request"].id() == invitation["ck"].id();
  const Letter letter{.id = invitation["_id"].id(),
                      .proposer = invitation[fromGroom ? "ck_name" : "vk_name"].text(),
                      .message = invitation["message"].text(),
                      .ringUrl = API::DOMAIN() + invitation["ring_url"].text()};
  // The row's entry is known only here, so each button captures a copy completed with it, by which
  // ThucHienXoaThu() later removes the right row.
  list.add([this, unlisted = letter](const Node& row, List::Entry entry) {
    Letter letter = unlisted;
    letter.row = entry;
    Label(row.part("name")).setText(letter.proposer);
    Button(row.part("read")).onClick([this, letter] { DocThu(letter); });
    Button(row.part("discard")).onClick([this, letter] { confirmDeclining("Bạn muốn xóa thư này?", letter); });
  });
}

void ProposalLetters::DocThu(const Letter& letter) {
  opened = letter;
  letterPanel.setTitle("Thư của " + letter.proposer);
  Label(letterPanel.part("text")).setText(letter.message);
  // A married player may still read and decline, but cannot go on to accept.
  letterPanel.part("next").setEnabled(!courtship.married);
  showRing(letterPanel, letter.ringUrl);
  turnTo(letterPanel, listPanel);
}

void ProposalLetters::confirmDeclining(const QString& question, const Letter& letter) {
  courtship.confirm(question, Callback<>(this, [this, letter] { ThucHienXoaThu(letter); }));
}

void ProposalLetters::ThucHienXoaThu(const Letter& letter) {
  sendAnswer(letter.id, Decline);
  // The row goes at once, without waiting for the service's answer.
  list.remove(letter.row);
  turnTo(listPanel, letterPanel);
}

void ProposalLetters::XacNhanKetHon() {
  Label(acceptPanel.part("proposer")).setText("Bạn đồng ý kết hôn cùng " + opened.proposer);
  Label(acceptPanel.part("text")).setText("Lời hứa: " + opened.message);
  showRing(acceptPanel, opened.ringUrl);
  turnTo(acceptPanel, letterPanel);
}

void ProposalLetters::Open_Pan_XacNhan_3() {
  Label(vowPanel.part("text")).setText(courtship.vowTo(opened.proposer));
  turnTo(vowPanel, acceptPanel);
}

void ProposalLetters::XacNhanDongYKetHon() {
  sendAnswer(opened.id, Accept);
  vowPanel.hide();
}

}  // namespace veska
