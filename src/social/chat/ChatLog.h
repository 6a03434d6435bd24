// The recent lines of one room or conversation. They are kept whether or not a list shows them.
#pragma once

#include <deque>

#include "engine/Widgets.h"
#include "social/chat/Messager.h"

namespace veska {

class ChatLog {
 public:
  // Makes room first when more than maxMessage lines are kept, by dropping the oldest one.
  void add(const Messager& line);
  void addUntrimmed(const Messager& line);
  // Shown until the next line arrives, and never kept.
  void showNotice(const QString& text);

  // Fills the list and keeps it current. An empty handle ends that.
  void showIn(const List& list, Callback<const Messager&> onTap = {});

 private:
  static constexpr std::size_t maxMessage = 50;

  struct Entry {
    Messager line;
    List::Entry row;
  };

  List::Entry addRow(const Messager& line) const;

  std::deque<Entry> entries;
  std::vector<List::Entry> notices;
  List view;
  Callback<const Messager&> BtnInfoClick;
};

}  // namespace veska
