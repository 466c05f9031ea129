#ifndef VELLMAR_CORE_QUOTED_H
#define VELLMAR_CORE_QUOTED_H

#include <string>
#include <string_view>

namespace vellmar {

// A name or value as a message shows it, quoted as the shell reads it back:
// printable text (valid UTF-8) between single quotes, every other byte as a
// $'\ooo' escape, so no control sequence reaches the terminal and an
// undecodable byte is shown exactly: "caf\xe9" reads 'caf'$'\351'.
std::string Quoted(std::string_view bytes);

// As Quoted, but text that is printable as it stands is shown bare.
std::string QuotedIfNeeded(std::string_view bytes);

}  // namespace vellmar

#endif
