// The clan's members ("thành viên"), or the members who ask for aid ("cứu trợ"), with the menu of what
// the player's role allows on each: promote, demote, kick, grant aid, and a look at their estate.
#pragma once

#include "core/net/GamePacket.h"
#include "engine/Component.h"
#include "estate/map/MadControll.h"
#include "social/clan/ClanRecords.h"

namespace veska {

// A member's estate, which the members' menu shows.
class MemberEstate : public Component {
 public:
  static constexpr auto kScene = "social/clan/MemberEstate.qml";

  explicit MemberEstate(Node root);

  void show(const QString& userId);

 private:
  MadControll& map = attach<MadControll>("map");
};

// The grant of aid to a member.
class AidForm : public Component {
 public:
  static constexpr auto kScene = "social/clan/AidForm.qml";

  explicit AidForm(Node root) : Component(root) { Popup(root).hideOnClose(); }

  Label TxtNganKho = part("TxtNganKho");
  Input TxtChipCuuTro = part("TxtChipCuuTro");
  Node Solan = part("Solan");
  Input txtSolan = part("txtSolan");
};

class ThanhVienController : public Component {
 public:
  explicit ThanhVienController(Node root);

  void Show() { showList(Members); }
  void ShowCuuTro() { showList(AidRequests); }
  void OnChatResponse(const GamePacket& packet);

 private:
  enum Mode { Members = 0, AidRequests = 1 };

  struct AidRequestRow {
    QString userId;
    List::Entry row;
  };

  void showList(Mode mode);
  void onList(const GamePacket& packet, const char* array);
  List::Entry addRow(const ClanMemberEntry& member, bool aidRequest);
  void OnClickMenuAction(const QString& userId);
  void CloseActionList();
  void act(const char* command);
  void XemTaiSan();
  void hideEstate();
  void bindAidForm(const AidForm& form);
  void ShowHelpMember();
  void hideHelpMember();
  void AddChipQuyenGop(Money amount);
  void CuuTroClick();
  void onPromotion(const GamePacket& packet, const char* failed, const char* done, const char* ownAlert);
  void onKick(const GamePacket& packet);
  void onRejectHelp(const GamePacket& packet);
  void onHelp(const GamePacket& packet);
  void removeAidRequest(const QString& userId);
  void refreshMembers();

  Mode typeShowMember = Members;
  ClanLeaders leaders;
  QString curUserIdClick;
  std::vector<AidRequestRow> LstThanhVien;
  Money chipCuuTro = 0;

  // What the player may do to the member tapped, behind a cover that closes it.
  struct ActionMenu {
    Node list;
    Node cover;
    Button promote;
    Button demote;
    Button kick;
    Button aid;
  };
  ActionMenu findActionMenu() const;
  void bindActionMenu(const ActionMenu& made);

  List container = part("container");
  // Made the first time that it is opened.
  LaterParts<ActionMenu> menu{part("memberMenu"), [this] { return findActionMenu(); },
                              [this](const ActionMenu& made) { bindActionMenu(made); }};
  Lazy<AidForm> HelpMember{part("aid"), [this](const AidForm& form) { bindAidForm(form); }};
  Lazy<MemberEstate> estate{part("estate")};
};

}  // namespace veska
