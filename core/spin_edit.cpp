/*
 * Models a short integer field as text with a caret and a selection, apart from any window. User
 * edits are first worked out as a proposed text, which Judge accepts, cuts or refuses without
 * changing anything; Make then applies an accepted verdict through Edit. SetValue goes to Replace
 * directly with a bounded number. Both routes end in Replace, which alone alters the text after
 * construction and raises the events. Reading is separate: Value parses whatever text is there at
 * that moment.
 */
#include "core/spin_edit.h"

#include <algorithm>
#include <limits>
#include <string>

namespace vellmar {

namespace {

// Gives 0 to 15, or -1 for anything else. Only ASCII digits count, so digits of other scripts make
// a text no number.
int HexDigit(char32_t c)
{
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// The text Qt gives the Delete key, on X11 and Windows alike.
constexpr char32_t kDelete = 0x7f;

// C0 controls and DEL: what editing keys carry, never a character typed.
bool IsControl(char32_t c) { return c < 32 || c == kDelete; }

}  // namespace

// Widens byte by byte without decoding UTF-8, so it is right only for ASCII, such as the output of
// std::to_string.
std::u32string ToU32(std::string_view ascii)
{
    return std::u32string(ascii.begin(), ascii.end());
}

// The value is taken as given, without CheckValue or the length limit, and no event is raised. The
// caret's initial place reads text_, which works because text_ is declared before anchor_ and
// caret_ in the class.
SpinEditModel::SpinEditModel(int32_t minValue, int32_t maxValue, int32_t value,
                             std::size_t maxLength)
    : text_(ToU32(std::to_string(value))), maxLength_(maxLength), minValue_(minValue),
      maxValue_(maxValue), anchor_(text_.size()), caret_(text_.size())
{
}

bool SpinEditModel::IsValidChar(char32_t c, char32_t decimalSeparator)
{
    constexpr char32_t kEnter = 13;
    if (c >= U'0' && c <= U'9') return true;
    if (c == U'+' || c == U'-' || c == decimalSeparator) return true;
    // Control characters pass so that editing keys reach the editor. Delete (0x7f) is not below
    // 32, which is why Key exempts it by itself.
    return c < 32 && c != kEnter;
}

std::optional<int32_t> SpinEditModel::ParseInteger(std::u32string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == U' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == U'+' || text[i] == U'-')) {
        negative = text[i] == U'-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && (text[i] == U'$' || text[i] == U'x' || text[i] == U'X')) {
        base = 16;
        ++i;
    }
    // A sign or base prefix with no digit after it is no number.
    if (i == text.size()) return std::nullopt;

    // One past the largest int32_t, so that -2147483648 can be read; its magnitude doesn't fit the
    // positive range.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int d = HexDigit(text[i]);
        // HexDigit knows A to F in either base, so base 10 has to turn them away here: "A" is no
        // number while "$A" is 10.
        if (d < 0 || d >= base) return std::nullopt;
        magnitude = magnitude * base + d;
        // Checked after each digit, so the magnitude stays small enough that the next
        // multiplication can't overflow 64 bits, however long the text.
        if (magnitude > kLimit) return std::nullopt;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t SpinEditModel::Value() const
{
    return ParseInteger(text_).value_or(minValue_);
}

int32_t SpinEditModel::CheckValue(int64_t value) const
{
    if (maxValue_ != minValue_) {
        if (value < minValue_) return minValue_;
        if (value > maxValue_) return maxValue_;
    }
    // Reached with an equal minimum and maximum too, where only the int32_t range bounds the
    // value. Stepping up from 2147483647 arrives as 2147483648 and comes back as 2147483647.
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

void SpinEditModel::SetValue(int64_t value)
{
    std::u32string digits = ToU32(std::to_string(CheckValue(value)));
    // Compares texts, not numbers: writing 5 over "05" does change the text to "5" and raises the
    // events.
    if (digits == text_) return;
    // Taken before the move, because the order in which the arguments are evaluated is not fixed.
    const std::size_t end = digits.size();
    Replace(std::move(digits), end);
}

// With a range of 1 to 10, "15" becomes "10", but an empty text stays empty: it reads as 1, which
// is already in range.
void SpinEditModel::Leave()
{
    const int32_t v = Value();
    if (CheckValue(v) != v) SetValue(v);
}

void SpinEditModel::Select(std::size_t anchor, std::size_t caret)
{
    // The clamping keeps later substr calls on the selection's ends from throwing.
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
}

std::u32string SpinEditModel::OverSelection(std::u32string_view s) const
{
    std::u32string result = text_.substr(0, SelectionStart());
    result += s;
    result += std::u32string_view(text_).substr(SelectionEnd());
    return result;
}

KeyVerdict SpinEditModel::Key(std::u32string_view text, bool control, bool altOrMeta) const
{
    const bool character = !text.empty() && !IsControl(text.front());
    if (altOrMeta && !control && character) return KeyVerdict::Window;
    // Exactly one of the two modifiers is down here, so the key is a command. With both (AltGr) or
    // neither, the text goes through the filter below.
    if (control != altOrMeta) return KeyVerdict::Editor;
    for (char32_t c : text)
        if (c != kDelete && !Accepts(c)) return KeyVerdict::Refused;
    return KeyVerdict::Editor;
}

bool SpinEditModel::TakesTyped(std::u32string_view typed) const
{
    // A control character typed is a command of the editor's, never text.
    return std::all_of(typed.begin(), typed.end(), [this](char32_t c) { return !IsControl(c) && Accepts(c); });
}

// Whether `proposed` is the text with some stretch of it replaced by what was
// typed. Asked of the text alone, so that typing is known for typing wherever
// the editor's caret was.
bool SpinEditModel::TypedOver(std::u32string_view typed, std::u32string_view proposed) const
{
    if (typed.empty() || proposed.size() < typed.size()) return false;
    const std::u32string_view text = text_;
    const std::size_t kept = proposed.size() - typed.size();  // characters of the text kept
    if (kept > text.size()) return false;
    // Tries each way to split the kept characters into a head and a tail around the typed ones.
    // For "15" becoming "25" with "2" typed, one is kept, and the split with no head matches: "2",
    // then the old "5".
    for (std::size_t before = 0; before <= kept; ++before) {
        const std::size_t after = kept - before;
        if (proposed.substr(0, before) == text.substr(0, before) &&
            proposed.substr(before, typed.size()) == typed &&
            proposed.substr(before + typed.size()) == text.substr(text.size() - after))
            return true;
    }
    return false;
}

EditVerdict SpinEditModel::Judge(const EditSource& source, std::u32string_view proposed,
                                 std::size_t caret) const
{
    const auto keep = [&] {
        return EditVerdict{true, false, std::u32string(proposed), std::min(caret, proposed.size())};
    };
    const EditVerdict refused{false, true, text_, caret_};
    // An unchanged text is accepted from any source, so a mere caret move is never refused.
    if (proposed == text_) return keep();

    switch (source.kind) {
    case EditSource::Kind::Preedit: return {false, false, text_, caret_};
    case EditSource::Kind::Commit:
        return TakesTyped(source.typed) && CanHold(proposed) ? keep() : refused;
    case EditSource::Kind::Key:
        // A key whose text holds a control character (Ctrl+V, Backspace) is
        // a command: the editor never types it.
        if (std::none_of(source.typed.begin(), source.typed.end(), IsControl) &&
            TypedOver(source.typed, proposed))
            return TakesTyped(source.typed) && CanHold(proposed) ? keep() : refused;
        break;
    case EditSource::Kind::Other: break;
    }

    // Text put over the selection is pasted: cut to what fits.
    const std::u32string_view text = text_;
    const std::u32string_view before = text.substr(0, SelectionStart());
    const std::u32string_view after = text.substr(SelectionEnd());
    const std::size_t kept = before.size() + after.size();
    // The size test comes first so that the head and tail can't overlap within a shorter text.
    if (proposed.size() >= kept && proposed.starts_with(before) && proposed.ends_with(after)) {
        std::u32string_view pasted = proposed.substr(before.size(), proposed.size() - kept);
        // The inner min keeps the unsigned subtraction from wrapping when the kept text alone
        // exceeds the limit. With a limit of 2, pasting "234" after "1" leaves room for one
        // character, giving "12" with the caret at 2.
        const std::size_t room = maxLength_ - std::min(maxLength_, kept);
        if (pasted.size() <= room) return keep();
        if (room == 0) return refused;
        pasted = pasted.substr(0, room);
        std::u32string cut(before);
        cut += pasted;
        cut += after;
        return {true, false, std::move(cut), before.size() + pasted.size()};
    }
    return CanHold(proposed) ? keep() : refused;
}

bool SpinEditModel::Edit(std::u32string text, std::optional<std::size_t> caret)
{
    if (!CanHold(text)) return false;
    const std::size_t at = std::min(caret.value_or(text.size()), text.size());
    Replace(std::move(text), at);
    return true;
}

bool SpinEditModel::Make(const EditVerdict& verdict)
{
    if (verdict.accepted) Edit(verdict.text, verdict.caret);
    return verdict.accepted;
}

bool SpinEditModel::Type(char32_t c)
{
    const std::u32string typed(1, c);
    if (Key(typed, false, false) != KeyVerdict::Editor) return false;
    // Reported as taken, though the text stays as it is.
    if (IsControl(c)) return true;
    return Make(Judge({EditSource::Kind::Key, typed}, OverSelection(typed), SelectionStart() + 1));
}

bool SpinEditModel::Paste(std::u32string_view s)
{
    // As a line editor pastes: an empty paste still takes the selection away.
    if (s.empty() && SelectionStart() == SelectionEnd()) return true;
    return Make(Judge({}, OverSelection(s), SelectionStart() + s.size()));
}

void SpinEditModel::Backspace()
{
    std::size_t from = SelectionStart();
    const std::size_t to = SelectionEnd();
    if (from == to) {
        if (from == 0) return;
        --from;
    }
    std::u32string shorter = text_;
    shorter.erase(from, to - from);
    Make(Judge({}, shorter, from));
}

void SpinEditModel::Replace(std::u32string text, std::size_t caret)
{
    // Collapses the selection and places the caret before the callbacks run, so they see a
    // consistent state. An equal text still moves the caret but raises no event.
    anchor_ = caret_ = std::min(caret, text.size());
    if (text == text_) return;
    text_ = std::move(text);
    // A handler that changes the text again runs both callbacks for its own change before the
    // outer OnChange is raised.
    if (OnTextChanged) OnTextChanged();
    if (OnChange) OnChange();
}

}  // namespace vellmar
