#include "core/quoted.h"

#include <cstdint>
#include <cstdio>

namespace vellmar {

namespace {

// The length of the printable UTF-8 character at the start of `s`, or 0 for
// a byte that is not one: a control character, an invalid or overlong
// sequence, a surrogate, or a direction override that would reorder the line.
std::size_t PrintableLength(std::string_view s)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return lead >= 0x20 && lead != 0x7f ? 1 : 0;
    std::size_t length = 0;
    uint32_t code = 0;
    uint32_t least = 0;
    if ((lead & 0xe0) == 0xc0) {
        length = 2, code = lead & 0x1fu, least = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, code = lead & 0x0fu, least = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, code = lead & 0x07u, least = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        code = code << 6 | (byte(i) & 0x3fu);
    }
    const bool control = code < 0xa0                            // C1 controls
                         || (code >= 0xd800 && code <= 0xdfff)  // surrogates
                         || (code >= 0x202a && code <= 0x202e)  // embeddings and overrides
                         || (code >= 0x2066 && code <= 0x2069)  // isolates
                         || code == 0x2028 || code == 0x2029;   // line and paragraph breaks
    if (code < least || code > 0x10ffff || control) return 0;
    return length;
}

std::string Escaped(unsigned char c)
{
    switch (c) {
    case '\a': return "\\a";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\v': return "\\v";
    case '\f': return "\\f";
    case '\r': return "\\r";
    default: {
        char octal[8];
        std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned>(c));
        return octal;
    }
    }
}

bool Printable(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = PrintableLength(s.substr(i));
        if (n == 0) return false;
        i += n;
    }
    return true;
}

}  // namespace

std::string Quoted(std::string_view s)
{
    if (s.empty()) return "''";
    std::string r;
    // Runs of printable text go between single quotes, runs of other bytes
    // into one $'...' each; a single quote stands outside both, escaped.
    bool inText = false, inEscapes = false;
    const auto close = [&] {
        if (inText || inEscapes) r += '\'';
        inText = inEscapes = false;
    };
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '\'') {
            close();
            r += "\\'";
            ++i;
            continue;
        }
        if (const std::size_t n = PrintableLength(s.substr(i))) {
            if (!inText) close(), r += '\'', inText = true;
            r.append(s.substr(i, n));
            i += n;
        } else {
            if (!inEscapes) close(), r += "$'", inEscapes = true;
            r += Escaped(static_cast<unsigned char>(s[i]));
            ++i;
        }
    }
    close();
    return r;
}

std::string QuotedIfNeeded(std::string_view s)
{
    return !s.empty() && Printable(s) ? std::string(s) : Quoted(s);
}

}  // namespace vellmar
