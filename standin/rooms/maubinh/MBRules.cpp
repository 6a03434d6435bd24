/*
 * Scores two hands of Mậu binh against each other and lays out a bot's cards. MBDuel::between
 * settles an instant win first, then an invalid arrangement, and only then the rows and the sweep;
 * the difference in aces counts in every case. arrangeForBot picks its rows with the same
 * MBUtils::compare that decides a duel.
 */
#include "standin/rooms/maubinh/MBRules.h"

#include <bit>

namespace veska::standin {
namespace {

constexpr int kSweepChi = 3;
constexpr int kInvalidRowChi = 2;
// By MBTypeImmediate.
constexpr std::array kInstantWinChi{0, 6, 6, 6, 6, 6, 9, 12, 15, 18, 24};

// Rows count from 0, and the middle one doubles the strong types: four of a kind brings 4 in row 0
// but 8 in row 1.
int chiOfWinningRow(int row, MBType type) {
  const int factor = row == 1 ? 2 : 1;
  if (type >= MBType::STRAIGHT_FLUSH) return 5 * factor;
  if (type == MBType::FOUR_OF_A_KIND) return 4 * factor;
  if (type == MBType::FULL_HOUSE) return factor;
  return type == MBType::THREE_OF_A_KIND && row == 2 ? 3 : 1;
}

int countAces(const Cards& hand) { return static_cast<int>(std::ranges::count(hand, 1, faceOf)); }

Cards bestRowOf(const Cards& cards) {
  Cards best;
  for (unsigned chosen = 0; chosen < 1U << cards.size(); ++chosen) {
    if (std::popcount(chosen) != kMBRowLength) continue;
    Cards row;
    for (std::size_t index = 0; index < cards.size(); ++index) {
      if (chosen >> index & 1U) row.push_back(cards[index]);
    }
    if (best.empty() || MBUtils::compare(cardInfos(row), cardInfos(best)) > 0) best = row;
  }
  return best;
}

}  // namespace

MBDuel MBDuel::between(const Cards& first, const Cards& second) {
  const MBVerdict a = MBVerdict::of(first), b = MBVerdict::of(second);
  MBDuel duel{.aces = countAces(first) - countAces(second)};

  const int prizeA = kInstantWinChi.at(static_cast<int>(a.win)), prizeB = kInstantWinChi.at(static_cast<int>(b.win));
  // The larger prize counts whole, not the difference: 6 against 24 gives -24, and equal prizes
  // give 0.
  if (prizeA != prizeB) duel.instantWin = prizeA > prizeB ? prizeA : -prizeB;
  if (prizeA > 0 || prizeB > 0) return duel;

  const bool failedA = a.status == MBVerdict::Status::Invalid, failedB = b.status == MBVerdict::Status::Invalid;
  if (failedA || failedB) {
    // Two invalid hands cancel out: 1 - 1 leaves every row at 0.
    duel.rows.fill((failedB - failedA) * kInvalidRowChi);
    return duel;
  }

  const MBUtils::Rows rowsA = MBUtils::rowsOf(cardInfos(first)), rowsB = MBUtils::rowsOf(cardInfos(second));
  int lead = 0;
  for (int row = 0; row < kMBRows; ++row) {
    const int order = MBUtils::compare(rowsA[row], rowsB[row]);
    duel.rows[row] = order * chiOfWinningRow(row, std::max(a.rows[row], b.rows[row]));
    lead += order;
  }
  // Integer division leaves a sweep only for a lead of 3 or -3: two rows won and one tied give 2 /
  // 3 = 0.
  duel.sweep = lead / kMBRows * kSweepChi;
  return duel;
}

Cards arrangeForBot(Cards cards) {
  Cards hand;
  // Thirteen cards shrink to 8 and then to 3, which stay as the last row.
  while (std::ssize(cards) > kMBRowLength) {
    for (const CardId card : bestRowOf(cards)) {
      hand.push_back(card);
      std::erase(cards, card);
    }
  }
  hand.insert(hand.end(), cards.begin(), cards.end());
  return hand;
}

}  // namespace veska::standin
