/*
 * Reads the server's result texts into records and works out which cards of a hand a charge refers
 * to. Entries are separated by $ and their fields by #, while money changes form one flat list of
 * # fields. One bad entry does not cost the others.
 */
#include "rooms/tlmn/TLMNResultInfo.h"

#include <array>

#include "rooms/tlmn/TLMNUtilities.h"

namespace veska {
namespace {

using enum TLMNSpecialCard;

std::vector<TLMNSpecialCard> parseSpecialCards(const QString& text) {
  constexpr std::array kKnown{FOUR_OF_A_KIND, THREE_PAIR_SEQUENCE, FOUR_PAIR_SEQUENCE, BLACK_TWO, RED_TWO};
  std::vector<TLMNSpecialCard> codes;
  for (int number : parseInts(text, ',')) {
    const auto code = static_cast<TLMNSpecialCard>(number);
    // An enum can hold any number after the cast, so unknown codes are dropped here: 4,9,17 leaves
    // four of a kind and a black two.
    if (std::ranges::count(kKnown, code) > 0) codes.push_back(code);
  }
  return codes;
}

}  // namespace

std::vector<TLMNResultInfo> TLMNResultInfo::parseList(const QString& text) {
  std::vector<TLMNResultInfo> results;
  for (const QString& entry : split(text, '$')) {
    Fields fields(entry, '#');
    const TLMNResultInfo result{.sfsId = fields.integer(0),
                                .rank = fields.integer(1),
                                .money = fields.money(2),
                                .specialCards = parseSpecialCards(fields.optionalText(3)),
                                .cardsLeft = parseCards(fields.optionalText(4))};
    if (fields.valid()) results.push_back(result);
  }
  return results;
}

std::optional<int> TLMNImmediateWin::picture() const {
  constexpr int kFirstCode = static_cast<int>(TLMNInstantWin::FOUR_TWOS);
  constexpr std::array kPictures{1, 0, 2, 1, 3, 4, 5, 6};
  // Codes 7 to 14 index the table from 0: 7 and 10, the four twos and the four threes, share
  // picture 1, and 14 gives 6.
  if (code < kFirstCode || code >= kFirstCode + std::ssize(kPictures)) return std::nullopt;
  return kPictures[code - kFirstCode];
}

std::vector<TLMNImmediateWin> TLMNImmediateWin::parseList(const QString& text) {
  std::vector<TLMNImmediateWin> wins;
  for (const QString& entry : split(text, '$')) {
    Fields fields(entry, '#');
    const TLMNImmediateWin win{.sfsId = fields.integer(0), .code = fields.integer(1)};
    if (fields.valid()) wins.push_back(win);
  }
  return wins;
}

std::vector<TLMNMoneyChange> TLMNMoneyChange::parseList(const QString& text) {
  const QStringList fields = split(text, '#');
  std::vector<TLMNMoneyChange> changes;
  // Fields go in pairs of player and amount, as in 7#-200#8#200. A bad pair is skipped whole,
  // which keeps the later ones aligned, and an unpaired last field is ignored.
  for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
    const auto sfsId = parseInt(fields[i]);
    const auto money = parseLong(fields[i + 1]);
    // These test that a number was read, not its value, so a change of 0 is kept.
    if (sfsId && money) changes.push_back({*sfsId, *money});
  }
  return changes;
}

Cards GetSpecialCardsList(const Cards& playerCards, const std::vector<TLMNSpecialCard>& specialCards) {
  using namespace TLMNUtilities;
  Cards special;
  const auto add = [&](const Cards& cards) { special.insert(special.end(), cards.begin(), cards.end()); };
  bool twosAdded = false;
  for (TLMNSpecialCard code : specialCards) {
    if (code == FOUR_OF_A_KIND) add(FindFourOfAKind(playerCards));
    if (code == THREE_PAIR_SEQUENCE) add(FindThreePairInSequence(playerCards));
    if (code == FOUR_PAIR_SEQUENCE) add(FindFourPairInSequence(playerCards));
    // Either colour's code adds all the twos of the hand, and the flag keeps a second code from
    // adding them again.
    if ((code == BLACK_TWO || code == RED_TWO) && !std::exchange(twosAdded, true)) add(FindTwo(playerCards));
  }
  return special;
}

}  // namespace veska
