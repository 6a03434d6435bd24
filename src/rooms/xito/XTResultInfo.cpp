/*
 * Splits the server's joined strings into lists of records. Parallel lists are paired by index
 * through value(), which yields an empty string beyond the end, so a list that is too short
 * affects only the entries it lacks.
 */
#include "rooms/xito/XTResultInfo.h"

namespace veska {

std::vector<XTResultInfo> XTResultInfo::parseList(const QString& text) {
  // "7$9#-50$50#150$250" gives player 7 a change of -50 and 150 chips, and player 9 a change of 50
  // and 250 chips.
  const QStringList lists = split(text, '#');
  const QStringList ids = split(lists.value(0), '$');
  const QStringList changes = split(lists.value(1), '$');
  const QStringList finals = split(lists.value(2), '$');

  std::vector<XTResultInfo> results;
  for (qsizetype index = 0; index < ids.size(); ++index) {
    const auto id = parseInt(ids[index]);
    const auto change = parseLong(changes.value(index));
    const auto chips = parseLong(finals.value(index));
    // Tests whether each number was read, not its value, so a change of 0 is kept.
    if (id && change && chips) results.push_back({*id, *change, *chips});
  }
  return results;
}

std::vector<PlayerCards> PlayerCards::parseList(const QString& players, const QString& cards) {
  const QStringList ids = split(players, '#');
  const QStringList hands = split(cards, '#');

  std::vector<PlayerCards> list;
  for (qsizetype index = 0; index < ids.size(); ++index) {
    // A player whose hand is missing is still listed; DealACard() skips those whose cards come out
    // empty.
    if (const auto id = parseInt(ids[index])) list.push_back({*id, parseCards(hands.value(index), '$')});
  }
  return list;
}

std::map<int, QString> parseLiengCardTypes(const QString& text) {
  std::map<int, QString> labels;
  for (const QString& entry : split(text, '$')) {
    Fields fields(entry, '#');
    const int id = fields.integer(0);
    const QString label = fields.text(1);
    // If an id occurs twice, emplace() keeps the first label.
    if (fields.valid()) labels.emplace(id, label);
  }
  return labels;
}

}  // namespace veska
