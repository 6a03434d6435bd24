// A seat of Mậu binh: its small hand of three rows, the labels on that hand, and the money of each phase of a result.
#pragma once

#include "rooms/common/BasePlayerView.h"
#include "rooms/common/Deck.h"
#include "rooms/maubinh/MBLabels.h"

namespace veska {

// The small hand. Its card places are made on first use, or when the room asks for them ahead.
class MBHandView : public Component {
 public:
  explicit MBHandView(Node root);

  bool made() const { return rows.ifMade() != nullptr; }

  void draw(const Cards& hand);
  void setFaceUp(bool faceUp);
  // Turns a row up, in front of the others, and darkens the rows before it.
  void presentRow(int row);
  // Every row lit and opaque, the first in front.
  void restore();
  void dimAllButAces();
  // The hand grows for a result.
  void setEnlarged(bool enlarged);

  const std::vector<Card>& places() { return rows->cards; }

 private:
  struct Rows {
    std::array<Node, kMBRows> nodes;
    std::vector<Card> cards;
  };

  Rows findRows() const;

  LaterParts<Rows> rows{part("rows"), [this] { return findRows(); }};
};

// The labels and amounts beside the hand. They are made when the seat first shows one.
class MBRowView : public Component {
 public:
  explicit MBRowView(Node root) : Component(root) {}

  void Enable(bool shown);
  // Names one row in place of the row before, and lets its box pop.
  void ShowValueRow(int row, MBType type);
  void ShowResultRow(int row, Money money);
  void showAces(Money money);
  void showTotal(Money money);
  void clear();

  const MBLabels& labels() { return parts->labels; }

 private:
  struct Parts {
    Node panel;
    std::array<Node, kMBRows> boxes;
    Node summary;
    Label title;
    Label amount;
    MBLabels labels;
  };

  void showSummary(const QString& title, Money money);
  void closeBox(int row);
  // As the seat leaves them after clearing.
  void prepare(Parts& made) const;

  bool enabled = true;
  LaterParts<Parts> parts{part("rowParts"),
                          [this] {
                            return Parts{part("rowPanel"),      {part("box0"), part("box1"), part("box2")},
                                         part("summary"),       part("summaryTitle"),
                                         part("summaryAmount"), MBLabels(root)};
                          },
                          [this](Parts& made) { prepare(made); }};
};

class MBPlayerView : public BasePlayerView {
 public:
  enum class Progress { None, Sorting, Sorted };

  using BasePlayerView::BasePlayerView;

  // Only an opponent's seat shows it.
  void showProgress(Progress progress);
  void SetEnableDie(bool died) { die.show(died); }
  // Takes the hand and everything on it off the table.
  void clearHand();

  MBHandView& hand = attach<MBHandView>("hand");
  MBRowView& rows = attach<MBRowView>("rowView");

 private:
  Node StateSorting = part("sorting");
  Node StateSorted = part("sorted");
  Node die = part("die");
};

}  // namespace veska
