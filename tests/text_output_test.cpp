// Texts on their way to standard output: pieces of a long text are cut only after whole
// characters, whatever the bytes, and in a CP949 terminal every character arrives whole.
#include "console.h"

#include <gtest/gtest.h>

#include <string>

#ifndef _WIN32
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

#include "test_files.h"

namespace {

// Standard output into a temporary file while the object lives.
class CapturedOutput {
public:
    CapturedOutput() : path_(make_temp_directory() + "/out")
    {
        console_flush();
        saved_ = dup(1);
        int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, 1);
        close(file);
    }
    ~CapturedOutput() { restore(); }
    // Everything written so far, with standard output back where it was.
    std::string finish()
    {
        restore();
        std::ifstream file(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

private:
    void restore()
    {
        if (saved_ < 0) return;
        console_flush();
        dup2(saved_, 1);
        close(saved_);
        saved_ = -1;
    }
    std::string path_;
    int saved_ = -1;
};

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
        setenv("LOCPATH", korean_locale_directory().c_str(), 1);
        const char* before = std::getenv("LC_ALL");
        previous_ = before != nullptr ? before : "";
        setenv("LC_ALL", "ko_KR.CP949", 1);
        console_init();
        ASSERT_STREQ(console_charset(), "CP949");
    }
    void TearDown() override
    {
        setenv("LC_ALL", previous_.c_str(), 1);
        std::setlocale(LC_CTYPE, "C");
        console_init();
    }
    std::string previous_;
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
