// Tells the player, once a run, that what should outlast the run cannot be kept: at the first login screen when the
// data folder cannot be written, or at the first change of the preferences that the disk refuses later on. Until
// the disk takes them, the preferences are written again every few seconds.
#pragma once

#include "engine/Component.h"

namespace veska {

class DataFolderWatch : public Component {
 public:
  explicit DataFolderWatch(Node root) : Component(root) {}

 private:
  static constexpr Seconds kRetryPeriod = 5;

  void onStart() override;
  void onUpdate(Seconds elapsed) override;
  void tell();

  bool told = false;
  Seconds untilRetry = kRetryPeriod;
};

}  // namespace veska
