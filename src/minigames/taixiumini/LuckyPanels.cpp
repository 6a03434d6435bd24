/*
 * Fills the game's pop-up tables and trend dots from the room's replies. Opening a panel sends its
 * command, and the reply bearing the same command comes back through onExtensionResponse to that
 * panel's fill. The tables of bets and winners share fillRows and differ only in the function that
 * turns an entry into label texts. The trend is a string painted dot by dot, by the same function
 * that paints the game's own bar.
 */
#include "minigames/taixiumini/LuckyPanels.h"

#include "core/net/SFS.h"
#include "core/text/Utilities.h"
#include "minigames/taixiumini/LuckyRecords.h"

namespace veska {
namespace {

// The texts of one row, by the name of their label.
using Cells = std::vector<std::pair<const char*, QString>>;

// Takes a rank it does not use, so that it has the signature fillRows expects. Any choice other
// than "Sic" is written as Xỉu.
Cells historyCells(const ParamObject& bet, int /*rank*/) {
  const auto dollars = [&](const char* key) { return "$" + Utilities::groupDigits(bet.GetLong(key)); };
  return {{"order", bet.GetString("room_id")},
          {"time", bet.GetString("created_date")},
          {"betting", bet.GetString("choice") == "Sic" ? "Tài" : "Xỉu"},
          {"result", bet.GetString("dice")},
          {"betMoney", dollars("bet_money")},
          {"return", dollars("return_money")},
          {"receive", dollars("gain_money")}};
}

Cells winnerCells(const ParamObject& winner, int rank) {
  return {{"rank", QString::number(rank)},
          {"username", winner.GetString("user_name")},
          {"money", luckyAmountText(winner.GetDouble("chip_win"))}};
}

// Reads every entry first, so that an unreadable one leaves the list as it was.
void fillRows(const List& list, const ParamArray& entries, Cells (*read)(const ParamObject&, int)) {
  std::vector<Cells> table;
  table.reserve(entries.Size());
  for (int i = 0; i < entries.Size(); ++i) table.push_back(read(entries.GetSFSObject(i), i + 1));

  list.clear();
  int number = 0;
  for (const Cells& cells : table) {
    // The row's builder holds copies of its texts and number, so it does not depend on `table`,
    // which ends with this function.
    list.add([=, number = ++number](const Node& row) {
      row.set("number", number);
      for (const auto& [name, text] : cells) Label(row.part(name)).setText(text);
    });
  }
  list.scrollToStart();
}

}  // namespace

Sprite trendDot(bool white) { return white ? "Lucky/whitePoint" : "Lucky/blackPoint"; }

void paintTrend(const Node& dots, const QString& trend) {
  const std::vector<Node> all = dots.children();
  // Stops at the shorter of the two: 20 characters on 15 dots paint the first 15, and dots beyond
  // a short trend keep their colour.
  for (qsizetype i = 0; i < std::min(trend.size(), qsizetype(all.size())); ++i) {
    Picture(all[i]).setSprite(trendDot(trend[i] == '1'));
  }
}

LuckyPanel::LuckyPanel(Node root, QString command) : Component(root), command(std::move(command)) {
  Popup(root).onClose({this, &LuckyPanel::Close});
}

void LuckyPanel::Open() {
  // Opened before asking, because a reply that finds the panel hidden is dropped.
  Popup(root).open();
  SFS::Instance().SendRoomRequest(GamePacket(command));
}

void LuckyPanel::onExtensionResponse(const GamePacket& packet) {
  if (root.active() && packet.cmd == command) fill(packet);
}

LuckyHistory::LuckyHistory(Node root) : LuckyPanel(root, LuckyMiniCommandKey::GetSicboHistory) {}

void LuckyHistory::fill(const GamePacket& reply) {
  // The list of bets comes under the key that holds a trend string in other replies; here it is an
  // array.
  fillRows(Container, reply.GetSFSArray(LuckyMiniParamKey::LogTx), historyCells);
}

LuckyCup::LuckyCup(Node root) : LuckyPanel(root, LuckyMiniCommandKey::GetSicboTop) {}

void LuckyCup::fill(const GamePacket& reply) {
  fillRows(Container, reply.GetSFSArray(LuckyMiniParamKey::TopSicbo), winnerCells);
}

LuckySoiCau::LuckySoiCau(Node root) : LuckyPanel(root, LuckyMiniCommandKey::GetSicBoLog100) {}

void LuckySoiCau::fill(const GamePacket& reply) {
  paintTrend(historyContainer, reply.GetString(LuckyMiniParamKey::LogTx));
}

}  // namespace veska
