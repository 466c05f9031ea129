// Reads the input as a stream of user actions on the calculator (hero buttons,
// keys, input-method commits and pre-edits, pastes, drops, selections, any
// change an editor may propose, the arrows, leaving the field) and checks
// after each one that the roster, the selection and the display still agree
// with each other and with the built-in table, and that the level field's
// model answered each proposal by its rules.
//
// The level field reaches its model as the window's editor does: the editor
// proposes a new text, the model judges it (SpinEditModel::Key before a key
// press, Judge for every change), and the editor keeps what the model
// accepted (Edit); caret moves come in through Select.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/headless.h"
#include "core/hero.h"
#include "core/spin_edit.h"
#include "fuzz/invariants.h"

namespace {

using namespace vellmar;
using fuzz::Asked;
using fuzz::CheckAll;
using fuzz::CheckAnswer;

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

// The editor proposes `proposed`; the model judges; the editor keeps what it
// accepted.
void Propose(HeadlessCalculator& hc, const Asked& asked, const EditSource& source,
             const std::u32string& proposed, std::size_t caret)
{
    SpinEditModel& field = hc.view.SpinEdit(1);
    const EditVerdict answer = field.Judge(source, proposed, caret);
    if (answer.accepted) field.Edit(answer.text, answer.caret);
    CheckAnswer(hc, asked, answer);
}

// Puts `s` over the selection, as typing or pasting does.
void OverSelection(HeadlessCalculator& hc, Asked::As as, const EditSource& source, const std::u32string& s)
{
    const SpinEditModel& field = hc.view.SpinEdit(1);
    const Asked asked{as, field.Text(), field.SelectionStart(), field.SelectionEnd(), s};
    Propose(hc, asked, source, field.OverSelection(s), field.SelectionStart() + s.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    HeadlessCalculator hc;
    CheckAll(hc);
    Input in{data, size};
    while (!in.Empty()) {
        SpinEditModel& field = hc.view.SpinEdit(1);
        switch (in.Byte() % 12) {
        // 1..24 are the hero buttons; 0 and 25 check that a number with no
        // button behind it is ignored.
        case 0: hc.calc.SpeedButtonClick(in.Byte() % (kHeroCount + 2)); break;
        case 1: {
            // A key press; bit 0 of its modifiers is Ctrl, bit 1 Alt or Meta.
            const std::u32string typed(1, in.Char());
            const uint8_t mods = in.Byte();
            const bool control = mods & 1, altOrMeta = mods & 2;
            // Keys the model keeps from the editor change nothing. The
            // editor types any other key's text unless it is a control
            // character (DEL is the Delete key's); such a key is a command.
            if (field.Key(typed, control, altOrMeta) != KeyVerdict::Editor) break;
            if (control == altOrMeta && typed.front() >= 32 && typed.front() != 0x7f)
                OverSelection(hc, Asked::As::Typing, {EditSource::Kind::Key, typed}, typed);
            break;
        }
        // The clipboard's text pasted by Ctrl+V or the context menu.
        case 2: {
            const bool byKey = in.Byte() & 1;
            const EditSource source = byKey ? EditSource{EditSource::Kind::Key, U"\x16"} : EditSource{};
            OverSelection(hc, Asked::As::Pasting, source, in.Text(3));
            break;
        }
        case 3: {
            const Asked asked{Asked::As::Anything, field.Text(), field.SelectionStart(), field.SelectionEnd(), {}};
            field.Backspace();
            CheckAnswer(hc, asked, {true, false, field.Text(), field.Caret()});
            break;
        }
        case 4: field.StepUp(); break;
        case 5: field.StepDown(); break;
        case 6: field.Leave(); break;
        // Whatever an editor may propose (undo, redo, a command not yet
        // known), from whatever source.
        case 7: {
            const auto kind = static_cast<EditSource::Kind>(in.Byte() % 4);
            const EditSource source{kind, in.Text(1)};
            const std::u32string proposed = in.Text(4);
            const Asked::As as = kind == EditSource::Kind::Preedit ? Asked::As::Composing : Asked::As::Anything;
            const Asked asked{as, field.Text(), field.SelectionStart(), field.SelectionEnd(), {}};
            Propose(hc, asked, source, proposed, in.Byte());
            break;
        }
        case 8: {
            const std::size_t anchor = in.Byte(), caret = in.Byte();
            field.Select(anchor % 4, caret % 4);
            break;
        }
        case 9: {
            const std::u32string committed = in.Text(3);
            OverSelection(hc, Asked::As::Typing, {EditSource::Kind::Commit, committed}, committed);
            break;
        }
        // A pre-edit: the editor takes the selection away for it.
        case 10: OverSelection(hc, Asked::As::Composing, {EditSource::Kind::Preedit, {}}, {}); break;
        // A drop: the caret goes to where it falls, the text goes there.
        case 11: {
            const std::size_t at = in.Byte() % 4;
            field.Select(at, at);
            OverSelection(hc, Asked::As::Pasting, {}, in.Text(3));
            break;
        }
        }
        CheckAll(hc);
    }
    return 0;
}
