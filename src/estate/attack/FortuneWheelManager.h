// The attack wheel: a spin for gems wins chips, a shield, another spin or a shot at someone's estate.
#pragma once

#include "core/net/GamePacket.h"
#include "estate/attack/AttackEffects.h"

namespace veska {

class FortuneWheelManager : public Component {
 public:
  static constexpr auto kScene = "estate/attack/FortuneWheelManager.qml";

  explicit FortuneWheelManager(Node root);

 private:
  // The victim's estate, with the weapon aimed at it and the effects of the shot.
  struct Attack {
    Label victim;
    Label spoil;
    Node weapon;
    Node showEnemies;
    Popup prompt;
    Popup enemies;
    MadControll& map;
    AttackEffects& effects;
  };

  Attack makeAttack();
  void bindAttack(const Attack& parts);
  void fillEnemies(const List& list);
  // Opens the list of enemies, or closes it when it shows.
  void ShowKeThu();
  void onHidden() override;
  void CloseBrinehold();
  void OnSFSResponse(const GamePacket& packet);

  void TurnWheel();
  void requestSpin();
  void onSpin(const GamePacket& packet);
  int showResultKind(const QString& result, Money chips);
  Task turnTo(int kind, QString result);
  void floatUp(const Node& node, Point from, Point to);

  void takeVictim(const GamePacket& packet);
  void onVictimChanged(const GamePacket& packet);
  void listEnemies(const GamePacket& packet);
  void SetDataClickKeThu(const QString& id, const QString& name);

  // Show and leave the victim's estate ("tài sản").
  void OpenTaisan();
  void CloseTaiSan();
  // Readies the weapon for the attack ("tấn công").
  void TanCong();
  void ItemTaiSanOnClick(const QString& assetId);
  void onAttack(const GamePacket& packet);
  Task fire(AttackOutcome outcome);

  Node wheel = part("wheel");
  Node ResultObj = part("result");
  Label CurrentGemText = part("gems");
  // The victim's estate, and the popups that it opens, made the first time that they are needed.
  LaterParts<Attack> attack{{part("attack"), part("attackPopups")},
                            [this] { return makeAttack(); },
                            [this](const Attack& parts) { bindAttack(parts); }};
  // The rules, made when first opened.
  LaterParts<Popup> PanelTheLe{part("ruleBook"), [this] { return Popup(part("rules")); },
                               [](const Popup& rules) { rules.hideOnClose(); }};

  QString victimName;
  bool hasEnemies = false;
  // The enemies ("kẻ thù") of the last spin, kept for their list until it is made.
  std::vector<ParamObject> enemies;
  bool _isStarted = false;  // a spin is under way, or its attack
  bool isShooting = false;  // this spin's attack has been sent and not refused
  QString curIdBeAttack;    // the victim's user id
  QString IdTaiSan_Click;   // the asset aimed at
  bool attackUnanswered = false;
};

}  // namespace veska
