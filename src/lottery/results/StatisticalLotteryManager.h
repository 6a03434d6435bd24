// The statistics panel: three lists of numbers, each with a figure that the server has worked out.
#pragma once

#include "engine/Component.h"
#include "lottery/LotteryRecords.h"

namespace veska {

class StatisticalLotteryManager : public Component {
 public:
  explicit StatisticalLotteryManager(Node root);

  // Opens the panel on its first tab and asks for all three lists.
  void AppearNumber();
  void BackUpInit();
  // Takes the reply of any of the lists, and ignores every other.
  void SetArrayRepones(const GamePacket& packet);

 protected:
  static constexpr int kBlankEntries = 10;  // what a list holds until its reply comes

  struct Page {
    QString command;
    Node panel;
    Toggle tab;
    QStringList numbers = {};  // number, figure, number, figure…
  };

  Page page(const QString& command) const { return {command, part(command), part("tab" + command)}; }
  void select(const Page& chosen);
  static void ShowNumbers(const Page& page);

  std::array<Page, 3> pages{page(LotteryCommand::AppearNumber), page(LotteryCommand::NotAppearNumber),
                            page(LotteryCommand::HotNumber)};
};

}  // namespace veska
