#ifndef VELLMAR_CORE_SPIN_EDIT_H
#define VELLMAR_CORE_SPIN_EDIT_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vellmar {

// Where a change of a spin field's text comes from. The model judges each
// change by its origin: typed characters by the typing filter and the length
// limit, pasted text cut to what fits, everything else by the limit.
struct EditSource {
    enum class Kind {
        // A key press the editor handles: its text typed over the selection,
        // or an editing command the key gives (paste, undo, delete, ...).
        Key,
        // Characters typed at once: an input method's commit, or an
        // assistive technology typing into the field.
        Commit,
        // An input method's pre-edit alone: it shows while the user composes
        // and changes no text until it is committed.
        Preedit,
        // Everything else: pasting (the clipboard, the selection, a drop),
        // cutting, deleting, undo and redo.
        Other,
    };
    Kind kind = Kind::Other;
    std::u32string typed;  // Key and Commit: the characters typed
};

// The model's answer to a change the editor proposes.
struct EditVerdict {
    bool accepted = false;
    bool beep = false;    // a refusal the user hears; a held-back pre-edit is silent
    std::u32string text;  // accepted: what the text becomes (a paste perhaps cut)
    std::size_t caret = 0;
};

// What a key press is, before the editor sees it.
enum class KeyVerdict {
    Editor,   // the editor's: typing, an editing command, a caret movement
    Refused,  // a character the field never takes: a beep, and nothing changes
    Window,   // a shortcut of the window's: refused here, and handed on
};

// An integer spin field as the window's fields behave: a short text that the
// user edits freely within its length limit, read as an integer when asked,
// and replaced by a bounded number when written. A window widget wraps one of
// these and only mirrors its text and caret: every change its editor would
// make is judged here first, so the rules live here and are tested here.
// Texts are held as UTF-32 so that the limit counts characters, not bytes,
// and the caret and selection count characters too.
class SpinEditModel {
public:
    SpinEditModel(int32_t minValue, int32_t maxValue, int32_t value, std::size_t maxLength = 2);

    // The change event: raised synchronously by every change of the text,
    // inside the action that made it.
    std::function<void()> OnChange;
    // For the widget that mirrors the text; runs just before OnChange.
    std::function<void()> OnTextChanged;

    const std::u32string& Text() const { return text_; }
    std::size_t MaxLength() const { return maxLength_; }
    int32_t MinValue() const { return minValue_; }
    int32_t MaxValue() const { return maxValue_; }
    void SetMinValue(int32_t v) { minValue_ = v; }
    void SetDecimalSeparator(char32_t c) { decimalSeparator_ = c; }
    char32_t DecimalSeparator() const { return decimalSeparator_; }

    // --- typing filter
    // Digits, both signs, the decimal separator and control characters are
    // accepted; everything else (Enter included) is refused.
    static bool IsValidChar(char32_t c, char32_t decimalSeparator);
    bool Accepts(char32_t c) const { return IsValidChar(c, decimalSeparator_); }

    // --- reading
    // The integer conversion the field uses: leading blanks skipped, an
    // optional sign, then decimal digits, or hexadecimal digits after '$',
    // 'x' or 'X'. Anything else, trailing characters included, is no number.
    static std::optional<int32_t> ParseInteger(std::u32string_view text);
    // The text read as a number, or the minimum when it is none. Never clamps.
    int32_t Value() const;

    // --- writing
    // Brings a value into range (unless the range is a single value, which
    // then means "unbounded").
    int32_t CheckValue(int64_t value) const;
    // Replaces the text by the bounded value's digits; does nothing at all
    // when the text already reads exactly so.
    void SetValue(int64_t value);
    void StepUp() { SetValue(int64_t{Value()} + 1); }
    void StepDown() { SetValue(int64_t{Value()} - 1); }
    // Focus moved to another control: an out-of-range reading is written back
    // bounded.
    void Leave();

    // --- caret and selection, as the editor has them
    // The selection runs from the anchor to the caret, either way round; with
    // both at one place nothing is selected. A new text puts the caret at its
    // end, as a line editor does.
    std::size_t Caret() const { return caret_; }
    std::size_t Anchor() const { return anchor_; }
    std::size_t SelectionStart() const { return std::min(anchor_, caret_); }
    std::size_t SelectionEnd() const { return std::max(anchor_, caret_); }
    // The user moved the caret or the selection; kept within the text.
    void Select(std::size_t anchor, std::size_t caret);
    // The text with the selection replaced by s: what typing or pasting s
    // proposes.
    std::u32string OverSelection(std::u32string_view s) const;

    // --- editing by the user
    bool CanHold(std::u32string_view text) const { return text.size() <= maxLength_; }
    // A key press with this text, before the editor handles it. A character
    // the typing filter refuses is refused, and so is any character with Alt
    // or Meta (a menu's or the desktop's key, handed on to the window); Ctrl
    // with Alt is AltGr on Windows, which types. Shortcuts (Ctrl+V, Ctrl+Z,
    // ...) are the editor's commands, judged by what they change.
    KeyVerdict Key(std::u32string_view text, bool control, bool altOrMeta) const;
    // The editor proposes to make the text `proposed`, with the caret at
    // `caret`. Typed characters (a key's own text over the selection, an
    // input method's commit) must all pass the typing filter and the result
    // must fit, or the change is refused whole. A pre-edit changes nothing.
    // Anything else that puts text over the selection is a paste, cut to what
    // fits and refused only when nothing of it fits; any other change must
    // fit. The answer says what the text becomes; nothing changes here.
    EditVerdict Judge(const EditSource& source, std::u32string_view proposed, std::size_t caret) const;
    // The editor now holds this text: an accepted verdict, or any edit of
    // the tests'. Refused, changing nothing, when it is longer than the limit.
    // The caret goes where given, or to the end.
    bool Edit(std::u32string text, std::optional<std::size_t> caret = std::nullopt);
    // What an editor's common actions propose, judged and made: a key typed
    // over the selection (an accepted control character is one of the
    // editor's commands and inserts nothing), a paste over the selection,
    // and Backspace (the selection, or the character before the caret).
    bool Type(char32_t c);
    bool Paste(std::u32string_view s);
    void Backspace();

private:
    bool Make(const EditVerdict& verdict);
    bool TypedOver(std::u32string_view typed, std::u32string_view proposed) const;
    bool TakesTyped(std::u32string_view typed) const;
    void Replace(std::u32string text, std::size_t caret);

    std::u32string text_;
    std::size_t maxLength_;
    int32_t minValue_;
    int32_t maxValue_;
    char32_t decimalSeparator_ = U'.';
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
};

std::u32string ToU32(std::string_view ascii);

}  // namespace vellmar

#endif
