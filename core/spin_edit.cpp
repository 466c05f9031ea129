#include "core/spin_edit.h"

#include <algorithm>
#include <limits>
#include <string>

namespace vellmar {

namespace {

int HexDigit(char32_t c)
{
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

}  // namespace

std::u32string ToU32(std::string_view ascii)
{
    return std::u32string(ascii.begin(), ascii.end());
}

SpinEditModel::SpinEditModel(int32_t minValue, int32_t maxValue, int32_t value,
                             std::size_t maxLength)
    : text_(ToU32(std::to_string(value))), maxLength_(maxLength), minValue_(minValue),
      maxValue_(maxValue)
{
}

bool SpinEditModel::IsValidChar(char32_t c, char32_t decimalSeparator)
{
    constexpr char32_t kEnter = 13;
    if (c >= U'0' && c <= U'9') return true;
    if (c == U'+' || c == U'-' || c == decimalSeparator) return true;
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
    if (i == text.size()) return std::nullopt;

    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int d = HexDigit(text[i]);
        if (d < 0 || d >= base) return std::nullopt;
        magnitude = magnitude * base + d;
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
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

void SpinEditModel::SetValue(int64_t value)
{
    Replace(ToU32(std::to_string(CheckValue(value))));
}

void SpinEditModel::Leave()
{
    const int32_t v = Value();
    if (CheckValue(v) != v) SetValue(v);
}

bool SpinEditModel::Edit(std::u32string text)
{
    if (!CanHold(text)) return false;
    Replace(std::move(text));
    return true;
}

bool SpinEditModel::Type(char32_t c)
{
    if (!Accepts(c)) return false;
    if (c < 32) return true;
    if (text_.size() >= maxLength_) return false;
    Replace(text_ + c);
    return true;
}

bool SpinEditModel::Paste(std::u32string_view s)
{
    const std::size_t room = maxLength_ - std::min(maxLength_, text_.size());
    if (s.empty()) return true;
    if (room == 0) return false;
    Replace(text_ + std::u32string(s.substr(0, room)));
    return true;
}

void SpinEditModel::Backspace()
{
    if (text_.empty()) return;
    std::u32string shorter = text_;
    shorter.pop_back();
    Replace(std::move(shorter));
}

void SpinEditModel::Replace(std::u32string text)
{
    if (text == text_) return;
    text_ = std::move(text);
    if (OnTextChanged) OnTextChanged();
    if (OnChange) OnChange();
}

}  // namespace vellmar
