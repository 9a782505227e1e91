// The line reader over a file: the number grammar, integers, tokens of any length, end of
// input, and discard_pending_input on input that is not a terminal.
#include "console.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "test_files.h"

namespace {

// A reader over a file that holds the given bytes: input that is not a terminal.
class FileReader {
public:
    explicit FileReader(const std::string& bytes)
    {
        std::string path = make_temp_directory() + "/input";
        write_file(path, bytes);
        if (!reader_open_file(reader, path.c_str())) ADD_FAILURE() << "cannot open " << path;
    }
    ~FileReader() { reader_close_file(reader); }
    InputReader reader;
};

struct NumberCase {
    const char* input;
    ReadStatus status;
    double value;
    const char* left;  // the token that a read after it finds ("" at the end of input)
};

void PrintTo(const NumberCase& k, std::ostream* out)
{
    *out << '"' << k.input << '"';
}

class NumberGrammar : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberGrammar, ReadsTheLongestNumberAndLeavesTheRest)
{
    const NumberCase& k = GetParam();
    FileReader in(k.input);
    double value = -12345.0;
    ASSERT_EQ(read_number(in.reader, value), k.status) << k.input;
    if (k.status == ReadStatus::ok) {
        EXPECT_EQ(value, k.value) << k.input;
    }
    Token token{};
    if (k.left[0] == '\0') {
        EXPECT_EQ(read_token(in.reader, token), ReadStatus::end);
    } else {
        ASSERT_EQ(read_token(in.reader, token), ReadStatus::ok);
        EXPECT_EQ(std::string(token.head, token.length < 2 ? token.length : 2),
                  std::string(k.left).substr(0, 2));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberGrammar,
    testing::Values(NumberCase{"1", ReadStatus::ok, 1.0, ""},
                    NumberCase{"  \n\t -2.5\n", ReadStatus::ok, -2.5, ""},
                    NumberCase{"+.5", ReadStatus::ok, 0.5, ""},
                    NumberCase{"5.", ReadStatus::ok, 5.0, ""},
                    NumberCase{"1e3", ReadStatus::ok, 1000.0, ""},
                    NumberCase{"1E-2", ReadStatus::ok, 0.01, ""},
                    NumberCase{"0.1", ReadStatus::ok, 0.1, ""},
                    NumberCase{"1e", ReadStatus::ok, 1.0, "e"},
                    NumberCase{"1e+x", ReadStatus::ok, 1.0, "e+x"},
                    NumberCase{"1,5", ReadStatus::ok, 1.0, ",5"},
                    NumberCase{"1.5.3", ReadStatus::ok, 1.5, ".3"},
                    NumberCase{"0x10", ReadStatus::ok, 0.0, "x10"},
                    NumberCase{"0.5Ni", ReadStatus::ok, 0.5, "Ni"},
                    NumberCase{"1e-400", ReadStatus::ok, 0.0, ""},
                    NumberCase{"4e-320", ReadStatus::ok, 4e-320, ""},
                    NumberCase{"inf", ReadStatus::invalid, 0, "inf"},
                    NumberCase{"nan", ReadStatus::invalid, 0, "nan"},
                    NumberCase{".", ReadStatus::invalid, 0, "."},
                    NumberCase{"-x", ReadStatus::invalid, 0, "-x"},
                    NumberCase{",5", ReadStatus::invalid, 0, ",5"},
                    NumberCase{"1e400", ReadStatus::invalid, 0, ""},
                    NumberCase{"", ReadStatus::end, 0, ""},
                    NumberCase{" \n \n", ReadStatus::end, 0, ""}));

TEST(NumberGrammar, KeepsTheSignOfZero)
{
    FileReader in("-0");
    double value = 1;
    ASSERT_EQ(read_number(in.reader, value), ReadStatus::ok);
    EXPECT_TRUE(value == 0.0 && std::signbit(value));
}

TEST(NumberGrammar, RoundsCorrectlyWhateverTheNumberOfDigits)
{
    // 2^53 + 1 lies halfway between two doubles: ties go to even, unless any digit far
    // beyond the kept ones says the number lies above the halfway point.
    {
        FileReader in("9007199254740993");
        double value = 0;
        ASSERT_EQ(read_number(in.reader, value), ReadStatus::ok);
        EXPECT_EQ(value, 9007199254740992.0);
    }
    {
        FileReader in("9007199254740993." + std::string(2000, '0') + "1");
        double value = 0;
        ASSERT_EQ(read_number(in.reader, value), ReadStatus::ok);
        EXPECT_EQ(value, 9007199254740994.0);
    }
    {
        // A long run of digits and a matching exponent: one.
        FileReader in("1" + std::string(5000, '0') + "e-5000 0." + std::string(5000, '0') + "1e5001");
        double a = 0;
        double b = 0;
        ASSERT_EQ(read_number(in.reader, a), ReadStatus::ok);
        ASSERT_EQ(read_number(in.reader, b), ReadStatus::ok);
        EXPECT_EQ(a, 1.0);
        EXPECT_EQ(b, 1.0);
    }
}

TEST(IntegerRead, TakesSignAndDigitsWithinInt)
{
    FileReader in("42 -7 +3 2147483647 -2147483648 1junk 2147483648 x");
    int v = 0;
    int expected[] = {42, -7, 3, 2147483647, -2147483647 - 1, 1};
    for (int e : expected) {
        ASSERT_EQ(read_int(in.reader, v), ReadStatus::ok);
        EXPECT_EQ(v, e);
    }
    Token token{};
    ASSERT_EQ(read_token(in.reader, token), ReadStatus::ok);
    EXPECT_EQ(std::string(token.head, 2), "ju");
    EXPECT_EQ(read_int(in.reader, v), ReadStatus::invalid);  // beyond int
    EXPECT_EQ(read_int(in.reader, v), ReadStatus::invalid);  // x
    ASSERT_EQ(read_token(in.reader, token), ReadStatus::ok);
    EXPECT_EQ(read_int(in.reader, v), ReadStatus::end);
}

TEST(TokenRead, KeepsTwoBytesOfATokenOfAnyLength)
{
    std::string huge = "Fe" + std::string(1 << 20, 'x');
    FileReader in(huge + "\nC\n");
    Token token{};
    ASSERT_EQ(read_token(in.reader, token), ReadStatus::ok);
    EXPECT_EQ(token.length, huge.size());
    EXPECT_EQ(token.head[0], 'F');
    EXPECT_EQ(token.head[1], 'e');
    ASSERT_EQ(read_token(in.reader, token), ReadStatus::ok);
    EXPECT_EQ(token.length, 1u);
    EXPECT_EQ(token.head[0], 'C');
    EXPECT_EQ(token.head[1], '\0');
    EXPECT_EQ(read_token(in.reader, token), ReadStatus::end);
}

// On a file or a pipe, discarding drops the rest of the line the reads have reached, and keeps a
// line that no read has begun: the same as the lines typed one at a time.
struct DiscardCase {
    const char* input;
    const char* before;  // what is read first: "i" an int, "t" a token, "" nothing
    int expected;        // the int that a read after the discard finds
};

void PrintTo(const DiscardCase& k, std::ostream* out)
{
    *out << '"' << k.input << '"';
}

class DiscardOnAFile : public testing::TestWithParam<DiscardCase> {};

TEST_P(DiscardOnAFile, DropsTheRestOfTheCurrentLineOnly)
{
    const DiscardCase& k = GetParam();
    FileReader in(k.input);
    int v = 0;
    Token token{};
    for (const char* step = k.before; *step != '\0'; ++step) {
        if (*step == 'i') read_int(in.reader, v);
        if (*step == 't') read_token(in.reader, token);
    }
    discard_pending_input(in.reader);
    discard_pending_input(in.reader);  // a second discard drops nothing more
    ASSERT_EQ(read_int(in.reader, v), ReadStatus::ok) << k.input;
    EXPECT_EQ(v, k.expected) << k.input;
}

INSTANTIATE_TEST_SUITE_P(Cases, DiscardOnAFile,
                         testing::Values(DiscardCase{"3\n4\n", "", 3},            // nothing read yet
                                         DiscardCase{"1 junk\n2\n", "i", 2},      // the rest of an answer
                                         DiscardCase{"1\n2\n", "i", 2},           // only the line end
                                         DiscardCase{"x y\n5\n", "i", 5},         // a failed read's line
                                         DiscardCase{"Fe\n\n6\n", "t", 6},        // blank lines are no answer
                                         DiscardCase{"1\n2 3\n4\n", "ii", 4}));   // mid-line again

#ifndef _WIN32
// A pipe whose writer has not finished the line: discarding must not wait for the rest.
TEST(DiscardOnAPipe, NeverWaitsForMoreInput)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "1 2", 3), 3);
    InputReader reader;
    reader_open(reader, fds[0]);
    int v = 0;
    ASSERT_EQ(read_int(reader, v), ReadStatus::ok);
    discard_pending_input(reader);  // the line has not ended yet; this must not block
    ASSERT_EQ(write(fds[1], " 3\n7\n", 5), 5);
    close(fds[1]);
    ASSERT_EQ(read_int(reader, v), ReadStatus::ok);
    EXPECT_EQ(v, 7);
    close(fds[0]);
}
#endif

}  // namespace
