/*
 * Asks the server for players to invite and turns its reply into rows. Show sends the request;
 * ShowItems receives one string, with '$' between records and '#' between fields, and builds a row
 * from each record it can read. A tap on a row removes it and sends the invitation through
 * sendToTable.
 */
#include "rooms/common/PopupInviteManager.h"

#include "core/text/Utilities.h"
#include "core/ui/AvatarView.h"

namespace veska {
namespace {

struct InvitablePlayerRecord {
  int id = 0;
  QString name;
  Money chip = 0;
  QString avatar;
  int vipPoint = 0;  // carried, not shown; a record cut short lacks it

  static std::optional<InvitablePlayerRecord> parse(const QString& text) {
    Fields fields(text, '#');
    const InvitablePlayerRecord record{fields.integer(0), fields.text(1), fields.money(2), fields.text(3),
                                       fields.integer(4)};
    return fields.valid() ? std::optional(record) : std::nullopt;
  }
};

// A player invited leaves the list.
void showPlayer(const Button& row, const InvitablePlayerRecord& player, const std::function<void()>& invited,
                const std::function<void(const GamePacket&)>& sendToTable) {
  Label(row.part("name")).setText(player.name);
  Label(row.part("chips")).setText(Utilities::GetStringMoneyByLong(player.chip));
  AvatarView(row.part("avatar")).showPlayer(player.avatar);
  // The handler keeps its own copies of the id and of both functions, since a tap comes after this
  // call has returned.
  row.onClick([invited, id = player.id, sendToTable] {
    invited();
    sendToTable(GamePacket(CommandKey::INVITE).Put(ParamKey::USER_ID, id));
  });
}

}  // namespace

void PopupInviteManager::Show() {
  Popup(root).open();
  sendToTable(GamePacket(CommandKey::GET_PLAYERS_INVITE));
}

void PopupInviteManager::ShowItems(const GamePacket& packet) {
  const QStringList records = split(packet.GetString(ParamKey::USER_LIST), '$');
  // This counts raw records, before parsing: if some arrive but none can be read, the list ends up
  // empty.
  if (!records.isEmpty()) players.clear();
  for (const QString& record : records) {
    if (const auto player = InvitablePlayerRecord::parse(record)) {
      players.add([this, player = *player](const Node& row, List::Entry entry) {
        showPlayer(row, player, [this, entry] { players.remove(entry); }, sendToTable);
      });
    }
  }
}

}  // namespace veska
