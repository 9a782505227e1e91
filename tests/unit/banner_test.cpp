// The banner's title lines: 64 columns with a Hangul syllable counting two.
#include "console.h"

#include <gtest/gtest.h>

#include <string>

using namespace console;

namespace {

TEST(Banner, CountsHangulSyllablesAsTwoColumns)
{
    EXPECT_EQ(display_width("abc"), 3);
    EXPECT_EQ(display_width("비등온도"), 8);
    // Both ends of the syllable block, U+AC00 and U+D7A3, and the code point after it.
    EXPECT_EQ(display_width("가"), 2);
    EXPECT_EQ(display_width("힣"), 2);
    EXPECT_EQ(display_width("\uD7A4"), 1);
    EXPECT_EQ(display_width("몰분율 - wt% 변환프로그램"), 25);
}

TEST(Banner, CentresTheTitleInSlashes)
{
    char line[256];
    make_title_line("비등온도 계산 프로그램", line, sizeof line);
    EXPECT_EQ(std::string(line), "///////////////////  비등온도 계산 프로그램  ///////////////////\n");
    make_title_line("몰분율 - wt% 변환프로그램", line, sizeof line);
    EXPECT_EQ(std::string(line), "/////////////////  몰분율 - wt% 변환프로그램  //////////////////\n");
}

}  // namespace
