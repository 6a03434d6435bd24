/*
 * Shows number statistics on tabbed pages, each with its own request and stored list. AppearNumber
 * blanks the lists and sends the requests, and SetArrayRepones files each reply under the page
 * with the same command. The first page is drawn as its reply comes, the others when their tab is
 * clicked.
 */
#include "lottery/results/StatisticalLotteryManager.h"

namespace veska {

StatisticalLotteryManager::StatisticalLotteryManager(Node root) : Component(root) {
  for (const Page& page : pages) {
    Button(page.tab).onClick([this, &page] {
      select(page);
      // The first list is drawn by its reply instead.
      if (&page != &pages.front()) ShowNumbers(page);
    });
  }
}

void StatisticalLotteryManager::AppearNumber() {
  root.show();
  select(pages.front());
  for (Page& page : pages) {
    // Blanked before the request goes out, so a page opened ahead of its reply shows empty rows,
    // not old figures.
    page.numbers = QStringList(kBlankEntries);
    askLottery(page.command);
  }
}

void StatisticalLotteryManager::BackUpInit() {
  root.hide();
  // AppearNumber does not redraw the first page, so it is brought up to date here for the next
  // opening.
  ShowNumbers(pages.front());
}

void StatisticalLotteryManager::SetArrayRepones(const GamePacket& packet) {
  const auto page = std::ranges::find(pages, packet.cmd, &Page::command);
  if (page == pages.end()) return;
  page->numbers = packet.GetStringArray("numbers");
  if (page == pages.begin()) ShowNumbers(*page);
}

void StatisticalLotteryManager::select(const Page& chosen) {
  chosen.tab.setOn();
  // Pages are compared by address, so the argument must be an element of pages, not a copy.
  for (const Page& page : pages) page.panel.show(&page == &chosen);
}

void StatisticalLotteryManager::ShowNumbers(const Page& page) {
  const List list = page.panel.part("numbers");
  list.clear();
  // Entries come in pairs, number then figure: four make two rows, and a fifth without a partner
  // is left out.
  for (int index = 1; index < page.numbers.size(); index += 2) {
    list.add([=](const Node& row) {
      Label(row.part("number")).setText(page.numbers[index - 1]);
      Label(row.part("figure")).setText(page.numbers[index]);
    });
  }
}

}  // namespace veska
