#ifndef VELLMAR_FUZZ_INVARIANTS_H
#define VELLMAR_FUZZ_INVARIANTS_H

#include "core/headless.h"

namespace vellmar::fuzz {

// Aborts with a message naming the broken rule unless the calculator's state
// is one the program can be in: every hero's figures those of its level, only
// the current hero above level 1 and at the level the field reads, and the
// display what showing the current hero writes.
void CheckAll(const HeadlessCalculator& hc);

}  // namespace vellmar::fuzz

#endif
