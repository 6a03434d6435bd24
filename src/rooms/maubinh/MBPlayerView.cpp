/*
 * Draws one seat through deal, arranging and result. The card places and the labels are made late:
 * showing something through rows-> or parts-> makes them, while clearing goes through ifMade() and
 * skips what was never shown. In a result the row phases come first, then the aces, then the
 * total, and each step closes or reuses what the one before left open. clearHand() brings the seat
 * back to its state before a deal.
 */
#include "rooms/maubinh/MBPlayerView.h"

#include "core/text/Utilities.h"

namespace veska {
namespace {

constexpr double kSizeSmall = 0.8;
constexpr Seconds kResizeTime = 0.3;
constexpr double ALPHA_CARD = 0.05;
constexpr int kAceFace = 1;

constexpr double kBoxPopScale = 1.5;
constexpr Seconds kBoxPopTime = 0.2;
constexpr Seconds kBoxCloseTime = 0.1;
constexpr QColor kRowGain(255, 255, 0);
constexpr QColor kRowLoss(227, 227, 227);
constexpr QColor kSummaryGain(255, 235, 4);
constexpr QColor kSummaryLoss(255, 0, 0);

// Zero takes the loss colour here, whereas showSummary counts it as a gain and puts "+" before it.
void writeBox(const Node& box, Money money) {
  const Label amount = box.part("amount");
  amount.setText(Utilities::GetStringMoneyByLong(money, true));
  amount.setColour(money > 0 ? kRowGain : kRowLoss);
}

}  // namespace

// The small hand

MBHandView::MBHandView(Node root) : Component(root) { root.setScale(kSizeSmall); }

// A card's index in the list equals its place in the hand, so place / kMBRowLength gives its row:
// 0 to 4, 5 to 9, 10 to 12.
MBHandView::Rows MBHandView::findRows() const {
  Rows made{{part("row0"), part("row1"), part("row2")}, {}};
  for (int place = 0; place < kMBCards; ++place) made.cards.emplace_back(part("small" + QString::number(place)));
  return made;
}

void MBHandView::draw(const Cards& hand) {
  for (int place = 0; place < kMBCards; ++place) rows->cards[place].setId(cardAt(hand, place));
}

// Places not made yet lie face down already.
void MBHandView::setFaceUp(bool faceUp) {
  if (!faceUp && !made()) return;
  for (const Card& card : rows->cards) card.setFaceUp(faceUp);
}

// The first row is raised before the wanted one, so it ends up second from the front. For row 1,
// places 0 to 4 are dimmed, 5 to 9 turned up, and 10 to 12 keep the side they show.
void MBHandView::presentRow(int row) {
  rows->nodes.front().bringToFront();
  rows->nodes.at(row).bringToFront();
  for (int place = 0; place < kMBCards; ++place) {
    rows->cards[place].setDimmed(place / kMBRowLength < row);
    if (place / kMBRowLength == row) rows->cards[place].setFaceUp(true);
  }
}

void MBHandView::restore() {
  Rows* made = rows.ifMade();
  if (!made) return;
  // Runs backwards because the row raised last ends in front, which must be row 0.
  for (int row = kMBRows - 1; row >= 0; --row) made->nodes[row].bringToFront();
  for (const Card& card : made->cards) {
    card.setDimmed(false);
    card.setOpacity(1);
  }
}

void MBHandView::dimAllButAces() {
  for (const Card& card : rows->cards) card.setOpacity(faceOf(card.Id()) == kAceFace ? 1 : ALPHA_CARD);
}

void MBHandView::setEnlarged(bool enlarged) { animate(root).scaleTo(enlarged ? 1 : kSizeSmall, kResizeTime); }

// The labels and amounts

void MBRowView::prepare(Parts& made) const {
  // Enable() may have been called before the parts existed, so the remembered flag is applied now.
  made.panel.show(enabled);
  for (const Node& box : made.boxes) writeBox(box, 0);
}

void MBRowView::Enable(bool shown) {
  enabled = shown;
  if (Parts* made = parts.ifMade()) made->panel.show(shown);
}

void MBRowView::ShowValueRow(int row, MBType type) {
  parts->labels.HideValueRows();
  parts->labels.ShowValueRow(row, type);
  animate(parts->boxes.at(row)).scaleTo(kBoxPopScale, kBoxPopTime);
}

void MBRowView::ShowResultRow(int row, Money money) {
  if (row > 0) closeBox(row - 1);
  writeBox(parts->boxes.at(row), money);
  parts->boxes.at(row).show();
}

void MBRowView::showAces(Money money) {
  parts->labels.HideValueRows();
  closeBox(kMBRows - 1);
  showSummary("Chi Át: ", money);
  parts->summary.show();
}

// Relies on showAces having shown the summary. The boxes still hold the amounts of the row phases,
// or 0 at a seat that was not compared.
void MBRowView::showTotal(Money money) {
  showSummary("Kết quả: ", money);
  for (const Node& box : parts->boxes) box.show();
}

void MBRowView::showSummary(const QString& title, Money money) {
  parts->title.setText(title);
  parts->amount.setText((money < 0 ? "" : "+") + Utilities::GetStringMoneyByLong(money));
  parts->amount.setColour(money < 0 ? kSummaryLoss : kSummaryGain);
}

// Hiding alone would leave the box at its popped size when showTotal shows it again.
void MBRowView::closeBox(int row) {
  const Node& box = parts->boxes.at(row);
  box.hide();
  animate(box).scaleTo(1, kBoxCloseTime);
}

// A seat that has shown none of them has nothing to clear.
void MBRowView::clear() {
  Parts* made = parts.ifMade();
  if (!made) return;
  made->labels.clear();
  made->summary.hide();
  // The amounts go back to 0 so that the next total cannot show those of an earlier round.
  for (int row = 0; row < kMBRows; ++row) {
    closeBox(row);
    writeBox(made->boxes[row], 0);
  }
}

// The seat

void MBPlayerView::showProgress(Progress progress) {
  StateSorting.show(!isOwn() && progress == Progress::Sorting);
  StateSorted.show(!isOwn() && progress == Progress::Sorted);
}

void MBPlayerView::clearHand() {
  hand.root.hide();
  hand.restore();
  hand.setFaceUp(false);
  rows.clear();
  showProgress(Progress::None);
  SetEnableDie(false);
}

}  // namespace veska
