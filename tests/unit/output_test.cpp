// Texts on their way to standard output: pieces of a long text are cut only after whole
// characters, whatever the bytes, and in a CP949 terminal every character arrives whole.
#include "console.h"

#include <gtest/gtest.h>

#include <string>

#ifndef _WIN32
#include <clocale>
#include <cstdlib>
#include <optional>

#include "captured_output.h"
#include "test_files.h"

using namespace console;

namespace {

TEST(TextOutput, ALongTextWithNoCharacterStartGoesOutWhole)
{
    std::string text = "\xE2" + std::string(3000, '\x80') + "\n";
    CapturedOutput out;
    console_text(text.c_str());
    EXPECT_EQ(out.finish(), text);
}

// The terminal's set for one test: a compiled Korean locale, put back afterwards.
class Cp949Terminal : public testing::Test {
protected:
    void SetUp() override
    {
        if (korean_locale_directory().empty()) GTEST_SKIP() << "localedef cannot make the ko_KR locales here";
        remember("LOCPATH", locpath_);
        remember("LC_ALL", lc_all_);
        setenv("LOCPATH", korean_locale_directory().c_str(), 1);
        setenv("LC_ALL", "ko_KR.CP949", 1);
        console_init();
    }
    void TearDown() override
    {
        put_back("LOCPATH", locpath_);
        put_back("LC_ALL", lc_all_);
        std::setlocale(LC_CTYPE, "C");
        console_init();
    }
    // An environment variable as it was: its value, or nothing where it was not set.
    static void remember(const char* name, std::optional<std::string>& value)
    {
        const char* set = std::getenv(name);
        value = set != nullptr ? std::optional<std::string>(set) : std::nullopt;
    }
    static void put_back(const char* name, const std::optional<std::string>& value)
    {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    std::optional<std::string> locpath_;
    std::optional<std::string> lc_all_;
};

TEST_F(Cp949Terminal, ALongTextArrivesInWholeCharacters)
{
    std::string hangul;
    for (int i = 0; i < 700; ++i) hangul += "한글";
    // Pieces of 1024 bytes fall inside characters at every offset of the ASCII start.
    for (int offset = 0; offset < 3; ++offset) {
        std::string text = std::string(static_cast<std::size_t>(offset), 'a') + hangul + "\n";
        CapturedOutput out;
        console_text(text.c_str());
        EXPECT_EQ(out.finish(), in_charset(text, "CP949")) << "offset " << offset;
    }
}

TEST_F(Cp949Terminal, EachPieceOfALongTextIsConvertedOrFallsBackToUtf8OnItsOwn)
{
    // Pieces of 1024 bytes: the first ends before 한, which would straddle the boundary; the
    // second, 한 and 1021 b, fills its piece and converts; the third holds 😀, which CP949
    // cannot hold, so that piece alone goes out as UTF-8.
    std::string text = std::string(1022, 'a') + "한" + std::string(1021, 'b') + "😀\n";
    CapturedOutput out;
    console_text(text.c_str());
    EXPECT_EQ(out.finish(), std::string(1022, 'a') + in_charset("한", "CP949") + std::string(1021, 'b') + "😀\n");
}

TEST_F(Cp949Terminal, APieceThatConvertsOnlyInPartGoesOutWholeAsUtf8)
{
    // iconv converts the a and stops at 😀: that half-done piece is no conversion.
    CapturedOutput out;
    console_text("a😀\n");
    EXPECT_EQ(out.finish(), "a😀\n");
}

TEST_F(Cp949Terminal, AFormattedTextTooLongForItsBufferIsCutAfterAWholeCharacter)
{
    std::string hangul;
    for (int i = 0; i < 400; ++i) hangul += "한";  // 1200 bytes: more than the buffer holds
    CapturedOutput out;
    console_printf("%s", hangul.c_str());
    std::string shown = out.finish();
    std::string whole_characters = hangul.substr(0, 1023 / 3 * 3);
    EXPECT_EQ(shown, in_charset(whole_characters, "CP949"));
}

}  // namespace
#endif
