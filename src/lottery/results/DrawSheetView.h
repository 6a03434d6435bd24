// One day's draw on screen, with the arrows that page through the feed.
#pragma once

#include "engine/Component.h"
#include "lottery/results/DrawFeed.h"

namespace veska {

class DrawSheetView : public Component {
 public:
  DrawSheetView(Node root, const DrawFeed& feed);

  void ShowResultDefault() { showDay(0); }
  // Colours the digits by which a bet has won on the sheet now shown.
  void HienThiSoTrung(const QString& number, LotteryBetType type);

  bool plainArrows = false;  // they neither click nor turn grey

 private:
  void turnPage(int step);
  void showDay(int day);
  Label cell(int prize, int place) const { return part(QString("prize%1_%2").arg(prize).arg(place)); }

  const DrawFeed& feed;
  Label ResultTitle = part("title");
  Node List_Result = part("prizes");
  Button BtnLeft = part("newer");
  Button BtnRight = part("older");
  DataResultLottery sheet;
  int Pase_Result = 0;
};

}  // namespace veska
