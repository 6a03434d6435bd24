// The marriage module: the couple, the matchmaker Nguyệt Lão, the player's gender, and divorce ("ly hôn").
// It reads the marriage once, so what happens in it shows at the next opening.
#pragma once

#include "estate/marriage/Courtship.h"
#include "estate/marriage/Proposal.h"
#include "estate/marriage/ProposalLetters.h"

namespace veska {

class WEDDINGCONTROLL : public Component {
 public:
  static constexpr auto kScene = "estate/marriage/WEDDINGCONTROLL.qml";

  explicit WEDDINGCONTROLL(Node root);

 private:
  void RspTinhTrangHonNhan(const QString& text);
  void keepRings(const QString& text);
  void showCouple(const JSONNode& marriage);
  void showSingle();
  void say(const QString& words);
  // Asks the question, which closes on a yes.
  void confirm(const QString& question, Callback<> yes);
  // Asks the question, which a yes leaves open.
  void ask(const QString& question, const Handler<>& yes);

  void BtnGioiTinhClick();
  void chooseGender(int gender);
  void BtnXacNhanGioiTinhClick();
  void divorce();

  Picture ImgUser = part("own");
  Label TxtTenUser = part("ownName");
  Label TxtNguyetLao = part("words");
  Popup PanelGioiTinh = part("genderPanel");
  Popup Pan_ConFrim = part("confirm");
  Courtship courtship{.say = {this, &WEDDINGCONTROLL::say}, .confirm = {this, &WEDDINGCONTROLL::confirm}};
  std::optional<QString> rings;  // the catalogue's reply, until the proposal is made
  LaterParts<Proposal> proposal{
      part("proposing"), [this]() -> Proposal& { return attach<Proposal>("proposal", part("propose"), courtship); },
      [this](Proposal& made) {
        if (rings) made.RspDanhSachNhan(*std::exchange(rings, {}));
      }};
  LaterParts<ProposalLetters> letters{part("answering"), [this]() -> ProposalLetters& {
                                        return attach<ProposalLetters>("letters", part("openLetters"), courtship);
                                      }};
};

}  // namespace veska
