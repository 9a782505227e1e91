// Formulas as papers print them and inputs as editors and spreadsheets save them, through
// the built programs: the hydrate's dot typed apart, bal in the arguments and lines, heavy
// water, a zero typed for O, the notes where a reading is in doubt; lines that end in CR
// alone, UTF-16 with its mark, a UTF-8 mark, and what is refused.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "expected_texts.h"
#include "session.h"
#include "test_files.h"
#include "test_names.h"

namespace {

const std::string BOILCALC = program_under_test("CHEMTOOLS_BOILCALC", BOILCALC_PATH);
const std::string COMPCONV = program_under_test("CHEMTOOLS_COMPCONV", COMPCONV_PATH);

// The values below are worked out by hand from standard-atomic-weights.tsv, in double
// precision: Fe 0.5 Ni to wt% is 55.845 / (55.845 + 58.693); MgSO4·7H2O is
// 24.305 + 32.06 + 4·15.999 + 7·(2·1.008 + 15.999) = 246.466; D2O is 2·2.014101778 + 15.999;
// CuSO4·5D2O is 63.546 + 32.06 + 4·15.999 + 5·D2O; Fe bal Cr 18 Ni 8 to mole fractions is
// each wt% over its weight, over their sum. boilcalc's 1397.049601 is the dialogue's own
// answer to 1 4000 1.5 -8 (boilcalc_session_test.cpp).
const std::string FE_NI = "Fe\t48.756744\tNi\t51.243256";
const std::string STEEL = "Fe\t0.733078\tCr\t0.191516\tNi\t0.075406";

struct PrintedCase {
    const std::string* program;
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out;
    std::string err;  // all of standard error
};

std::string case_name(const testing::TestParamInfo<PrintedCase>& k)
{
    std::string text;
    for (const std::string& argument : k.param.arguments) text += argument + " ";
    return name_from(text + k.param.input, k.index);
}

class PrintedInputScripted : public testing::TestWithParam<PrintedCase> {};

// From an empty folder (--standard needs no table files), through pipes.
TEST_P(PrintedInputScripted, IsReadAsWrittenOrRefused)
{
    const PrintedCase& k = GetParam();
    RunOptions options;
    options.directory = make_temp_directory();
    options.arguments = k.arguments;
    ScriptedRun run = run_scripted(*k.program, k.input, InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, k.status) << escaped(run.err);
    EXPECT_EQ(run.out, k.out) << escaped(run.out);
    EXPECT_EQ(run.err, k.err) << escaped(run.err);
}

using namespace messages;

const std::string TWO_REMAINDERS = "나머지인 성분이 둘 이상입니다. bal은 한 성분에만 적고,\n"
                                   "다른 성분에는 모두 값을 적으세요.\n";

INSTANTIATE_TEST_SUITE_P(
    Formulas, PrintedInputScripted,
    testing::Values(
        // The hydrate's dot typed apart joins its neighbours, alone or at a token's edge.
        PrintedCase{&COMPCONV,
                    {"--standard", "--mass", "MgSO4", "·", "7H2O", "MgSO4·", "7H2O", "MgSO4", "*7H2O"},
                    "",
                    0,
                    "MgSO4·7H2O\t246.466000\nMgSO4·7H2O\t246.466000\nMgSO4*7H2O\t246.466000\n",
                    ""},
        PrintedCase{&COMPCONV,
                    {"--standard", "--to-mole", "MgSO4", "×", "7H2O", "50", "H2O"},
                    "",
                    0,
                    "MgSO4×7H2O\t0.068115\tH2O\t0.931885\n",
                    ""},
        PrintedCase{&COMPCONV,
                    {"--standard", "--to-mole", "-"},
                    "MgSO4 · 7H2O 50 H2O\n",
                    0,
                    "MgSO4·7H2O\t0.068115\tH2O\t0.931885\n",
                    ""},
        // Spaces around the dot inside one argument, and ½ as a count.
        PrintedCase{&COMPCONV,
                    {"--standard", "--mass", "MgSO4 · 7H2O", "CaSO4·½H2O", "H₂O"},
                    "",
                    0,
                    "MgSO4 · 7H2O\t246.466000\nCaSO4·½H2O\t145.141500\nH₂O\t18.015000\n",
                    ""},
        // Heavy water, and the hint for a full stop before it.
        PrintedCase{&COMPCONV,
                    {"--standard", "--mass", "D2O", "CuSO4·5D2O"},
                    "",
                    0,
                    "D2O\t20.027204\nCuSO4·5D2O\t259.738018\n",
                    ""},
        PrintedCase{&COMPCONV,
                    {"--standard", "--mass", "CuSO4.5D2O"},
                    "",
                    1,
                    "nan\n",
                    formula_unreadable("compconv: ", "CuSO4.5D2O") + formula_ambiguous_stop(6) +
                        hydrate_meant("CuSO4*5D2O")},
        // A zero typed for O in one element: refused with the oxide written; alloys and
        // carbon's formulas mean their counts.
        PrintedCase{&COMPCONV,
                    {"--standard", "--to-mole", "K20", "10", "SiO2"},
                    "",
                    1,
                    "",
                    formula_unreadable("compconv: ", "K20") + formula_zero_for_o(3) + letter_o_meant("K2O")},
        PrintedCase{&COMPCONV,
                    {"--standard", "--mass", "-"},
                    "CuSO4·5H20\nFe80B20\n",
                    1,
                    "nan\nFe80B20\t4683.800000\n",
                    formula_unreadable("compconv: 1번째 줄: ", "CuSO4·5H20") + formula_zero_for_o(10) +
                        letter_o_meant("CuSO4·5H2O")},
        // Notes only where the reading is in doubt.
        PrintedCase{&COMPCONV,
                    {"--standard", "--mass", "CaCO3", "CoCO3", "YCo3", "CaCo3"},
                    "",
                    0,
                    "CaCO3\t100.086000\nCoCO3\t118.941000\nYCo3\t265.705000\nCaCo3\t216.877000\n",
                    read_as_written("compconv: ", "CaCo3") + cobalt_read(3, "CaCO3")},
        // bal in a share's place, in the arguments and the lines, any case.
        PrintedCase{
            &COMPCONV, {"--standard", "--to-mole", "Fe", "bal", "Cr", "18", "Ni", "8"}, "", 0, STEEL + "\n", ""},
        PrintedCase{&COMPCONV,
                    {"--standard", "--to-mole", "-"},
                    "Fe Bal. Cr 18 Ni 8\nFe REST Cr 18 Ni 8\nFe 74 Cr rem Ni 8\nFe balance Cr 18 Ni\n",
                    1,
                    STEEL + "\n" + STEEL + "\n" + STEEL + "\nnan\n",
                    "compconv: 4번째 줄: " + TWO_REMAINDERS},
        PrintedCase{&COMPCONV,
                    {"--standard", "--to-mole", "Fe", "bal", "Ni", "bal"},
                    "",
                    2,
                    "",
                    "compconv: " + TWO_REMAINDERS}),
    case_name);

// UTF-16 of a UTF-8 text, in either order, with its mark where asked: what a spreadsheet's
// "Unicode text" and an editor's UTF-16 save write.
std::string utf16(const std::string& utf8, bool little, bool mark = true)
{
    std::string out;
    auto unit = [&](unsigned u) {
        char high = static_cast<char>(u >> 8);
        char low = static_cast<char>(u & 0xFF);
        out += little ? std::string{low, high} : std::string{high, low};
    };
    if (mark) unit(0xFEFF);
    for (std::size_t i = 0; i < utf8.size();) {
        auto byte = [&](std::size_t j) { return static_cast<unsigned>(static_cast<unsigned char>(utf8[j])); };
        unsigned c = byte(i);
        std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        c = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (std::size_t j = 1; j < n; ++j) c = c << 6 | (byte(i + j) & 0x3F);
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
        i += n;
    }
    return out;
}

const std::string UTF8_MARK = "\xEF\xBB\xBF";
const std::string SAVE_AS_UTF8 =
    "UTF-16으로 저장된 파일은 읽을 수 없습니다.\n파일을 UTF-8로 저장한 뒤 다시 실행하세요.\n";

INSTANTIATE_TEST_SUITE_P(
    InputForms, PrintedInputScripted,
    testing::Values(
        // Lines that end in CR alone (an old Macintosh's), answered so: blank lines, and a
        // last line without its end, too.
        PrintedCase{
            &COMPCONV, {"--standard", "--to-wt", "-"}, "Fe 0.5 Ni\r\rFe 0.5 Ni", 0, FE_NI + "\r\r" + FE_NI + "\r", ""},
        PrintedCase{&BOILCALC, {"-"}, "1 4000 1.5 -8\r1atm 4000 1.5 -8\r", 0, "1397.049601\r1397.049601\r", ""},
        PrintedCase{&COMPCONV,
                    {"--standard", "--mass", "-"},
                    "D2O\rMgSO4 · 7H2O\r",
                    0,
                    "D2O\t20.027204\rMgSO4·7H2O\t246.466000\r",
                    ""},
        PrintedCase{&COMPCONV,
                    {"--standard", "--to-wt", "--sheet"},
                    "sample,Fe,Ni\ra,0.5,bal\rb,0.5,bal",
                    0,
                    "sample,Fe,Ni\ra,48.756744,51.243256\rb,48.756744,51.243256",
                    ""},
        // CR LF lines are answered with CR LF.
        PrintedCase{&COMPCONV, {"--standard", "--to-wt", "-"}, "Fe 0.5 Ni\r\n\r\n", 0, FE_NI + "\r\n\r\n", ""},
        PrintedCase{&BOILCALC, {"-"}, "1 4000 1.5 -8\r\n", 0, "1397.049601\r\n", ""},
        // UTF-16 with its mark, either order: read as text, answered in it.
        PrintedCase{
            &COMPCONV, {"--standard", "--to-wt", "-"}, utf16("Fe 0.5 Ni\n", true), 0, utf16(FE_NI + "\n", true), ""},
        PrintedCase{&COMPCONV,
                    {"--standard", "--to-wt", "-"},
                    utf16("Fe 0.5 Ni\r\nFe 0.5 Ni", false),
                    0,
                    utf16(FE_NI + "\r\n" + FE_NI + "\r\n", false),
                    ""},
        PrintedCase{&BOILCALC, {"-"}, utf16("1 4000 1.5 -8\n", false), 0, utf16("1397.049601\n", false), ""},
        PrintedCase{&BOILCALC, {"-"}, utf16("1 4000 1.5 -8\r", true), 0, utf16("1397.049601\r", true), ""},
        PrintedCase{&COMPCONV,
                    {"--standard", "--mass", "-"},
                    utf16("MgSO4·7H2O\n", true),
                    0,
                    utf16("MgSO4·7H2O\t246.466000\n", true),
                    ""},
        // A spreadsheet's "Unicode text": tabs, CR LF, names beyond the Basic Multilingual Plane.
        PrintedCase{&COMPCONV,
                    {"--standard", "--to-wt", "--sheet"},
                    utf16("시료\tFe\tNi\r\n현무암 😀\t0.5\tbal\r\n", true),
                    0,
                    utf16("시료\tFe\tNi\r\n현무암 😀\t48.756744\t51.243256\r\n", true),
                    ""},
        // UTF-16 without its mark shows by its zero bytes: refused.
        PrintedCase{&COMPCONV,
                    {"--standard", "--to-wt", "-"},
                    utf16("Fe 0.5 Ni\n", true, false),
                    1,
                    "",
                    "compconv: " + SAVE_AS_UTF8},
        PrintedCase{&BOILCALC, {"-"}, utf16("1 4000 1.5 -8\n", false, false), 1, "", "boilcalc: " + SAVE_AS_UTF8},
        PrintedCase{&COMPCONV,
                    {"--standard", "--to-wt", "--sheet"},
                    utf16("sample,Fe,Ni\n", true, false),
                    1,
                    "",
                    "compconv: " + SAVE_AS_UTF8},
        // A UTF-8 mark at the start of the lines is written back.
        PrintedCase{
            &COMPCONV, {"--standard", "--to-wt", "-"}, UTF8_MARK + "Fe 0.5 Ni\n", 0, UTF8_MARK + FE_NI + "\n", ""},
        PrintedCase{&BOILCALC, {"-"}, UTF8_MARK + "1 4000 1.5 -8\n", 0, UTF8_MARK + "1397.049601\n", ""}),
    case_name);

// A UTF-16 sheet longer than the reader's buffer, its names of characters in surrogate
// pairs at every alignment: each pair is read whole wherever a read cuts it.
TEST(PrintedInputLong, UTF16SheetIsReadWhole)
{
    std::string in = "name\tFe\tNi\n";
    std::string out = in;
    for (int row = 0; row < 40; ++row) {
        std::string name = std::string(static_cast<std::size_t>(row % 3), 'a');
        for (int i = 0; i < 60; ++i) name += "😀";
        in += name + "\t0.5\tbal\n";
        out += name + "\t48.756744\t51.243256\n";
    }
    RunOptions options;
    options.directory = make_temp_directory();
    options.arguments = {"--standard", "--to-wt", "--sheet"};
    ScriptedRun run = run_scripted(COMPCONV, utf16(in, false), InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0) << escaped(run.err);
    EXPECT_TRUE(run.out == utf16(out, false)) << "the output is not the input's rows converted, in UTF-16";
}

// The dialogues and the element table's files do not read UTF-16: refused, saying how to
// save them.
TEST(PrintedInputRefused, UTF16InTheDialoguesAndTheTableFiles)
{
    RunOptions options;
    options.directory = make_temp_directory();
    ScriptedRun run = run_scripted(BOILCALC, utf16("1 4000 1.5 -8\n", true), InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, SAVE_AS_UTF8) << escaped(run.err);

    options.directory = make_table_directory("Fe\nNi\n", "55.845\n58.693\n");
    run = run_scripted(COMPCONV, utf16("1\nFe 0.5 Ni\n", false), InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, SAVE_AS_UTF8) << escaped(run.err);

    options.directory = make_table_directory(utf16("Fe\nNi\n", true), "55.845\n58.693\n");
    options.arguments = {"--to-wt", "Fe", "0.5", "Ni"};
    run = run_scripted(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "compconv: file1.txt는 UTF-16으로 저장되어 있어 읽을 수 없습니다.\n"
                       "file1.txt를 UTF-8로 저장한 뒤 다시 실행하세요.\n");

    options.directory = make_table_directory("Fe\nNi\n", utf16("55.845\n58.693\n", false, false));
    run = run_scripted(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "compconv: file2.txt는 UTF-16으로 저장되어 있어 읽을 수 없습니다.\n"
                       "file2.txt를 UTF-8로 저장한 뒤 다시 실행하세요.\n");
}

}  // namespace
