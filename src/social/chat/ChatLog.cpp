#include "social/chat/ChatLog.h"

namespace veska {

void ChatLog::add(const Messager& line) {
  if (entries.size() > maxMessage) {
    entries.front().row.destroy();
    entries.pop_front();
  }
  addUntrimmed(line);
}

void ChatLog::addUntrimmed(const Messager& line) {
  for (const Node& notice : std::exchange(notices, {})) notice.destroy();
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

Node ChatLog::addRow(const Messager& line) const {
  if (!view) return {};
  Button row = view.addRow();
  const Label label = row.part("words");
  label.setText(line.text);
  if (line.colour) label.setColour(*line.colour);
  row.onClick([onTap = BtnInfoClick, line] { onTap(line); });
  return row;
}

}  // namespace veska
