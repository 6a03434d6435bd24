// The panel on which a Xì tố player picks which of the first two cards the others will see.
#pragma once

#include "rooms/common/Deck.h"

namespace veska {

class XTPickCards : public Component {
 public:
  XTPickCards(Node root, Callback<CardId> PickCard) : Component(root) {
    for (const Button& button : lstPickCards) {
      button.onClick([PickCard, face = Card(button.part("face"))] {
        if (isCardId(face.Id())) PickCard(face.Id());
      });
    }
  }

  // Nothing happens when the bar runs out: the server picks for the player.
  void ShowPickCards(CardId first, CardId second, int timeLimit) {
    Card(lstPickCards[0].part("face")).setId(first);
    Card(lstPickCards[1].part("face")).setId(second);
    root.show();
    imgTime.setFill(1);
    animate(imgTime).stop();
    animate(imgTime).value(1, 0, timeLimit + 1, [this](double share) { imgTime.setFill(share); }).ease(Ease::Linear);
  }
  void Hide() { root.hide(); }

 private:
  std::array<Button, 2> lstPickCards{part("pick0"), part("pick1")};
  Gauge imgTime = part("pickTime");
};

}  // namespace veska
