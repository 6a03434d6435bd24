#include "rooms/maubinh/MBResultInfo.h"

namespace veska {
namespace {

// The lists of the rows follow the order of kCompared, the other amounts that of kEveryone.
enum Field { kEveryone, kHands, kFailed, kWinners, kCompared, kFirstRow, kAces = 8, kDied, kChanges = 11, kBalances };

}  // namespace

MBResultInfo MBResultInfo::parse(const QString& text) {
  const QStringList fields = split(text, '#');
  const auto list = [&](int field) { return split(fields.value(field), '$'); };
  const auto number = [&](int field, qsizetype index) { return parseLong(list(field).value(index)); };

  MBResultInfo result;
  result.comparedCount = static_cast<int>(list(kCompared).size());
  result.hasWinOrFail = !list(kFailed).isEmpty() || !list(kWinners).isEmpty();
  const QStringList ids = list(kEveryone);
  for (qsizetype index = 0; index < ids.size(); ++index) {
    const QString& id = ids[index];
    const qsizetype amongCompared = list(kCompared).indexOf(id);
    Player player{.sfsId = parseInt(id).value_or(-1),
                  .hand = parseInts(list(kHands).value(index), ','),
                  .failed = list(kFailed).contains(id),
                  .wonOutright = list(kWinners).contains(id),
                  .compared = amongCompared >= 0,
                  .died = list(kDied).contains(id),
                  .aceChi = number(kAces, index).value_or(0),
                  .change = number(kChanges, index).value_or(0),
                  .balance = number(kBalances, index)};
    for (int row = 0; row < kMBRows; ++row) player.rowChi[row] = number(kFirstRow + row, amongCompared).value_or(0);
    result.players.push_back(std::move(player));
  }
  return result;
}

}  // namespace veska
