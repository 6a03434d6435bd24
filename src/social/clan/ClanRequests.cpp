/*
 * Gathers what the clan screens share for sending, alerting and filling rows. Requests leave
 * through SFS, either to the clan room or to the zone. Saving settings takes two steps:
 * sendSetUpConfig puts the values aside as it sends them, and confirmSetUpConfig moves them into
 * clanValues() once a successful reply has come.
 */
#include "social/clan/ClanRequests.h"

#include "core/net/SFS.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "engine/Markup.h"
#include "engine/PerRun.h"
#include "social/clan/ClanRecords.h"

namespace veska {
namespace {

// Holds the latest save alone; empty means that there is nothing to confirm.
struct UnconfirmedSettings {
  std::optional<ClanValues> values;
};

}  // namespace

void sendToClan(const GamePacket& packet) { SFS::Instance().SendRoomBangHoiRequest(packet); }

void sendToClan(const QString& command) { sendToClan(GamePacket(command)); }

void sendToZone(const GamePacket& packet) { SFS::Instance().SendZoneRequest(packet); }

void clanAlert(const QString& text, Callback<> ok) {
  AlertController::api().showAlert(escapeMarkup(text), std::move(ok));
}

void bindPresets(const Node& row, const std::function<void(Money)>& add) {
  // Every child is bound as a button, so the row may hold nothing else. An amount that is no
  // number adds 0.
  for (const Node& preset : row.children()) {
    const Money amount = preset.get("amount").toString().toLongLong();
    Button(preset).onClick([add, amount] { add(amount); });
  }
}

void showClanRow(const Node& row, const ClanListEntry& clan) {
  Label(row.part("TxtTenBang")).setText(clan.name);
  Label(row.part("TxtBangChu")).setText(clan.ownerName);
  Label(row.part("TxtNganKho")).setText(Utilities::GetStringMoneyByLongBigSmall(clan.chip));
  Label(row.part("TxtThanhvien")).setText(clan.members());
}

void sendSetUpConfig(const ClanValues& values) {
  // Kept before the request leaves, so the reply finds the values in place.
  perRun<UnconfirmedSettings>().values = values;
  sendToClan(values.setUpConfig());
}

// Only the information reply brought the values before; without this, saving the settings after
// the rule sent the old rule back.
void confirmSetUpConfig() {
  auto& unconfirmed = perRun<UnconfirmedSettings>().values;
  // A success with no save pending from here, or a repeated one, changes nothing.
  if (!unconfirmed) return;
  ClanValues& values = clanValues();
  // Only the six settings are copied. The copy put aside also holds the vault and other values
  // from the time of sending, and assigning it whole would undo any update since.
  values.is_public = unconfirmed->is_public;
  values.min_vip = unconfirmed->min_vip;
  values.is_deputyhelp = unconfirmed->is_deputyhelp;
  values.max_deputyhelp = unconfirmed->max_deputyhelp;
  values.clan_rule = unconfirmed->clan_rule;
  values.clan_notice = unconfirmed->clan_notice;
  unconfirmed.reset();
}

}  // namespace veska
