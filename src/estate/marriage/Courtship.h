// What the parts of the marriage module share.
#pragma once

#include "core/ui/AlertController.h"
#include "core/web/WebReply.h"
#include "engine/Markup.h"
#include "estate/cells/SkinFigure.h"

namespace veska {

// The module, as proposing and answering see it.
struct Courtship {
  int gender = 0;
  bool married = false;
  // The matchmaker says this for a few seconds.
  Callback<const QString&> say;
  // Asks the question, and calls back on a yes.
  Callback<const QString&, Callback<>> confirm;

  QString vowTo(const QString& name) const {
    return "Con có đồng ý lấy " + name +
           (gender == kMan ? " làm vợ không? Dù mạnh khỏe hay ốm đau, dù giàu có hay nghèo khổ, con vẫn sẽ bên cạnh "
                             "chăm sóc và yêu thương cô ấy không?"
                           : " làm chồng không? Dù mạnh khỏe hay ốm đau, dù giàu có hay nghèo khổ, con vẫn sẽ bên cạnh "
                             "chăm sóc và yêu thương anh ấy không?");
  }
};

// The service's texts name players, so they are never read as markup.
inline void showVerdict(const WebReply& reply) { AlertController::api().showAlert(escapeMarkup(reply.failureText())); }

inline void showRing(const Node& panel, const QString& url) {
  const Picture picture = panel.part("ring");
  picture.setSprite({});
  picture.load(url);
}

// One step of a sequence of popups gives way to another.
inline void turnTo(const Popup& next, const Popup& present) {
  present.hide();
  next.open();
}

}  // namespace veska
