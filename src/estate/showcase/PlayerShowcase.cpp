/*
 * Shows another player's figure, spouse, skin points and estate, filling them in as the replies
 * arrive. show() first clears what the previous player left, then asks for the skin and the
 * estate. If the spouse has a name but no id, the id is looked up before the skin is requested,
 * because RspSkin() needs it to ask for the spouse's skin.
 */
#include "estate/showcase/PlayerShowcase.h"

#include "core/web/API.h"
#include "estate/EstateData.h"
#include "estate/cells/SkinFigure.h"
#include "estate/map/MadControll.h"
#include "estate/showcase/Presents.h"

namespace veska {

PlayerShowcase::PlayerShowcase(Node root, const Node& overlay)
    : Component(root),
      figure(attach<SkinFigure>("figure")),
      partnerFigure(attach<SkinFigure>("partnerFigure")),
      Mad(attach<MadControll>("map")),
      presents(attachTo<Presents>(root, overlay)) {
  presents.onPoints = {this, [this](const QString& userId, int total) {
                         // The total may arrive after another player has been opened, so it counts
                         // only for the player it names.
                         if (userId == shown.userId) points.setNumber(total);
                       }};
}

void PlayerShowcase::show(const Player& player) {
  shown = player;
  // Must come before the requests, as whileShown() copies the number. A reply asked for at opening
  // 3 is dropped once opening 4 has begun.
  ++openings;
  points.setText("...");
  figure.wear({}, shown.gender);
  partnerFigure.wear({}, partnerGender());
  Label(part("partnerName")).setText(shown.partnerName);
  // An empty reply places nothing, which clears the previous estate while the new one loads.
  RspEstate({});
  presents.offerTo(shown.userId);

  API& web = API::Instance();
  if (!shown.partnerName.isEmpty() && shown.partnerId.isEmpty()) {
    web.RequestGet_Info_ByUserId(shown.userId, whileShown(&PlayerShowcase::RspInfo));
  } else {
    requestSkin();
  }
  web.RequestVatPham_SoHuu_Enemy(shown.userId, whileShown(&PlayerShowcase::RspEstate));
}

onCallBackString PlayerShowcase::whileShown(void (PlayerShowcase::*take)(const QString&)) {
  return {this, [this, take, asked = openings](const QString& text) {
            if (asked == openings) (this->*take)(text);
          }};
}

void PlayerShowcase::RspInfo(const QString& text) {
  shown.partnerId = JSONNode::Parse(text)["partner_id"].id();
  requestSkin();
}

void PlayerShowcase::requestSkin() {
  API::Instance().Request_SkinEnemy(shown.userId, whileShown(&PlayerShowcase::RspSkin));
}

void PlayerShowcase::RspSkin(const QString& text) {
  const JSONNode reply = JSONNode::Parse(text);
  // A reply that names no points leaves them untold rather than nought.
  if (const auto total = reply["point"].toInt()) points.setNumber(*total);
  figure.wear(reply["activeSkin"].text(), shown.gender);
  if (!shown.partnerId.isEmpty())
    API::Instance().Request_SkinEnemy(shown.partnerId, whileShown(&PlayerShowcase::RspPartnerSkin));
}

void PlayerShowcase::RspPartnerSkin(const QString& text) {
  partnerFigure.wear(JSONNode::Parse(text)["activeSkin"].text(), partnerGender());
}

void PlayerShowcase::RspEstate(const QString& text) {
  // XemNha() takes no argument, so the estate must have been read before it is called.
  readVisitedEstate(JSONNode::Parse(text)["placed_assets"]);
  Mad.XemNha();
}

int PlayerShowcase::partnerGender() const { return shown.gender == kMan ? kWoman : kMan; }

}  // namespace veska
