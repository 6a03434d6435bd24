// What another player has to show: the figure in its skin, the spouse, the skin points and the estate.
#pragma once

#include "engine/Component.h"

namespace veska {

class MadControll;
class Presents;
class SkinFigure;

class PlayerShowcase : public Component {
 public:
  struct Player {
    QString userId;
    int gender = -1;
    QString partnerName;  // empty when unmarried
    QString partnerId;    // looked up when empty
  };

  // Its alert opens on `overlay`, which must fill the canvas.
  PlayerShowcase(Node root, const Node& overlay);

  void show(const Player& player);

 private:
  // The reply is dropped if the showcase has been opened again by then.
  Callback<const QString&> whileShown(void (PlayerShowcase::*take)(const QString&));
  void RspInfo(const QString& text);
  void requestSkin();
  void RspSkin(const QString& text);
  void RspPartnerSkin(const QString& text);
  void RspEstate(const QString& text);
  int partnerGender() const;

  Label points = part("points");
  SkinFigure& figure;
  SkinFigure& partnerFigure;
  MadControll& Mad;
  Presents& presents;
  Player shown;
  int openings = 0;
};

}  // namespace veska
