#ifndef VELLMAR_CORE_SPIN_EDIT_H
#define VELLMAR_CORE_SPIN_EDIT_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vellmar {

// An integer spin field as the window's fields behave: a short text that the
// user edits freely within its length limit, read as an integer when asked,
// and replaced by a bounded number when written. A window widget wraps one of
// these and only mirrors its text, so the rules live here and are tested here.
// Texts are held as UTF-32 so that the limit counts characters, not bytes.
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

    // --- editing by the user
    bool CanHold(std::u32string_view text) const { return text.size() <= maxLength_; }
    // The widget's editor produced this text (typing, paste, cut, undo, ...).
    // Refused, changing nothing, when it is longer than the limit.
    bool Edit(std::u32string text);
    // A key typed at the end of the text. Refused when the filter or the
    // limit says no. An accepted control character is an editing command of
    // the widget and inserts nothing here.
    bool Type(char32_t c);
    // Paste at the end: unfiltered, cut to what still fits. Refused only when
    // nothing of a non-empty text fits.
    bool Paste(std::u32string_view s);
    // Removes the last character; nothing on an empty text.
    void Backspace();

private:
    void Replace(std::u32string text);

    std::u32string text_;
    std::size_t maxLength_;
    int32_t minValue_;
    int32_t maxValue_;
    char32_t decimalSeparator_ = U'.';
};

std::u32string ToU32(std::string_view ascii);

}  // namespace vellmar

#endif
