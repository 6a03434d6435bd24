// The panels of a quick dice game: the player's bets, the top winners, the trend of results and the rules.
#pragma once

#include "core/net/GamePacket.h"
#include "engine/Component.h"

namespace veska {

// Character i of the trend colours dot i: '1' is white (Xỉu), anything else black (Tài).
void paintTrend(const Node& dots, const QString& trend);
Sprite trendDot(bool white);

// A panel that asks the room for its data whenever it opens.
class LuckyPanel : public Component {
 public:
  void Open();
  void Close() const { root.hide(); }
  // Takes its own reply, and only while it is open.
  void onExtensionResponse(const GamePacket& packet);

 protected:
  LuckyPanel(Node root, QString command);
  virtual void fill(const GamePacket& reply) = 0;

 private:
  const QString command;
};

class LuckyHistory : public LuckyPanel {
 public:
  static constexpr auto kScene = "minigames/taixiumini/LuckyHistoryTable.qml";

  explicit LuckyHistory(Node root);

 private:
  void onHidden() override { Container.clear(); }
  void fill(const GamePacket& reply) override;

  List Container = part("rows");
};

class LuckyCup : public LuckyPanel {
 public:
  static constexpr auto kScene = "minigames/taixiumini/LuckyCupTable.qml";

  explicit LuckyCup(Node root);

 private:
  void fill(const GamePacket& reply) override;

  List Container = part("rows");
};

// Soi cầu: reading the trend.
class LuckySoiCau : public LuckyPanel {
 public:
  static constexpr auto kScene = "minigames/taixiumini/LuckyTrend.qml";

  explicit LuckySoiCau(Node root);

 private:
  void fill(const GamePacket& reply) override;

  Node historyContainer = part("dots");
};

class LuckyGuide : public Component {
 public:
  static constexpr auto kScene = "minigames/taixiumini/LuckyGuide.qml";

  explicit LuckyGuide(Node root) : Component(root) { Popup(root).hideOnClose(); }

  void Open() const { Popup(root).open(); }
};

}  // namespace veska
