// The public board of paid posts.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class Posts : public Feature {
 public:
  static constexpr int kGemPrice = 5;
  static constexpr int kChipPrice = 500'000;

  explicit Posts(StandIn& server);

 private:
  void list(Command& command);
  void publish(Command& command);
  const Json& file(const Account& poster, const QString& text, const QDateTime& time);

  Json& posts;  // newest first
};

}  // namespace veska::standin
