#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/quoted.h"

namespace vellmar {
namespace {

struct QuoteCase {
    std::string_view given;
    std::string_view quoted;      // as Quoted shows it
    std::string_view ifNeeded;    // as QuotedIfNeeded shows it
};

TEST(Quoted, ShowsEveryByteSoTheShellReadsItBackAndTheTerminalActsOnNone)
{
    using namespace std::string_view_literals;
    const QuoteCase cases[] = {
        {"Arthas", "'Arthas'", "Arthas"},
        {"", "''", "''"},
        {"blade master", "'blade master'", "blade master"},
        {"Mountin King\xe2\x80\x99s", "'Mountin King\xe2\x80\x99s'", "Mountin King\xe2\x80\x99s"},
        {"caf\xc3\xa9", "'caf\xc3\xa9'", "caf\xc3\xa9"},
        // A folder named in Latin-1 on a UTF-8 system.
        {"/tmp/caf\xe9", "'/tmp/caf'$'\\351'", "'/tmp/caf'$'\\351'"},
        // A terminal title sequence.
        {"\x1b]0;pwned\a", "$'\\033'']0;pwned'$'\\a'", "$'\\033'']0;pwned'$'\\a'"},
        {"a\nb\tc\r", "'a'$'\\n''b'$'\\t''c'$'\\r'", "'a'$'\\n''b'$'\\t''c'$'\\r'"},
        {"x\x7f", "'x'$'\\177'", "'x'$'\\177'"},
        {"\0"sv, "$'\\000'", "$'\\000'"},
        {"it's", "'it'\\''s'", "it's"},
        // C1 control, overlong slash, surrogate, cut sequence, right-to-left override.
        {"\xc2\x9b" "2J", "$'\\302\\233''2J'", "$'\\302\\233''2J'"},
        {"\xc0\xaf", "$'\\300\\257'", "$'\\300\\257'"},
        {"\xed\xa0\x80", "$'\\355\\240\\200'", "$'\\355\\240\\200'"},
        {"\xe2\x82", "$'\\342\\202'", "$'\\342\\202'"},
        {"a\xe2\x80\xae" "b", "'a'$'\\342\\200\\256''b'", "'a'$'\\342\\200\\256''b'"},
    };
    for (const QuoteCase& c : cases) {
        SCOPED_TRACE(std::string(c.quoted));
        EXPECT_EQ(Quoted(c.given), c.quoted);
        EXPECT_EQ(QuotedIfNeeded(c.given), c.ifNeeded);
    }
}

}  // namespace
}  // namespace vellmar
