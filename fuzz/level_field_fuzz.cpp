// Reads the input as a stream of user actions on the calculator (hero buttons,
// keys, pastes and edits in the level field, the arrows, leaving the field)
// and checks after each one that the roster, the selection and the display
// still agree with each other and with the built-in table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/headless.h"
#include "core/hero.h"
#include "core/spin_edit.h"
#include "fuzz/invariants.h"

namespace {

using namespace vellmar;
using fuzz::CheckAll;

// The input, consumed front to back; an exhausted input reads as zeros.
struct Input {
    const uint8_t* data;
    std::size_t size;

    bool Empty() const { return size == 0; }
    uint8_t Byte()
    {
        if (size == 0) return 0;
        --size;
        return *data++;
    }
    // One byte below 0xF0 is that code point (ASCII and Latin-1, where the
    // interesting characters are); from 0xF0 on, the next four bytes give any
    // 32-bit value at all, valid code point or not.
    char32_t Char()
    {
        const uint8_t b = Byte();
        if (b < 0xF0) return b;
        uint32_t c = 0;
        for (int k = 0; k < 4; ++k) c = (c << 8) | Byte();
        return static_cast<char32_t>(c);
    }
    std::u32string Text(std::size_t maxLength)
    {
        const std::size_t length = Byte() % (maxLength + 1);
        std::u32string s;
        for (std::size_t k = 0; k < length; ++k) s += Char();
        return s;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    HeadlessCalculator hc;
    CheckAll(hc);
    Input in{data, size};
    while (!in.Empty()) {
        SpinEditModel& field = hc.view.SpinEdit(1);
        switch (in.Byte() % 8) {
        // 1..24 are the hero buttons; 0 and 25 check that a number with no
        // button behind it is ignored.
        case 0: hc.calc.SpeedButtonClick(in.Byte() % (kHeroCount + 2)); break;
        case 1: field.Type(in.Char()); break;
        case 2: field.Paste(in.Text(2)); break;
        case 3: field.Backspace(); break;
        case 4: field.StepUp(); break;
        case 5: field.StepDown(); break;
        case 6: field.Leave(); break;
        case 7: field.Edit(in.Text(3)); break;
        }
        CheckAll(hc);
    }
    return 0;
}
