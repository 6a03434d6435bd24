/*
 * Keeps one list of chip labels per run and writes the current balance on them.
 */
#include "core/ui/ChipLabels.h"

#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"

namespace veska {
namespace {

struct ChipLabels {
  std::vector<Label> all;
};

}  // namespace

void RegistTextChip(const Label& label) {
  auto& labels = perRun<ChipLabels>().all;
  // Removes labels that no longer exist and an earlier entry for this one, so registering twice
  // lists it once.
  std::erase_if(labels, [&](const Label& listed) { return !listed || listed == label; });
  labels.push_back(label);
}

void rewriteChipLabels() {
  for (const Label& label : perRun<ChipLabels>().all) {
    label.setText(Utilities::GetStringMoneyByLongBigSmall(myInfo().CHIP()));
  }
}

}  // namespace veska
