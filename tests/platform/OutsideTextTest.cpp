#include <gtest/gtest.h>

#include <string>

#include "platform/OutsideText.h"

using plat::escapeControls;

// Every character that could break a log line, drive a terminal or reorder how the rest of the
// line reads is shown as an escape; everything else, other languages included, passes whole.
TEST(OutsideText, ControlSeparatorAndBidirectionalCharactersAreEscaped) {
    const struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"a\nb\rc\td\x1b[2J\x7f", "a\\nb\\rc\\td\\x1b[2J\\x7f"},
        {"next\xc2\x85line", "next\\u0085line"},  // C1 next line
        {"\xc2\x80\xc2\x9f", "\\u0080\\u009f"},   // C1 ends
        {"safe\xe2\x80\xae"
         "txt.exe",
         "safe\\u202etxt.exe"},  // right-to-left override
        {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad", "\\u202a\\u202b\\u202c\\u202d"},
        {"\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "\\u2066\\u2067\\u2068\\u2069"},
        {"line\xe2\x80\xa8para\xe2\x80\xa9", "line\\u2028para\\u2029"},
        // Neighbours that are harmless stay as they are.
        {"\xc2\xa0\xc3\xa9\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x82\xac",
         "\xc2\xa0\xc3\xa9\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x82\xac"},
        {"\xe6\x97\xa5\xe6\x9c\xac \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d",
         "\xe6\x97\xa5\xe6\x9c\xac \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"},
        // A sequence cut short at the end is left as it is.
        {"end\xe2\x80", "end\xe2\x80"},
        {"end\xc2", "end\xc2"},
    };
    for (const Case& c : cases) EXPECT_EQ(escapeControls(c.in), c.out) << c.out;
}
