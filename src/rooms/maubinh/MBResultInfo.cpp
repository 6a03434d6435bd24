#include "rooms/maubinh/MBResultInfo.h"

#include <QHash>
#include <QSet>

namespace veska {
namespace {

// The lists of the rows follow the order of kCompared, the other amounts that of kEveryone.
enum Field { kEveryone, kHands, kFailed, kWinners, kCompared, kFirstRow, kAces = 8, kDied, kChanges = 11, kBalances };
constexpr int kFields = kBalances + 1;

}  // namespace

// Each list is split once and looked up by position or by id, so a long list costs no more than its length.
MBResultInfo MBResultInfo::parse(const QString& text) {
  const QStringList fields = split(text, '#');
  std::array<QStringList, kFields> lists;
  for (int field = 0; field < kFields; ++field) lists[field] = split(fields.value(field), '$');
  const auto number = [&](int field, qsizetype index) { return parseLong(lists[field].value(index)); };
  const auto idsOf = [&](int field) { return QSet<QString>(lists[field].begin(), lists[field].end()); };
  const QSet<QString> failed = idsOf(kFailed), winners = idsOf(kWinners), died = idsOf(kDied);
  QHash<QString, qsizetype> amongCompared;  // an id's first place
  for (qsizetype index = 0; index < lists[kCompared].size(); ++index) {
    if (!amongCompared.contains(lists[kCompared][index])) amongCompared.insert(lists[kCompared][index], index);
  }

  MBResultInfo result;
  result.comparedCount = static_cast<int>(lists[kCompared].size());
  result.hasWinOrFail = !failed.isEmpty() || !winners.isEmpty();
  const QStringList& ids = lists[kEveryone];
  for (qsizetype index = 0; index < ids.size(); ++index) {
    const QString& id = ids[index];
    const qsizetype compared = amongCompared.value(id, -1);
    Player player{.sfsId = parseInt(id).value_or(-1),
                  .hand = parseInts(lists[kHands].value(index), ','),
                  .failed = failed.contains(id),
                  .wonOutright = winners.contains(id),
                  .compared = compared >= 0,
                  .died = died.contains(id),
                  .aceChi = number(kAces, index).value_or(0),
                  .change = number(kChanges, index).value_or(0),
                  .balance = number(kBalances, index)};
    for (int row = 0; row < kMBRows; ++row) player.rowChi[row] = number(kFirstRow + row, compared).value_or(0);
    result.players.push_back(std::move(player));
  }
  return result;
}

}  // namespace veska
