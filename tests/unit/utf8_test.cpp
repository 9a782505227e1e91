// The UTF-8 rules that both platform sides use: where a text may be cut between whole
// characters (the Windows console's UTF-16 writes, the pieces of a long text).
#include "utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace console;

namespace {

TEST(Utf8Cut, FallsOnlyBetweenWholeCharacters)
{
    const std::string text = "a비등";  // 1 + 3 + 3 bytes
    struct Cut {
        std::size_t length;
        std::size_t whole;
    } cuts[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 4}, {5, 4}, {6, 4}, {7, 7}};
    for (const Cut& cut : cuts) {
        EXPECT_EQ(whole_utf8_characters(text.data(), cut.length), cut.whole) << cut.length;
    }
    // Bytes that are not UTF-8 at all are passed on, not held back for ever.
    EXPECT_EQ(whole_utf8_characters("\x80\x80\x80\x80", 4), 4u);
    EXPECT_EQ(whole_utf8_characters("\xF0\x9F\x98\x80", 4), 4u);
    EXPECT_EQ(whole_utf8_characters("\xF0\x9F\x98", 3), 0u);
}

}  // namespace
