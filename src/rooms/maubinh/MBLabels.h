// The labels on an arrangement, on the board or at a seat: the three row types, an instant win, or
// the mark of an invalid hand.
#pragma once

#include "engine/Node.h"
#include "rooms/maubinh/MBDataHelper.h"
#include "rooms/maubinh/MBHand.h"

namespace veska {

class MBLabels {
 public:
  MBLabels(const Node& holder)
      : rows{holder.part("type0"), holder.part("type1"), holder.part("type2")},
        win(holder.part("win")),
        fail(holder.part("fail")) {}

  void show(const MBVerdict& verdict) const {
    clear();
    if (verdict.status == MBVerdict::Status::InstantWin) ShowValueWin(verdict.win);
    if (verdict.status == MBVerdict::Status::Invalid) ShowValueFail();
    if (verdict.status != MBVerdict::Status::Rows) return;
    for (int row = 0; row < kMBRows; ++row) ShowValueRow(row, verdict.rows[row]);
  }
  void ShowValueRow(int row, MBType type) const { write(rows.at(row), MBDataHelper::GetSprRow(type)); }
  void ShowValueWin(MBTypeImmediate type) const { write(win, MBDataHelper::GetSprWin(type)); }
  void ShowValueFail() const { fail.show(); }
  void HideValueRows() const {
    for (const Node& row : rows) row.hide();
  }
  void clear() const { HideValueRows(), win.hide(), fail.hide(); }

 private:
  static void write(const Node& label, const QString& text) { label.set("text", text), label.show(); }

  std::array<Node, kMBRows> rows;
  Node win;
  Node fail;
};

}  // namespace veska
