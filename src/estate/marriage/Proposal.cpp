/*
 * Leads the player through a proposal as a chain of popups: friend, ring, letter, costs and vow,
 * then the request. turnTo() swaps one popup for the next, and the choices are carried between
 * them in beloved, ring and the letter's input until GuiCauHon() sends them. The propose button is
 * disabled while this runs, and is enabled again when the friend list closes, cannot be filled, or
 * the service has answered.
 */
#include "estate/marriage/Proposal.h"

#include "core/text/Utilities.h"
#include "core/web/API.h"

namespace veska {
namespace {

using Utilities::GetStringMoneyByLong;

// The restaurant's fee. It is only shown here: the service charges it.
constexpr Money kNhaHang = 5'000'000'000;

}  // namespace

Proposal::Proposal(Node root, Button propose, const Courtship& courtship)
    : Component(root), BtnCauHon(propose), courtship(courtship) {
  friendPanel.onClose([this] { Close_DanhSachBanBe(); });
  onClick("rings/previous", [this] { turnTo(friendPanel, ringPanel); });
  onClick("rings/next", [this] { turnTo(letterPanel, ringPanel); });
  onClick("writing/previous", [this] { CloseThamThu(); });
  onClick("writing/next", [this] { OpenXacNhan(); });
  onClick("costs/previous", [this] { turnTo(letterPanel, costPanel); });
  onClick("costs/next", [this] { Open_Pan_XacNhan_2(); });
  onClick("vow/previous", [this] { turnTo(costPanel, vowPanel); });
  onClick("vow/next", [this] { GuiCauHon(); });
}

void Proposal::RspDanhSachNhan(const QString& text) {
  for (const JSONNode entry : JSONNode::Parse(text)) {
    const auto price = entry["price"].toLong();
    // The ring's price goes into the total later, so an entry without a readable one is not
    // offered.
    if (!price) continue;
    const Ring offered{entry["_id"].id(), *price, API::DOMAIN() + entry["image"].text()};
    rings.add([this, offered, name = entry["name"].text()](const Node& row) {
      showRing(row, offered.url);
      Label(row.part("name")).setText(name);
      row.part("price").set("text", GetStringMoneyByLong(offered.price));
      // Worked out each time the row is filled, so refill() is all it takes to move the mark. The
      // test for an empty id keeps a ring without an id from looking chosen when nothing is.
      row.set("chosen", !ring.id.isEmpty() && ring.id == offered.id);
      Button(row).onClick([this, offered] { ChonDc_Nhan(offered); });
    });
  }
}

void Proposal::Btn_CauHonClick() {
  if (courtship.married) return courtship.say("Bạn đã có gia đình nên không thể cầu hôn người khác.");
  // Disabled before the request goes out, so that a second tap cannot ask for the friends again
  // while the first answer is pending.
  BtnCauHon.setEnabled(false);
  API::Instance().RequestGet_DanhSach_BanBe({this, &Proposal::RspDanhSachBanBe});
}

void Proposal::RspDanhSachBanBe(const QString& text) {
  const WebReply friends(text);
  // Two cases share this exit: an empty array means that the player has no friends yet, while
  // anything but an array is a failure with a text of its own. Neither opens a popup, so the
  // button must be enabled here.
  if (!friends.isArray() || friends.size() == 0) {
    BtnCauHon.setEnabled(true);
    return courtship.say(friends.isArray()
                             ? "Rât tiêc! Bạn chưa kết bạn với ai nên\n Ta chưa thể se duyên cho bạn được."
                             : friends.failureText());
  }
  const List list = friendPanel.part("list");
  list.clear();
  for (const JSONNode entry : friends) {
    const Friend candidate{entry["_id"].id(), entry["user_name"].text()};
    list.add([=, this](const Node& row) {
      Label(row.part("name")).setText(candidate.name);
      Button(row.part("choose")).onClick([this, candidate] { ChonDc_DoiTuongCauHon(candidate); });
    });
  }
  friendPanel.open();
}

void Proposal::Close_DanhSachBanBe() {
  friendPanel.hide();
  BtnCauHon.setEnabled(true);
}

void Proposal::ChonDc_DoiTuongCauHon(const Friend& chosen) {
  beloved = chosen;
  // Choosing a friend starts the ring step afresh, even after stepping back from it. The next
  // button stays disabled until ChonDc_Nhan() runs, so the later steps can count on a ring.
  ring = {};
  rings.refill();
  ringPanel.part("next").setEnabled(false);
  turnTo(ringPanel, friendPanel);
}

void Proposal::ChonDc_Nhan(const Ring& chosen) {
  ring = chosen;
  rings.refill();
  ringPanel.part("next").setEnabled(true);
}

// Stepping back from the letter discards its text, whereas stepping back from the costs to the
// letter keeps it.
void Proposal::CloseThamThu() {
  TamThu.clear();
  turnTo(ringPanel, letterPanel);
}

void Proposal::OpenXacNhan() {
  Label(costPanel.part("receiver")).setText("Gửi tới: " + beloved.name);
  Label(costPanel.part("text")).setText(TamThu.text());
  Label(costPanel.part("ringPrice")).setText(GetStringMoneyByLong(ring.price));
  Label(costPanel.part("restaurant")).setText(GetStringMoneyByLong(kNhaHang));
  // For a ring of 2,000,000,000 this shows 7,000,000,000. The sum is for the player's eyes only,
  // as the request names the ring and no amount.
  Label(costPanel.part("total")).setText(GetStringMoneyByLong(addMoney(ring.price, kNhaHang)));
  showRing(costPanel, ring.url);
  turnTo(costPanel, letterPanel);
}

void Proposal::Open_Pan_XacNhan_2() {
  Label(vowPanel.part("text")).setText(courtship.vowTo(beloved.name));
  turnTo(vowPanel, costPanel);
}

void Proposal::GuiCauHon() {
  // The letter is read from its input only now, so it must not be cleared earlier in the later
  // steps.
  API::Instance().RequestGet_CauHon(beloved.entryId, ring.id, TamThu.text(),
                                    settle(balancesOnSuccess, {this, &Proposal::RspCauHon}));
  vowPanel.hide();
}

void Proposal::RspCauHon(const Settlement& result) {
  // The friend list was hidden long before this; the call is here to enable the propose button
  // again, which happens whether the proposal was accepted or refused.
  Close_DanhSachBanBe();
  redrawHeader();
  showVerdict(result.reply);
}

}  // namespace veska
