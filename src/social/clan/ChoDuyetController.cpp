/*
 * Lists the applicants, sends the answer to each, and edits the clan's settings.
 * ChoDuyetController::Show empties the list and asks the clan room; the reply adds the rows, whose
 * buttons answer for their own applicant. CauHinhBang fills its fields from clanValues() and sends
 * an altered copy, so the shared values wait for the server's confirmation.
 */
#include "social/clan/ChoDuyetController.h"

#include "core/net/CommandKey.h"
#include "social/clan/ClanRecords.h"
#include "social/clan/ClanRequests.h"

namespace veska {
namespace {

constexpr int kAccept = 1;
// Sent as the response, and also the status by which a reply is recognised as one to show.
constexpr int kRefuse = -1;

}  // namespace

void ChoDuyetController::Show() {
  container.clear();
  sendToClan(CommandKey::GET_LIST_CHO_DUYET);
}

void ChoDuyetController::OnChatResponse(const GamePacket& packet) {
  if (packet.cmd == CommandKey::GET_LIST_CHO_DUYET) {
    for (const ParamObject& applicant : packet.GetObjects("members")) {
      // The applicant's fields are copied into the function, so the row's buttons do not depend on
      // the packet still existing.
      container.add([this, name = applicant.GetString("username"), vip = applicant.GetInt("vip"),
                     userId = applicant.GetString("user_id")](const Node& row, List::Entry entry) {
        Label(row.part("txtTen")).setText(name);
        Label(row.part("txtVip")).setText("Vip" + QString::number(vip));
        Button(row.part("DongY")).onClick([this, entry, userId] { answer(entry, userId, kAccept); });
        Button(row.part("TuChoi")).onClick([this, entry, userId] { answer(entry, userId, kRefuse); });
      });
    }
  } else if (packet.cmd == CommandKey::REQUEST_REQUIRE_JOIN && packet.GetInt("status") == kRefuse) {
    clanAlert(packet.GetString("msg"));
  }
}

// The row goes at once, without waiting for the reply.
void ChoDuyetController::answer(List::Entry entry, const QString& userId, int response) {
  sendToClan(GamePacket(CommandKey::REQUEST_REQUIRE_JOIN).Put("memberid", userId).Put("response", response));
  container.remove(entry);
}

CauHinhBang::CauHinhBang(Node root) : Component(root) {
  onClick("DongY", [this] { DongY(); });
}

void CauHinhBang::Show() {
  const ClanValues& values = clanValues();
  // The toggle is the reverse of is_public: a value of 0 switches it on, and DongY turns on back
  // into 0.
  ToggleDuyet.setOn(values.is_public == 0);
  DropDownVip.setIndex(values.min_vip);
  AllowCuuTro.setOn(values.is_deputyhelp != 0);
  MaxChipCuuTro.setText(QString::number(values.max_deputyhelp));
}

void CauHinhBang::DongY() {
  // The cap must be a whole number even when deputies may not help; any other text sends nothing.
  const auto cap = ClanChecks::amountOf(MaxChipCuuTro.text());
  if (!cap) return;
  const bool deputiesHelp = AllowCuuTro.isOn();
  if (const auto refusal = ClanChecks::deputyCap(deputiesHelp, *cap, clanValues().chip)) return clanAlert(*refusal);
  // Starting from a full copy keeps the rule and the notice, which travel in the same request.
  ClanValues values = clanValues();
  values.is_public = ToggleDuyet.isOn() ? 0 : 1;
  values.min_vip = DropDownVip.index();
  values.is_deputyhelp = deputiesHelp ? 1 : 0;
  values.max_deputyhelp = *cap;
  sendSetUpConfig(values);
}

}  // namespace veska
