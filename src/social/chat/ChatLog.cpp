/*
 * Keeps a conversation's lines and mirrors them in at most one list. Both ways of adding end in
 * addUntrimmed, which also clears notices; showIn redraws from the kept lines, so a log can fill
 * before it has a list.
 */
#include "social/chat/ChatLog.h"

namespace veska {

void ChatLog::add(const Messager& line) {
  // The test comes before the addition, so 50 lines still grow to 51, and from then on each
  // addition drops one.
  if (entries.size() > maxMessage) {
    if (view) view.remove(entries.front().row);
    entries.pop_front();
  }
  addUntrimmed(line);
}

void ChatLog::addUntrimmed(const Messager& line) {
  for (const List::Entry notice : std::exchange(notices, {})) {
    if (view) view.remove(notice);
  }
  entries.push_back({line, addRow(line)});
}

void ChatLog::showNotice(const QString& text) { notices.push_back(addRow({text, {}, {}, {}})); }

void ChatLog::showIn(const List& list, Callback<const Messager&> onTap) {
  if (view) view.clear();
  notices.clear();
  view = list;
  BtnInfoClick = std::move(onTap);
  for (Entry& entry : entries) entry.row = addRow(entry.line);
  if (view) view.scrollToEnd();
}

List::Entry ChatLog::addRow(const Messager& line) const {
  if (!view) return {};
  // The row copies the line and the handler, so trimming the entry cannot leave it with a dangling
  // reference.
  return view.add([onTap = BtnInfoClick, line](const Node& row) {
    Label(row.part("words")).setText(line.text);
    row.set("tint", line.colour.value_or(Qt::transparent));
    Button(row).onClick([onTap, line] { onTap(line); });
  });
}

}  // namespace veska
