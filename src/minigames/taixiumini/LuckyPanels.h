// The three panels of a quick dice game: the player's bets, the top winners and the trend of results.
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
  explicit LuckyHistory(Node root);

 private:
  void onHidden() override { Container.clear(); }
  void fill(const GamePacket& reply) override;

  List Container = part("rows");
};

class LuckyCup : public LuckyPanel {
 public:
  explicit LuckyCup(Node root);

 private:
  void fill(const GamePacket& reply) override;

  List Container = part("rows");
};

// Soi cầu: reading the trend.
class LuckySoiCau : public LuckyPanel {
 public:
  explicit LuckySoiCau(Node root);

 private:
  void fill(const GamePacket& reply) override;

  Node historyContainer = part("dots");
};

}  // namespace veska
