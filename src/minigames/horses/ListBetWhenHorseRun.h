// The player's stakes on the coming race, one entry for each slot, shown while the horses run.
#pragma once

#include "engine/Component.h"
#include "minigames/horses/HorseRecords.h"

namespace veska {

class ListBetWhenHorseRun : public Component {
 public:
  explicit ListBetWhenHorseRun(Node root) : Component(root) {}

  void Init();
  // Adds to the slot's entry, which keeps the ratio of its first stake.
  void SetData(const QString& slot, int ratio, Money betmoney);

 private:
  struct Entry {
    QString slot;
    int ratio;
    Money bet;
    List::Entry entry;
  };

  List lstText = part("rows");
  std::vector<Entry> lstHashSlot;
};

}  // namespace veska
