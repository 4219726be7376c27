#include "platform/ShownText.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownText, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case { std::string given, shown; };
    const Case cases[] = {
        {"", ""},
        {"/home/me/gas_network.svx", "/home/me/gas_network.svx"},
        {"r\xC3\xA9seau \xE2\x82\xAC \xF0\x9F\x94\xA5.svx", "r\xC3\xA9seau \xE2\x82\xAC \xF0\x9F\x94\xA5.svx"},
        {"r\xE9seau.svx", "r" + r + "seau.svx"},            // Latin-1
        {"cut \xC3", "cut " + r},                           // a sequence cut at the end
        {"\xC0\xAF", r + r},                                // overlong "/"
        {"\xED\xA0\x80", r + r + r},                        // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},                // above U+10FFFF
        {"\xE2\x82x", r + r + "x"},                         // a sequence broken by a plain byte
    };
    for (const Case& c : cases) EXPECT_EQ(ShownText::withReplacementCharacters(c.given), c.shown) << c.given;
}

}  // namespace
