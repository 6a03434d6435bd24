// The draw sheets of the last days, as an outside RSS feed tells them.
#pragma once

#include <map>

#include "lottery/LotteryRules.h"

namespace veska {

class DrawFeed {
 public:
  static constexpr int kDays = 6;

  // Stops without a word at the first fault; the sheets before it stay.
  void read(const QString& xml);
  // Forgets the days, but not that a feed was once read.
  void clear() { DicDate.clear(), DicDataResult.clear(); }

  // Day 0 is the feed's first item, which counts as today's draw whatever its date.
  QString GetStringDateResult(int day) const { return DicDate.value(day); }
  std::optional<DataResultLottery> GetDataResultByDateIndex(int day) const;

  bool IsDataReult = false;  // a whole feed has been read

 private:
  QStringList DicDate;
  std::map<QString, DataResultLottery> DicDataResult;  // by title
};

}  // namespace veska
