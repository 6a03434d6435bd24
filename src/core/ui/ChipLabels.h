// The labels that show the player's chips, to be rewritten when the server pushes a new balance.
#pragma once

#include "engine/Widgets.h"

namespace veska {

// The label stays listed for as long as it exists.
void RegistTextChip(const Label& label);

// Writes the balance, in its short form, on every listed label.
void rewriteChipLabels();

}  // namespace veska
