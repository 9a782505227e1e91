// The line reader over a file: the number grammar, integers, tokens of any length, end of
// input and read errors, discard_pending_input on input that is not a terminal, and how a
// token is shown in a message.
#include "console.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "test_files.h"
#include "test_names.h"

using namespace console;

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
};

class NumberGrammar : public testing::TestWithParam<NumberCase> {};

// A number is all of its token: something glued to it makes the whole token not a number.
TEST_P(NumberGrammar, ReadsAWholeTokenAsANumberOrNotAtAll)
{
    const NumberCase& k = GetParam();
    FileReader in(k.input);
    double value = -12345.0;
    ASSERT_EQ(read_number(in.reader, value), k.status) << k.input;
    if (k.status == ReadStatus::ok) {
        EXPECT_EQ(value, k.value) << k.input;
    } else {
        EXPECT_EQ(value, -12345.0) << "an invalid read stores nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberGrammar,
    testing::Values(NumberCase{"1", ReadStatus::ok, 1.0}, NumberCase{"  \n\t -2.5\n", ReadStatus::ok, -2.5},
                    NumberCase{"+.5", ReadStatus::ok, 0.5}, NumberCase{"5.", ReadStatus::ok, 5.0},
                    NumberCase{"1e3", ReadStatus::ok, 1000.0}, NumberCase{"1E-2", ReadStatus::ok, 0.01},
                    NumberCase{"4e+3", ReadStatus::ok, 4000.0}, NumberCase{"0.1\r\n", ReadStatus::ok, 0.1},
                    NumberCase{"0.5 Ni", ReadStatus::ok, 0.5}, NumberCase{"1e-400", ReadStatus::ok, 0.0},
                    NumberCase{"4e-320", ReadStatus::ok, 4e-320},
                    // glued to something: not a number
                    NumberCase{"13,7", ReadStatus::invalid, 0}, NumberCase{"1,5", ReadStatus::invalid, 0},
                    NumberCase{"-8x", ReadStatus::invalid, 0}, NumberCase{"0.5;", ReadStatus::invalid, 0},
                    NumberCase{"30%", ReadStatus::invalid, 0}, NumberCase{"1e5e5", ReadStatus::invalid, 0},
                    NumberCase{"1e", ReadStatus::invalid, 0}, NumberCase{"1e+x", ReadStatus::invalid, 0},
                    NumberCase{"1.5.3", ReadStatus::invalid, 0}, NumberCase{"0x10", ReadStatus::invalid, 0},
                    NumberCase{"0.5Ni", ReadStatus::invalid, 0}, NumberCase{"58.693abc", ReadStatus::invalid, 0},
                    // no number at all
                    NumberCase{"inf", ReadStatus::invalid, 0}, NumberCase{"nan", ReadStatus::invalid, 0},
                    NumberCase{".", ReadStatus::invalid, 0}, NumberCase{"-x", ReadStatus::invalid, 0},
                    NumberCase{",5", ReadStatus::invalid, 0}, NumberCase{"1e400", ReadStatus::invalid, 0},
                    NumberCase{"", ReadStatus::end, 0}, NumberCase{" \n \n", ReadStatus::end, 0}),
    [](const testing::TestParamInfo<NumberCase>& k) { return name_from(k.param.input, k.index); });

TEST(NumberGrammar, KeepsTheSignOfZero)
{
    FileReader in("-0");
    double value = 1;
    ASSERT_EQ(read_number(in.reader, value), ReadStatus::ok);
    EXPECT_TRUE(value == 0.0 && std::signbit(value));
}

struct IntegerCase {
    const char* input;
    ReadStatus whole;    // read_int: the answer is a whole token
    ReadStatus leading;  // read_leading_int: the integer the answer begins with
    int value;           // where the status is ok
};

class IntegerRead : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerRead, TakesAWholeTokenOrTheLeadingInteger)
{
    const IntegerCase& k = GetParam();
    {
        FileReader in(k.input);
        int v = -99;
        ASSERT_EQ(read_int(in.reader, v), k.whole) << k.input;
        EXPECT_EQ(v, k.whole == ReadStatus::ok ? k.value : -99);
    }
    {
        FileReader in(k.input);
        int v = -99;
        ASSERT_EQ(read_leading_int(in.reader, v), k.leading) << k.input;
        EXPECT_EQ(v, k.leading == ReadStatus::ok ? k.value : -99);
    }
}

constexpr ReadStatus OK = ReadStatus::ok;
constexpr ReadStatus INVALID = ReadStatus::invalid;

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerRead,
    testing::Values(IntegerCase{"42", OK, OK, 42}, IntegerCase{" -7\n", OK, OK, -7}, IntegerCase{"+3", OK, OK, 3},
                    IntegerCase{"2147483647", OK, OK, 2147483647}, IntegerCase{"-2147483648", OK, OK, -2147483647 - 1},
                    IntegerCase{"2.5", INVALID, OK, 2}, IntegerCase{"1.9", INVALID, OK, 1},
                    IntegerCase{"3x", INVALID, OK, 3}, IntegerCase{"1junk", INVALID, OK, 1},
                    IntegerCase{"2147483648", INVALID, INVALID, 0}, IntegerCase{"x", INVALID, INVALID, 0},
                    IntegerCase{"", ReadStatus::end, ReadStatus::end, 0}),
    [](const testing::TestParamInfo<IntegerCase>& k) { return name_from(k.param.input, k.index); });

TEST(IntegerRead, TheMenuLeavesWhatFollowsTheIntegerUnread)
{
    FileReader in("3x 1");
    int v = 0;
    ASSERT_EQ(read_leading_int(in.reader, v), ReadStatus::ok);
    Token token{};
    ASSERT_EQ(read_token(in.reader, token), ReadStatus::ok);
    EXPECT_EQ(std::string(token.bytes, token.length), "x");
}

TEST(TokenRead, KeepsTheFirstBytesOfATokenOfAnyLength)
{
    std::string huge = "Fe" + std::string(1 << 20, 'x');
    FileReader in(huge + "\nC\n");
    Token token{};
    ASSERT_EQ(read_token(in.reader, token), ReadStatus::ok);
    EXPECT_EQ(token.length, huge.size());
    EXPECT_EQ(std::string(token.bytes, TOKEN_KEPT_BYTES), huge.substr(0, TOKEN_KEPT_BYTES));
    ASSERT_EQ(read_token(in.reader, token), ReadStatus::ok);
    EXPECT_EQ(token.length, 1u);
    EXPECT_EQ(token.bytes[0], 'C');
    EXPECT_EQ(read_token(in.reader, token), ReadStatus::end);
}

// Numbers and tokens that are no numbers, of every length up to past the kept bytes, read
// one after another: many lie across the edge of the reader's buffer, whose bytes come from
// the input only as the reads need them. Each read gives what parse_number gives for its
// token alone (the value, or invalid) and keeps its bytes, wherever the token lies; the last
// token has no whitespace after it.
TEST(NumberOrTokenRead, GivesTheSameWhereverATokenLiesInTheBuffer)
{
    std::vector<std::string> tokens;
    // Around the one-pass reading of short numbers too: 15 and 16 significant digits, 10^22
    // and 10^23, a four- and a five-digit exponent, leading and trailing zeros, a point alone.
    const char* shapes[] = {"1",
                            "-2.5",
                            "0.000123",
                            "6.02214076e23",
                            "1e",
                            "1.5x",
                            "Fe",
                            "+.5",
                            "-0",
                            "123456789012345",
                            "1234567890123456",
                            "9007199254740993",
                            "0.000000000000000001e-5",
                            "1e22",
                            "1e23",
                            "4.5e-22",
                            "7e-23",
                            "1E+0005",
                            "1e0005",
                            "1e-",
                            "5.",
                            ".",
                            "-.e5",
                            "007.500",
                            "-0.000e9",
                            "1.2.3",
                            "+-5",
                            "1e5e5",
                            "12345678901234.5e-30"};
    std::mt19937_64 random(29);
    for (std::size_t i = 0; tokens.size() < 3000; ++i) {
        std::string token = shapes[i % std::size(shapes)];
        if (i % 7 == 0) token = std::to_string(i) + "." + std::string(i % 150, '3');
        if (i % 11 == 0) token = std::string(i % 200 + 1, 'x');
        if (i % 3 == 0) {
            // A random decimal of up to 17 digits with a random exponent.
            std::string digits = std::to_string(random() % 100000000000000000ULL);
            std::size_t point = random() % (digits.size() + 1);
            token = digits.substr(0, point) + "." + digits.substr(point) + "e" +
                    std::to_string(static_cast<int>(random() % 61) - 30);
        }
        tokens.push_back(token);
    }
    std::string input;
    for (std::size_t i = 0; i < tokens.size(); ++i) input += (i == 0 ? "" : i % 5 == 0 ? "\n" : " ") + tokens[i];
    FileReader in(input);
    for (const std::string& token : tokens) {
        double value = -12345.0;
        Token read{};
        ReadStatus status = read_number_or_token(in.reader, value, read);
        double expected = 0;
        bool number = parse_number(token.data(), token.size(), expected);
        ASSERT_EQ(status, number ? ReadStatus::ok : ReadStatus::invalid) << token;
        if (number) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << token;
        } else {
            ASSERT_EQ(read.length, token.size()) << token;
            EXPECT_EQ(std::string(read.bytes, std::min(read.length, TOKEN_KEPT_BYTES)),
                      token.substr(0, TOKEN_KEPT_BYTES));
        }
    }
    double value = 0;
    Token read{};
    EXPECT_EQ(read_number_or_token(in.reader, value, read), ReadStatus::end);
}

// On a file or a pipe, discarding drops the rest of the line the reads have reached, and keeps a
// line that no read has begun: the same as the lines typed one at a time.
struct DiscardCase {
    const char* input;
    const char* before;  // what is read first: "i" an int, "t" a token, "" nothing
    int expected;        // the int that a read after the discard finds
};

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
                         testing::Values(DiscardCase{"3\n4\n", "", 3},          // nothing read yet
                                         DiscardCase{"1 junk\n2\n", "i", 2},    // the rest of an answer
                                         DiscardCase{"1\n2\n", "i", 2},         // only the line end
                                         DiscardCase{"x y\n5\n", "i", 5},       // a failed read's line
                                         DiscardCase{"Fe\n\n6\n", "t", 6},      // blank lines are no answer
                                         DiscardCase{"1\n2 3\n4\n", "ii", 4}),  // mid-line again
                         [](const testing::TestParamInfo<DiscardCase>& k) {
                             return name_from(k.param.input, k.index);
                         });

#ifndef _WIN32
// Input that opens but cannot be read (here a folder) is an error, not the end of input,
// for every kind of read and for every read after it.
TEST(ReadError, IsReportedAsItsOwnStatus)
{
    std::string folder = make_temp_directory();
    for (int kind = 0; kind < 3; ++kind) {
        InputReader reader;
        reader_open(reader, open(folder.c_str(), O_RDONLY));
        int i = 0;
        double d = 0;
        Token token{};
        for (int again = 0; again < 2; ++again) {
            ReadStatus status = kind == 0   ? read_int(reader, i)
                                : kind == 1 ? read_number(reader, d)
                                            : read_token(reader, token);
            EXPECT_EQ(status, ReadStatus::error) << "kind " << kind;
            EXPECT_TRUE(input_over(status));
        }
        close(reader.fd);
    }
}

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

// A token in a message: as typed, whole, with what a terminal cannot show escaped and a
// long one cut on a character boundary (a UTF-8 terminal here).
struct ShownCase {
    std::string token;
    std::string shown;
};

class TokenShown : public testing::TestWithParam<ShownCase> {};

TEST_P(TokenShown, AsTypedWithWhatCannotBeShownEscaped)
{
    const ShownCase& k = GetParam();
    FileReader in(k.token + "\n");
    Token token{};
    ASSERT_EQ(read_token(in.reader, token), ReadStatus::ok);
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(token, shown);
    EXPECT_EQ(std::string(shown), k.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, TokenShown,
                         testing::Values(ShownCase{"Fe", "Fe"}, ShownCase{"C", "C"}, ShownCase{"철", "철"},
                                         ShownCase{"é", "é"}, ShownCase{"알루미늄", "알루미늄"},
                                         ShownCase{"\xEC\xB2", "\\xEC\\xB2"},     // a character cut short
                                         ShownCase{"\x1B[31mFe", "\\x1B[31mFe"},  // a control byte
                                         ShownCase{"a\x7F", "a\\x7F"},
                                         ShownCase{"\xC2\x85", "\\xC2\\x85"},           // a C1 control character
                                         ShownCase{"\xC0\xAF", "\\xC0\\xAF"},           // an overlong form
                                         ShownCase{"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
                                         ShownCase{std::string(24, 'x'), std::string(24, 'x')},
                                         ShownCase{std::string(25, 'x'), std::string(24, 'x') + "..."},
                                         ShownCase{std::string(1000, 'x'), std::string(24, 'x') + "..."},
                                         // Twelve syllables fill the 24 columns; the thirteenth is not split.
                                         ShownCase{"가나다라마바사아자차카타파", "가나다라마바사아자차카타..."},
                                         ShownCase{"x가나다라마바사아자차카타", "x가나다라마바사아자차카..."},
                                         ShownCase{std::string(7, '\x01'), "\\x01\\x01\\x01\\x01\\x01\\x01..."}),
                         [](const testing::TestParamInfo<ShownCase>& k) { return name_from(k.param.token, k.index); });

// A byte-order mark is taken only at the very start of the input, before the first read of
// any kind; elsewhere its bytes are the input's.
struct MarkCase {
    std::string input;
    std::string token;  // the first token read
    bool mark;          // what had_byte_order_mark says after that read
};

class ByteOrderMark : public testing::TestWithParam<MarkCase> {};

TEST_P(ByteOrderMark, IsTakenAtTheStartAlone)
{
    const MarkCase& k = GetParam();
    FileReader in(k.input);
    Token token{};
    ReadStatus status = read_token(in.reader, token);
    EXPECT_EQ(std::string(token.bytes, status == ReadStatus::ok ? token.length : 0), k.token);
    EXPECT_EQ(had_byte_order_mark(in.reader), k.mark);
}

const std::string MARK = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(Cases, ByteOrderMark,
                         testing::Values(MarkCase{MARK + "1 4000 1.5 -8\n", "1", true},
                                         MarkCase{MARK + "\n2\n", "2", true}, MarkCase{MARK, "", true},
                                         MarkCase{"1 4000", "1", false}, MarkCase{" " + MARK + "1", MARK + "1", false},
                                         MarkCase{MARK + MARK + "1", MARK + "1", true},
                                         MarkCase{"\xEF\xBB", "\xEF\xBB", false},
                                         MarkCase{"\xEF\xBB\xBE"
                                                  "1",
                                                  "\xEF\xBB\xBE"
                                                  "1",
                                                  false},
                                         MarkCase{"\xEF\n", "\xEF", false}),
                         [](const testing::TestParamInfo<MarkCase>& k) { return name_from(k.param.input, k.index); });

// A number right after the mark reads as the first number, as the dialogue and the lines
// forms read theirs.
TEST(ByteOrderMark, IsNoPartOfTheFirstNumber)
{
    FileReader in(MARK + "1.5 2\n");
    double value = 0;
    ASSERT_EQ(read_number(in.reader, value), ReadStatus::ok);
    EXPECT_EQ(value, 1.5);
    FileReader line(MARK + "1\n");
    EXPECT_TRUE(input_left(line.reader));
    EXPECT_FALSE(line_ended(line.reader));
    ASSERT_EQ(read_number(line.reader, value), ReadStatus::ok);
    EXPECT_EQ(value, 1.0);
}

// ---------------------------------------------------------------- line ends

// The lines of an input as the lines forms take them: each line's tokens, the first of
// them alone where only_first (the rest of the line then goes with next_line).
std::vector<std::vector<std::string>> lines_of(const std::string& input, bool only_first)
{
    FileReader in(input);
    std::vector<std::vector<std::string>> lines;
    for (bool more = input_left(in.reader); more; more = next_line(in.reader)) {
        lines.emplace_back();
        while (!line_ended(in.reader)) {
            Token token{};
            read_token(in.reader, token);
            lines.back().emplace_back(token.bytes, token.length);
            if (only_first) break;
        }
    }
    return lines;
}

struct LineEndCase {
    std::string name;
    std::string input;
    bool only_first;
    std::vector<std::vector<std::string>> lines;
};

class LineEnds : public testing::TestWithParam<LineEndCase> {};

// A CR alone ends a line as LF does, and CR LF is one line end, wherever the reader's buffer
// cuts them (a file is read 4096 bytes at a time: the CR is the first read's last byte).
TEST_P(LineEnds, AreLfCrLfOrCrAloneWhereverTheBufferEnds)
{
    const LineEndCase& k = GetParam();
    EXPECT_EQ(lines_of(k.input, k.only_first), k.lines);
}

// "a" and spaces up to byte 4095, where the line's end begins.
std::string up_to_the_edge(const std::string& rest)
{
    std::string text(READER_BUFFER_SIZE - 1, ' ');
    text[0] = 'a';
    return text + rest;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineEnds,
    testing::Values(LineEndCase{"CrAlone", "a b\rc\r\rd", false, {{"a", "b"}, {"c"}, {}, {"d"}}},
                    LineEndCase{"CrLf", "a\r\nb\r\n", false, {{"a"}, {"b"}}},
                    // After the first line end, a read's bytes are looked at for CRs alone.
                    LineEndCase{"CrAloneAfterLf", "a\nb\r\rc\r\n", false, {{"a"}, {"b"}, {}, {"c"}}},
                    LineEndCase{"CrAloneAfterTheEdge",
                                up_to_the_edge("\rb\r\r" + std::string(5000, ' ') + "c\r\rd"),
                                false,
                                {{"a"}, {"b"}, {}, {"c"}, {}, {"d"}}},
                    LineEndCase{"CrAtTheEnd", "a\r", false, {{"a"}}},
                    LineEndCase{"CrAtTheEdge", up_to_the_edge("\rb\rc"), false, {{"a"}, {"b"}, {"c"}}},
                    LineEndCase{"CrLfAtTheEdge", up_to_the_edge("\r\nb"), false, {{"a"}, {"b"}}},
                    LineEndCase{"CrLastAtTheEdge", up_to_the_edge("\r"), false, {{"a"}}},
                    LineEndCase{"SkippedToCrAtTheEdge",
                                "a b" + std::string(READER_BUFFER_SIZE - 4, ' ') + "\rc",
                                true,
                                {{"a"}, {"c"}}},
                    LineEndCase{"SkippedToCrLfAtTheEdge",
                                "a b" + std::string(READER_BUFFER_SIZE - 4, ' ') + "\r\nc",
                                true,
                                {{"a"}, {"c"}}}),
    [](const testing::TestParamInfo<LineEndCase>& k) { return k.param.name; });

// UTF-16 is read only where the program answers in the input's form: a file's reader
// refuses it, with its mark or without, and reads as a failed input.
TEST(LineEnds, NotOfUtf16InAFile)
{
    for (const std::string& input : {std::string("\xFF\xFE"
                                                 "1\0\n\0",
                                                 6),
                                     std::string("\xFE\xFF\0"
                                                 "1\0\n",
                                                 6),
                                     std::string("1\0 \0", 4),
                                     std::string("\0"
                                                 "1\0 ",
                                                 4)}) {
        FileReader in(input);
        Token token{};
        EXPECT_EQ(read_token(in.reader, token), ReadStatus::error) << name_from(input, 0);
        EXPECT_TRUE(input_refused_utf16(in.reader));
    }
    // A zero after one byte that is not followed by another zero two bytes on is no UTF-16.
    FileReader in(std::string("C\0 0.5", 6));
    Token token{};
    EXPECT_EQ(read_token(in.reader, token), ReadStatus::ok);
    EXPECT_EQ(std::string(token.bytes, token.length), std::string("C\0", 2));
}

}  // namespace
