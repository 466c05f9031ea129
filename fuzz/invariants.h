#ifndef VELLMAR_FUZZ_INVARIANTS_H
#define VELLMAR_FUZZ_INVARIANTS_H

#include <cstddef>
#include <string>

#include "core/headless.h"
#include "core/spin_edit.h"

namespace vellmar::fuzz {

// Aborts with a message naming the broken rule unless the calculator's state
// is one the program can be in: every hero's record the one its level gives
// whatever the path there, only the current hero above level 1 and at the
// level the field reads, and the display what showing the current hero
// writes, with the figures the reviewed sheet gives for it.
void CheckAll(const HeadlessCalculator& hc);

// What the level field's model was asked: the field before, and what was put
// over its selection.
struct Asked {
    enum class As {
        Typing,     // typed characters: the typing filter and the limit, no cutting
        Pasting,    // pasted text: cut to what fits
        Composing,  // a pre-edit: the text does not change
        Anything,   // any other change: within the limit
    };
    As as;
    std::u32string text;
    std::size_t selectionStart, selectionEnd;
    std::u32string inserted;  // Typing, Pasting: put over the selection
};

// Aborts unless the model's answer, and the field after the editor kept what
// it accepted, follow the rule for what was asked; the rules are worked out
// here on their own, not by the model's code.
void CheckAnswer(const HeadlessCalculator& hc, const Asked& asked, const EditVerdict& answer);

}  // namespace vellmar::fuzz

#endif
