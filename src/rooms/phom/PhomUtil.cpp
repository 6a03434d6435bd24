/*
 * Turns the server's texts into hands, seat records and sent groups, and answers questions about
 * melds, statuses and scores. Parsing goes from the outside in: a text is cut into records, a
 * record into fields, and a field into card lists, which all end in ToCards. A malformed field
 * yields an empty optional that travels up to the caller, while a card list with a piece that is
 * not a number throws through all levels. Nothing is kept between calls.
 */
#include "rooms/phom/PhomUtil.h"

#include <cmath>

namespace veska {

std::vector<Cards> Combination::melds() const {
  std::vector<Cards> all{ChosenMeld};
  all.insert(all.end(), Sets.begin(), Sets.end());
  all.insert(all.end(), Runs.begin(), Runs.end());
  // A hand without a chosen meld would otherwise begin with an empty one, so callers can count on
  // each meld holding cards.
  std::erase(all, Cards());
  return all;
}

// Sorted by group, not by face or suit: melds first, then Waits, then Trashs. All is not
// consulted.
Cards Combination::GetSortedCards() const {
  Cards cards;
  for (const Cards& meld : melds()) cards.insert(cards.end(), meld.begin(), meld.end());
  for (const Cards* loose : {&Waits, &Trashs}) cards.insert(cards.end(), loose->begin(), loose->end());
  return cards;
}

int Combination::GetAllScore() const {
  int score = 0;
  for (const CardId card : GetSortedCards()) score += faceOf(card);
  return score;
}

namespace PhomUtil {

Cards ToCards(const QString& text) {
  std::vector<int> ids;
  for (const QString& piece : split(text, '_')) {
    const auto id = parseInt(piece);
    if (!id) throw UnreadableCards("A card list holds a piece that is not a number: " + text.toStdString());
    ids.push_back(*id);
  }
  return validCards(ids);
}

namespace {

constexpr std::size_t kSmallestMeld = 3;

std::vector<Cards> ConvertStringToCardLists(const QString& text) {
  std::vector<Cards> lists;
  for (const QString& list : split(text, ',')) lists.push_back(ToCards(list));
  return lists;
}

// Letter case is ignored. Any other word gives nothing, which is not the same as false and makes
// parseSlot reject the record.
std::optional<bool> parseBool(const QString& text) {
  const QString word = text.toLower();
  return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

PhomStatus parseStatus(const QString& text) {
  const int number = parseInt(text).value_or(0);
  // The number is the place in PhomStatus: 7 is WIN_BY_10_MELD_CARDS and 12 is RANK_4. Zero, 13 or
  // a text that is no number becomes None and does not spoil the record.
  return number > 0 && number <= static_cast<int>(PhomStatus::RANK_4) ? PhomStatus(number) : PhomStatus::None;
}

std::optional<PhomSlotRecord> parseSlot(const QString& text) {
  Fields fields(text, '|');
  const auto isWin = parseBool(fields.text(5));
  const auto combination = ToCombination(fields.text(8));
  const auto isWatcher = parseBool(fields.text(13));
  // These three are dereferenced below, so they must hold a value first; the other fields are
  // judged together by valid() at the end.
  if (!isWin || !combination || !isWatcher) return std::nullopt;
  const PhomSlotRecord record{.SfsId = fields.integer(0),
                              .GoldInfo = fields.money(3),
                              .IsWin = *isWin,
                              .ChangedMoneyInfo = fields.money(6),
                              .EndGameStatusInfo = parseStatus(fields.text(7)),
                              .combination = *combination,
                              .DiscardedCards = ToCards(fields.text(9)),
                              .EatenCards = ToCards(fields.text(10)),
                              .laidDown = {ToCards(fields.text(11)), ToCards(fields.text(12))},
                              .IsWatcher = *isWatcher,
                              .VipPoint = fields.integer(14)};
  return fields.valid() ? std::optional(record) : std::nullopt;
}

}  // namespace

// Taken by value, so sorting leaves the caller's order alone.
bool IsRun(Cards cards) {
  std::ranges::sort(cards);
  // Neighbouring ids must differ by exactly one, so a duplicate breaks the run. The suit is tested
  // too, as the last card of one suit and the first of the next may have adjoining ids.
  const auto isGap = [](CardId low, CardId high) { return high != low + 1 || suitOf(high) != suitOf(low); };
  return cards.size() >= kSmallestMeld && std::ranges::adjacent_find(cards, isGap) == cards.end();
}

bool IsSet(const Cards& cards) {
  // The size test must come first, since front() needs a card to exist.
  return cards.size() >= kSmallestMeld && std::ranges::count(cards, faceOf(cards.front()), faceOf) == std::ssize(cards);
}

// Order does not matter but the whole meld must match: three cards picked from a held meld of four
// are not found.
bool IsMeldInCombination(const Cards& meld, const Combination& combination) {
  return std::ranges::any_of(combination.melds(),
                             [&](const Cards& held) { return std::ranges::is_permutation(held, meld); });
}

// In single precision and with ties to even, as the server rounds it.
Money eatGain(Money price) { return static_cast<Money>(std::nearbyint(static_cast<float>(price) * 0.95f)); }

std::optional<Combination> ToCombination(const QString& text) {
  // An empty text is a valid hand without cards, as opposed to the empty optional for a malformed
  // one.
  if (text.isEmpty()) return Combination();
  Fields parts(text, '#');
  const Combination combination{.All = ToCards(parts.text(0)),
                                .ChosenMeld = ToCards(parts.text(1)),
                                .Runs = ConvertStringToCardLists(parts.text(2)),
                                .Sets = ConvertStringToCardLists(parts.text(3)),
                                .Waits = ToCards(parts.text(4)),
                                .Trashs = ToCards(parts.text(5))};
  return parts.valid() ? std::optional(combination) : std::nullopt;
}

std::optional<std::vector<SentGroup>> ConvertStringToSentGroups(const QString& text) {
  std::vector<SentGroup> groups;
  for (const QString& group : split(text, ':')) {
    Fields parts(group, ';');
    groups.push_back({parts.integer(0), {ToCards(parts.text(3)), ToCards(parts.text(4))}});
    // One bad group voids the whole list, so callers never get part of a move.
    if (!parts.valid()) return std::nullopt;
  }
  return groups;
}

std::optional<std::vector<PhomSlotRecord>> ConvertStringToSlots(const QString& text) {
  std::vector<PhomSlotRecord> records;
  // Empty pieces are dropped, so a closing '$' adds no record. Seats are found by SfsId here, so
  // positions carry no meaning, unlike in playersOf.
  for (const QString& entry : text.split('$', Qt::SkipEmptyParts)) {
    const auto record = parseSlot(entry);
    if (!record) return std::nullopt;
    records.push_back(*record);
  }
  return records;
}

std::vector<std::optional<BaseUserInfo>> playersOf(const QString& text) {
  std::vector<std::optional<BaseUserInfo>> players;
  for (const QString& entry : split(text, '$')) {
    Fields fields(entry, '|');
    const BaseUserInfo user{.IdSFS = fields.integer(0),
                            .IdUser = fields.text(1),
                            .Name = fields.text(2),
                            .Chip = fields.money(3),
                            .Avatar = fields.text(4),
                            .Vip_collec = fields.text(14),
                            .Level = fields.text(15),
                            .Bor_Avatar = fields.text(16),
                            .logoBangUrl = fields.optionalText(18)};
    // A bad entry leaves a gap instead of ending the loop, so the players after it keep their
    // positions.
    players.push_back(fields.valid() && user.IdSFS >= 0 ? std::optional(user) : std::nullopt);
  }
  return players;
}

bool isRummyStatus(PhomStatus status) {
  // Relies on the four rummy values standing side by side in PhomStatus, after the plain WIN and
  // before the ranks.
  return status >= PhomStatus::WIN_BY_9_MELD_CARDS && status <= PhomStatus::WIN_BY_10_TRASH_CARDS;
}

bool isRummy(const PhomSlotRecord& record) { return isRummyStatus(record.EndGameStatusInfo); }

bool isRummyOrLoseForAll(const PhomSlotRecord& record) {
  return isRummy(record) || record.EndGameStatusInfo == PhomStatus::LOSE_FOR_ALL;
}

bool CanShowScore(const PhomSlotRecord& record, const std::vector<PhomSlotRecord>& records) {
  const auto isRival = [&](const PhomSlotRecord& other) {
    return !other.IsWatcher && other.SfsId != record.SfsId && other.EndGameStatusInfo != PhomStatus::BURN;
  };
  // If two of three players are BURN, the third has no rival left and no score is shown at all. If
  // one is, the other two both show theirs.
  return record.EndGameStatusInfo != PhomStatus::BURN && std::ranges::any_of(records, isRival);
}

}  // namespace PhomUtil
}  // namespace veska
