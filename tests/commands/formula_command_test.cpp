// compconv's command form as a chemist uses it: compounds as formulas, the result per
// element, the built-in standard table, spreadsheets' tables.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "command_runner.h"
#include "expected_texts.h"
#include "test_files.h"
#include "test_names.h"

namespace {

// The expected values below are worked out from standard-atomic-weights.tsv by hand (in
// double precision, summed as the README says), not taken from a run of the program.

// Runs compconv in an empty folder (--standard needs no table files) and checks its status,
// standard output and standard error whole.
void expect_run(const std::vector<std::string>& arguments, const std::string& input, InputKind kind, int status,
                const std::string& out, const std::string& err)
{
    static const std::string empty_folder = make_temp_directory();
    CommandOptions options;
    options.directory = empty_folder;
    options.arguments = arguments;
    CommandRun run = run_in_process(COMPCONV, input, kind, options);
    EXPECT_EQ(run.status, status) << escaped(run.err);
    EXPECT_EQ(run.out, out) << escaped(run.out);
    EXPECT_EQ(run.err, err) << escaped(run.err);
}

struct FormulaCommandCase {
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out;
    std::string err;  // all of standard error
};

std::string case_name(const testing::TestParamInfo<FormulaCommandCase>& k)
{
    std::string text;
    for (const std::string& argument : k.param.arguments) text += argument + " ";
    return name_from(text, k.index);
}

class FormulaCommandScripted : public testing::TestWithParam<FormulaCommandCase> {};

TEST_P(FormulaCommandScripted, ConvertsCompoundsOrNamesWhereTheyGoWrong)
{
    const FormulaCommandCase& k = GetParam();
    expect_run(k.arguments, k.input, InputKind::pipe, k.status, k.out, k.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaCommandScripted,
    testing::Values(
        FormulaCommandCase{{"--standard", "--to-wt", "SiO2", "0.7", "Na2O", "0.2", "CaO"},
                           "",
                           0,
                           "SiO2\t70.024941\tNa2O\t20.638478\tCaO\t9.336581\n",
                           ""},
        FormulaCommandCase{{"--standard", "--to-mole", "SiO2", "72", "Na2O", "14", "CaO"},
                           "",
                           0,
                           "SiO2\t0.715906\tNa2O\t0.134946\tCaO\t0.149148\n",
                           ""},
        // A glass's oxide analysis as its atomic composition.
        FormulaCommandCase{{"--standard", "--elements", "--to-mole", "SiO2", "72", "Na2O", "14", "CaO"},
                           "",
                           0,
                           "Si\t0.251120\tO\t0.601892\tNa\t0.094670\tCa\t0.052317\n",
                           ""},
        // The hydrate's *: an argument's · depends on the platform's code page.
        FormulaCommandCase{{"--standard", "--to-mole", "CuSO4*5H2O", "50", "(NH4)2SO4"},
                           "",
                           0,
                           "CuSO4*5H2O\t0.346072\t(NH4)2SO4\t0.653928\n",
                           ""},
        FormulaCommandCase{{"--standard", "--to-mole", "-"},
                           "CuSO4·5H2O 50 (NH4)2SO4\n",
                           0,
                           "CuSO4·5H2O\t0.346072\t(NH4)2SO4\t0.653928\n",
                           ""},
        // Lone symbols are the simplest formulas; per element they give the same.
        FormulaCommandCase{
            {"--standard", "--elements", "--to-wt", "Fe", "0.5", "Ni"}, "", 0, "Fe\t48.756744\tNi\t51.243256\n", ""},
        FormulaCommandCase{{"--standard", "--to-wt", "-"},
                           "SiO2 0.7 Na2O 0.2 CaO\n\nCa3(PO4 0.5 Fe\n",
                           1,
                           "SiO2\t70.024941\tNa2O\t20.638478\tCaO\t9.336581\n\nnan\n",
                           "compconv: 3번째 줄: 화학식을 읽을 수 없습니다: Ca3(PO4\n"
                           "4번째 글자의 여는 괄호에 짝이 되는 닫는 괄호를 적으세요.\n"},
        FormulaCommandCase{{"--standard", "--to-wt", "SiO2Xx", "0.5", "Fe"},
                           "",
                           1,
                           "",
                           "compconv: 화학식을 읽을 수 없습니다: SiO2Xx\n"
                           "5번째 글자: 표준 원자량 표에 없는 원소 기호입니다: Xx\n"
                           "원소 표에 있는 원소 기호로 고쳐 적으세요.\n"},
        // A count of 12 bytes, the point included, is read; 13 are refused.
        FormulaCommandCase{{"--standard", "--to-wt", "Ni0.8000000000Cr0.2", "0.5", "Fe"},
                           "",
                           0,
                           "Ni0.8000000000Cr0.2\t50.666351\tFe\t49.333649\n",
                           ""},
        FormulaCommandCase{{"--standard", "--to-wt", "Ni0.80000000000Cr0.2", "0.5", "Fe"},
                           "",
                           1,
                           "",
                           "compconv: 화학식을 읽을 수 없습니다: Ni0.80000000000Cr0.2\n"
                           "3번째 글자: 개수가 너무 깁니다. 소수점을 포함해 12자 안으로 적으세요.\n"},
        // A formula of 32 distinct elements (H to Ge) is read; with As, 33 are refused.
        FormulaCommandCase{
            {"--standard", "--to-wt", "HHeLiBeBCNOFNeNaMgAlSiPSClArKCaScTiVCrMnFeCoNiCuZnGaGe", "0.5", "Fe"},
            "",
            0,
            "HHeLiBeBCNOFNeNaMgAlSiPSClArKCaScTiVCrMnFeCoNiCuZnGaGe\t95.284293\tFe\t4.715707\n",
            ""},
        FormulaCommandCase{
            {"--standard", "--to-wt", "HHeLiBeBCNOFNeNaMgAlSiPSClArKCaScTiVCrMnFeCoNiCuZnGaGeAs", "0.5", "Fe"},
            "",
            1,
            "",
            "compconv: 화학식을 읽을 수 없습니다: HHeLiBeBCNOFNeNaMgAlSiPS...\n"
            "원소가 너무 많습니다. 한 화학식에는 32가지까지 적으세요.\n"},
        FormulaCommandCase{{"--standard", "--to-wt", "H2O0", "0.5", "Fe"},
                           "",
                           1,
                           "",
                           "compconv: 화학식을 읽을 수 없습니다: H2O0\n"
                           "4번째 글자: 개수가 0입니다. 0보다 큰 개수를 적으세요.\n"},
        FormulaCommandCase{
            {"--standard", "--to-wt", "sio2", "0.5", "Fe"},
            "",
            1,
            "",
            "compconv: 화학식을 읽을 수 없습니다: sio2\n"
            "1번째 글자: 원소 기호는 대문자로 시작합니다. 원소 이름이 아니라\n대문자로 시작하는 원소 기호를 적으세요(예: C, Fe, SiO2).\n"},
        FormulaCommandCase{{"--standard", "--to-wt", "fe", "0.5", "Ni"},
                           "",
                           1,
                           "",
                           "compconv: 표준 원자량 표에 없는 원소 기호입니다: fe\n"
                           "원소 기호는 대소문자를 구별합니다. 표준 원자량 표에 있는 대로 적으세요: Fe\n"},
        // The built-in table is in use: the way on is another table, or the symbol.
        FormulaCommandCase{{"--standard", "--to-wt", "Xx", "0.5", "Ni"},
                           "",
                           1,
                           "",
                           "compconv: 표준 원자량 표에 없는 원소 기호입니다: Xx\n"
                           "원소 기호를 고치거나 --table로 다른 원소 표를 고르세요.\n"},
        // The lines form names the bad share as the argument form does.
        FormulaCommandCase{{"--standard", "--to-mole", "-"},
                           "Fe 50% Ni\nFe 120 Ni\n",
                           1,
                           "nan\nnan\n",
                           "compconv: 1번째 줄: 1번째 성분의 wt%가 숫자가 아닙니다:\n  50%\n" +
                               messages::SHARE_AS_A_NUMBER +
                               "compconv: 2번째 줄: 1번째 성분의 wt%가 0에서 100 사이가 아닙니다:\n  120\n"
                               "0에서 100 사이의 값을 적으세요.\n"},
        FormulaCommandCase{{"--standard", "--table", ".", "--to-wt", "Fe"},
                           "",
                           2,
                           "",
                           "compconv: --table과 --standard 가운데 하나만 적으세요.\n"},
        FormulaCommandCase{{"--table", "", "--to-wt", "Fe"},
                           "",
                           2,
                           "",
                           "compconv: --table 뒤의 폴더 이름이 비어 있습니다. file1.txt와 file2.txt가\n"
                           "있는 폴더를 적거나, 작업 폴더의 표를 사용하려면 --table을 빼세요.\n"},
        // The option after --table is not taken for the folder.
        FormulaCommandCase{{"--table", "--to-wt", "Fe"},
                           "",
                           2,
                           "",
                           "compconv: --table 뒤에 file1.txt와 file2.txt가 있는 폴더를 적으세요.\n"},
        FormulaCommandCase{
            {"--elements"}, "", 2, "", "compconv: 이 옵션은 --to-wt나 --to-mole과 함께 적으세요: --elements\n"},
        // A remainder below zero within the typed rounding is 0; beyond it, refused.
        FormulaCommandCase{{"--standard", "--full", "--to-mole", "Fe", "33.3", "Cr", "33.3", "Ni", "33.40000001", "Mo"},
                           "",
                           0,
                           "Fe\t0.33021189123192457\tCr\t0.3546558017125707\tNi\t0.31513230705550466\tMo\t0\n",
                           ""},
        FormulaCommandCase{{"--standard", "--to-wt", "-"},
                           "Fe 0.333334 Ni 0.333333 Cr 0.333334 Mo\nFe 0.6 Ni 0.400002 Cr\n",
                           1,
                           "Fe\t33.533728\tNi\t35.243786\tCr\t31.222486\tMo\t0.000000\nnan\n",
                           messages::negative_remainder("Cr", "몰분율", "1.000002", "1", "compconv: 2번째 줄: ")},
        FormulaCommandCase{{"--standard", "--to-wt", "--names", "Fe", "0.5", "Ni"},
                           "",
                           2,
                           "",
                           "compconv: 이 옵션은 --sheet와 함께 적으세요: --names\n"},
        FormulaCommandCase{
            {"--no-names"}, "", 2, "", "compconv: 이 옵션은 --to-wt나 --to-mole과 함께 적으세요: --no-names\n"},
        FormulaCommandCase{{"--to-wt", "--sheet", "--no-names", "--names"},
                           "",
                           2,
                           "",
                           "compconv: --names와 --no-names 가운데 하나만 적으세요.\n"},
        FormulaCommandCase{{"--to-wt", "--sheet", "Fe"},
                           "",
                           2,
                           "",
                           "compconv: --sheet를 쓰면 표는 표준 입력에서 읽습니다. 조성 인자는 빼고\n"
                           "다시 실행하세요.\n"}),
    case_name);

// ---------------------------------------------------------------- read as written, or refused

// The expected values are worked out from the standard atomic weights as for the table above.
const std::string CUSO4_5H2O_WITH_FE = "\t81.721447\tFe\t18.278553\n";  // M = 249.677, Fe 55.845

class FormulaReadingScripted : public testing::TestWithParam<FormulaCommandCase> {};

TEST_P(FormulaReadingScripted, RefusesWhatCouldMeanTwoThingsAndNotesWhatMayNotBeMeant)
{
    const FormulaCommandCase& k = GetParam();
    expect_run(k.arguments, k.input, InputKind::pipe, k.status, k.out, k.err);
}

using namespace messages;

// Lines of the same composition with each spelling of the hydrate's dot: the token as typed.
std::string lines_with_each_dot(bool answers)
{
    std::string text;
    for (const char* dot :
         {"\u00B7", "\u22C5", "\u2219", "\u2022", "\u318D", "\u30FB", "\uFF65", "\xA1\xA4", "\xA4\xFD", "*"}) {
        text += std::string("CuSO4") + dot + "5H2O" + (answers ? CUSO4_5H2O_WITH_FE : " 0.5 Fe\n");
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaReadingScripted,
    testing::Values(
        // A full stop before an adduct's count is refused; decimal counts stay.
        FormulaCommandCase{{"--standard", "--to-wt", "CuSO4.5H2O", "0.5", "Fe"},
                           "",
                           1,
                           "",
                           formula_unreadable("compconv: ", "CuSO4.5H2O") + formula_ambiguous_stop(6) +
                               hydrate_meant("CuSO4*5H2O")},
        FormulaCommandCase{{"--standard", "--to-wt", "-"},
                           "CaSO4.2H2O 0.5 Fe\nLi1.2Mn0.6Ni0.2O2 0.5 Fe\nNiCl2.6NH3 0.5 Fe\n"
                           "Fe(NO3)3.9(H2O) 0.5 Fe\nYBa2Cu3O6.5 0.5 Fe\n",
                           1,
                           "nan\nLi1.2Mn0.6Ni0.2O2\t60.357742\tFe\t39.642258\nnan\nnan\n"
                           "YBa2Cu3O6.5\t92.179037\tFe\t7.820963\n",
                           formula_unreadable("compconv: 1번째 줄: ", "CaSO4.2H2O") + formula_ambiguous_stop(6) +
                               hydrate_meant("CaSO4*2H2O") + formula_unreadable("compconv: 3번째 줄: ", "NiCl2.6NH3") +
                               formula_ambiguous_stop(6) + hydrate_meant("NiCl2*6NH3") +
                               formula_unreadable("compconv: 4번째 줄: ", "Fe(NO3)3.9(H2O)") +
                               formula_ambiguous_stop(9) + hydrate_meant("Fe(NO3)3*9(H2O)")},
        // The faults that a full stop already made name the dots too.
        FormulaCommandCase{{"--standard", "--to-wt", "-"},
                           "CuSO4.H2O 0.5 Fe\nCaSO4.0.5H2O 0.5 Fe\nH2. 0.5 Fe\n",
                           1,
                           "nan\nnan\nnan\n",
                           formula_unreadable("compconv: 1번째 줄: ", "CuSO4.H2O") + formula_bad_count(5) +
                               hydrate_meant("CuSO4*H2O") + formula_unreadable("compconv: 2번째 줄: ", "CaSO4.0.5H2O") +
                               formula_bad_count(5) + hydrate_meant("CaSO4*0.5H2O") +
                               formula_unreadable("compconv: 3번째 줄: ", "H2.") + formula_bad_count(2) + HYDRATE_DOTS},
        // The middle dot's look-alikes, in UTF-8 and in CP949, are the hydrate's dot.
        FormulaCommandCase{
            {"--standard", "--to-wt", "-"}, lines_with_each_dot(false), 0, lines_with_each_dot(true), ""},
        // A count that starts with 0: the letter O typed as a zero.
        FormulaCommandCase{{"--standard", "--to-wt", "Si02", "0.5", "Fe"},
                           "",
                           1,
                           "",
                           formula_unreadable("compconv: ", "Si02") + formula_leading_zero(3) + letter_o_meant("SiO2")},
        FormulaCommandCase{{"--standard", "--to-wt", "-"},
                           "H02 0.5 Fe\nFe0.8Ni0.2 0.5 Fe\n",
                           1,
                           "nan\nFe0.8Ni0.2\t50.253698\tFe\t49.746302\n",
                           formula_unreadable("compconv: 1번째 줄: ", "H02") + formula_leading_zero(2) +
                               letter_o_meant("HO2")},
        // One element with a zero for its O: refused, the oxide written; a count of 100 or
        // more in a formula of one element: the result as written, and a note.
        FormulaCommandCase{{"--standard", "--to-wt", "Fe203", "0.5", "Fe"},
                           "",
                           1,
                           "",
                           formula_unreadable("compconv: ", "Fe203") + formula_zero_for_o(4) + letter_o_meant("Fe2O3")},
        FormulaCommandCase{{"--standard", "--to-wt", "C100", "0.5", "Fe"},
                           "",
                           0,
                           "C100\t95.557085\tFe\t4.442915\n",
                           read_as_written("compconv: ", "C100") + large_count(2) + COUNT_AS_MEANT},
        // Capitals that spell an element in other case: read as written, with the question.
        FormulaCommandCase{{"--standard", "--to-wt", "NI", "0.5", "CU"},
                           "",
                           0,
                           "NI\t36.042389\tCU\t63.957611\n",
                           read_as_written("compconv: ", "NI") + two_elements(1, 'N', 'I', "Ni") +
                               read_as_written("compconv: ", "CU") + two_elements(1, 'C', 'U', "Cu")},
        // Molecules ask the same where the table holds the element; No and Bn it does not.
        FormulaCommandCase{{"--standard", "--to-wt", "-"},
                           "CO 0.5 Fe\nHF 0.5 BN\nNO 0.5 Fe\n",
                           0,
                           "CO\t33.402898\tFe\t66.597102\nHF\t44.633336\tBN\t55.366664\n"
                           "NO\t34.951253\tFe\t65.048747\n",
                           read_as_written("compconv: 1번째 줄: ", "CO") + two_elements(1, 'C', 'O', "Co") +
                               read_as_written("compconv: 2번째 줄: ", "HF") + two_elements(1, 'H', 'F', "Hf")},
        // Brackets and braces are parentheses: M = 368.345.
        FormulaCommandCase{{"--standard", "--to-wt", "K4[Fe(CN)6]", "0.5", "Fe"},
                           "",
                           0,
                           "K4[Fe(CN)6]\t86.834909\tFe\t13.165091\n",
                           ""},
        FormulaCommandCase{{"--standard", "--to-wt", "K4[Fe(CN)6)", "0.5", "Fe"},
                           "",
                           1,
                           "",
                           formula_unreadable("compconv: ", "K4[Fe(CN)6)") +
                               "3번째 글자의 여는 괄호에 짝이 되는 닫는 괄호를 적으세요.\n"}),
    case_name);

// A sheet's header is read once, and its notes are those of its first line.
TEST(FormulaReadingScripted, NotesASheetsHeaderOnce)
{
    expect_run({"--standard", "--to-wt", "--sheet"}, "sample,NI,Fe\na,0.5,bal\nb,0.25,bal\n", InputKind::file, 0,
               "sample,NI,Fe\na,71.616553,28.383447\nb,45.683467,54.316533\n",
               read_as_written("compconv: 1번째 줄: ", "NI") + two_elements(1, 'N', 'I', "Ni"));
}

// ---------------------------------------------------------------- spreadsheets

struct SheetCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

class SheetScripted : public testing::TestWithParam<SheetCase> {};

TEST_P(SheetScripted, ComesBackInTheSameShape)
{
    const SheetCase& k = GetParam();
    expect_run(k.arguments, k.input, InputKind::file, k.status, k.out, k.err);
}

const std::string BOM = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetScripted,
    testing::Values(
        // Names (quoted, with the separator and doubled quotes), bal in two spellings, empty
        // cells, a blank line, CRLF and a BOM kept; a broken row and a row off its total.
        SheetCase{"Alloys",
                  {"--standard", "--to-mole", "--sheet"},
                  BOM + "\"시료\",Cr,Ni,Mo,Fe\r\n"
                        "304,18,8,,bal\r\n"
                        "\"316, L\",17,12,2.5,Bal.\r\n"
                        "\r\n"
                        "pure,0,0,0,100\r\n"
                        "\"broken \"\"x\"\"\",18,x,,bal\r\n"
                        "sum,18,10,2,60\r\n",
                  1,
                  BOM + "\"시료\",Cr,Ni,Mo,Fe\r\n"
                        "304,0.191516,0.075406,0.000000,0.733078\r\n"
                        "\"316, L\",0.183260,0.114600,0.014604,0.687536\r\n"
                        "\r\n"
                        "pure,0.000000,0.000000,0.000000,1.000000\r\n"
                        "\"broken \"\"x\"\"\",,,,\r\n"
                        "sum,,,,\r\n",
                  // A share is named by its column, the names' column counted.
                  "compconv: 6번째 줄: 3번째 칸(Ni)의 wt%가 숫자가 아닙니다:\n  x\n" + messages::SHARE_AS_A_NUMBER +
                      "compconv: 7번째 줄: wt%의 합이 90입니다.\n"
                      "100이 되게 고치거나, 나머지인 성분이 있으면 그 칸에 bal을 적으세요.\n" +
                      messages::NORMALIZE_HINT},
        // TSV, per element: the header names the elements; a last line without its end.
        SheetCase{"GlassElements",
                  {"--standard", "--to-mole", "--elements", "--sheet"},
                  "id\tSiO2\tNa2O\tCaO\n"
                  "g1\t72\t14\tbal\n"
                  "g2\t75\t\tbal",
                  0,
                  "id\tSi\tO\tNa\tCa\n"
                  "g1\t0.251120\t0.601892\t0.094670\t0.052317\n"
                  "g2\t0.269230\t0.634615\t0.000000\t0.096154",
                  ""},
        // No name column: every header is a component. A row that adds up to its total.
        SheetCase{"NoNames",
                  {"--standard", "--to-wt", "--sheet"},
                  "Fe,Ni\n0.5,0.5\n0.5,0.4\n0.5,bal\n0.5,bal,1\n",
                  1,
                  "Fe,Ni\n48.756744,51.243256\n,\n48.756744,51.243256\n,\n",
                  "compconv: 3번째 줄: 몰분율의 합이 0.9입니다.\n"
                  "1이 되게 고치거나, 나머지인 성분이 있으면 그 칸에 bal을 적으세요.\n" +
                      messages::NORMALIZE_HINT + "compconv: 5번째 줄: 칸이 3개입니다. 머리글처럼 2칸을 적으세요.\n"},
        SheetCase{"NegativeBalance",
                  {"--standard", "--to-wt", "--sheet"},
                  "sample,Fe,Ni\na,0.7,bal\nb,bal,bal\nc,-0.1,bal\n",
                  1,
                  "sample,Fe,Ni\na,68.945174,31.054826\nb,,\nc,,\n",
                  "compconv: 3번째 줄: bal은 나머지인 성분 한 칸에만 적으세요.\n"
                  "compconv: 4번째 줄: 2번째 칸(Fe)의 몰분율이 0에서 1 사이가 아닙니다:\n  -0.1\n"
                  "0에서 1 사이의 값을 적으세요.\n"},
        // A balance below zero: its component and the sum of the row's other cells.
        SheetCase{"BalanceBelowZero",
                  {"--standard", "--to-wt", "--sheet"},
                  "sample,Fe,Ni,Cr\na,0.7,0.5,bal\n",
                  1,
                  "sample,Fe,Ni,Cr\na,,,\n",
                  messages::negative_remainder("Cr", "몰분율", "1.2", "1", "compconv: 2번째 줄: ")},
        // A column's component too wide beside the line's number goes on the value's line.
        SheetCase{"LongColumnName",
                  {"--standard", "--to-wt", "--sheet"},
                  "Fe,Ca3(PO4)2Ca3(PO4)2Ca3(PO4)2\n0.5,x\n",
                  1,
                  "Fe,Ca3(PO4)2Ca3(PO4)2Ca3(PO4)2\n,\n",
                  "compconv: 2번째 줄: 2번째 칸의 몰분율이 숫자가 아닙니다:\n  Ca3(PO4)2Ca3(PO4)2Ca3(PO... 칸: x\n" +
                      messages::SHARE_AS_A_NUMBER},
        // A comma inside a tab-separated cell is part of the name.
        SheetCase{"CommaInATabSeparatedCell",
                  {"--standard", "--to-mole", "--sheet"},
                  "name\tSiO2\tNa2O\nglass, batch 1\t70\t30\n",
                  0,
                  "name\tSiO2\tNa2O\nglass, batch 1\t0.706484\t0.293516\n",
                  ""},
        // A quoted name that holds a line break: a later row's message names that row's own line.
        SheetCase{"LineBreakInAQuotedCell",
                  {"--standard", "--to-mole", "--sheet"},
                  "name,SiO2,Na2O\n\"glass\nA\",70,30\nB,70,abc\n",
                  1,
                  "name,SiO2,Na2O\n\"glass\nA\",0.706484,0.293516\nB,,\n",
                  "compconv: 4번째 줄: 3번째 칸(Na2O)의 wt%가 숫자가 아닙니다:\n  abc\n" + messages::SHARE_AS_A_NUMBER},
        SheetCase{"QuoteLeftOpen",
                  {"--standard", "--to-wt", "--sheet"},
                  "sample,Fe,Ni\n\"a,0.5,bal\n",
                  1,
                  "sample,Fe,Ni\n,,\n",
                  "compconv: 2번째 줄: 큰따옴표로 연 칸을 큰따옴표로 닫으세요.\n"},
        SheetCase{"ComponentTwice",
                  {"--standard", "--to-wt", "--sheet"},
                  "sample,Fe,Ni,Fe\na,0.5,0.5,0\n",
                  1,
                  "",
                  "compconv: 1번째 줄: 머리글에 같은 성분이 두 번 있습니다: Fe\n"
                  "성분마다 열을 하나만 두세요.\n"},
        SheetCase{"NoComponent",
                  {"--standard", "--to-wt", "--sheet", "--names"},
                  "sample\na\n",
                  1,
                  "",
                  "compconv: 1번째 줄: 머리글에 성분이 없습니다. 성분의 화학식을 칸마다 적으세요.\n"},
        SheetCase{"HeaderNoFormula",
                  {"--standard", "--to-wt", "--sheet"},
                  "sample,Fe,Xq2\na,0.5,bal\n",
                  1,
                  "",
                  "compconv: 1번째 줄: 화학식을 읽을 수 없습니다: Xq2\n"
                  "1번째 글자: 표준 원자량 표에 없는 원소 기호입니다: Xq\n"
                  "원소 표에 있는 원소 기호로 고쳐 적으세요.\n"},
        // A separator inside quotes does not count when the sheet's separator is chosen.
        SheetCase{"QuotedSemicolonInACommaSheet",
                  {"--standard", "--to-wt", "--sheet"},
                  "\"Sample; no.\",Fe,Ni\na,0.5,bal\n",
                  0,
                  "\"Sample; no.\",Fe,Ni\na,48.756744,51.243256\n",
                  ""},
        // Tabs separate where a name holds a semicolon.
        SheetCase{"SemicolonInATabSheetsName",
                  {"--standard", "--to-mole", "--sheet"},
                  "name; batch\tSiO2\tNa2O\nglass\t70\t30\n",
                  0,
                  "name; batch\tSiO2\tNa2O\nglass\t0.706484\t0.293516\n",
                  ""}),
    [](const testing::TestParamInfo<SheetCase>& k) { return std::string(k.param.name); });

// A quote left open costs its own line alone: the line is written with empty cells and
// its line end, and the next line is read as a row of its own.
INSTANTIATE_TEST_SUITE_P(
    OpenQuotes, SheetScripted,
    testing::Values(
        SheetCase{"NextRowsRead",
                  {"--standard", "--to-wt", "--sheet"},
                  "sample,Fe,Ni\n\"a,0.5,bal\nb,0.5,bal\r\nc,0.5,\"bal\"\n",
                  1,
                  "sample,Fe,Ni\n,,\nb,48.756744,51.243256\r\nc,48.756744,51.243256\n",
                  messages::quote_left_open(2)},
        // A quote that closes on a later line but leaves the record unreadable (x after it):
        // the lines are read again from the first, which alone is refused; a quote inside
        // a cell is part of it.
        SheetCase{
            "ClosedTooLate",
            {"--standard", "--to-wt", "--sheet"},
            "sample,Fe,Ni\r\n\"a,0.5,bal\r\nb,0.5,bal\r\nc\"x,0.5,bal\r\nd,0.5,bal\r\n",
            1,
            "sample,Fe,Ni\r\n,,\r\nb,48.756744,51.243256\r\nc\"x,48.756744,51.243256\r\nd,48.756744,51.243256\r\n",
            messages::quote_left_open(2)},
        // A line end inside a value's quotes, or inside a first cell's where it is no name,
        // is a quote left open: each line a row of its own.
        SheetCase{"ValueOverTwoLines",
                  {"--standard", "--to-wt", "--sheet"},
                  "sample,Fe,Ni\na,\"0.5\n\",bal\nb,0.5,bal\n",
                  1,
                  "sample,Fe,Ni\n,,\n,,\nb,48.756744,51.243256\n",
                  messages::quote_left_open(2) + messages::quote_left_open(3)},
        // With CRLF line ends, each faulty row keeps its CRLF.
        SheetCase{"ValueOverTwoCrlfLines",
                  {"--standard", "--to-wt", "--sheet"},
                  "sample,Fe,Ni\r\na,\"0.5\r\n\",bal\r\nb,0.5,bal\r\n",
                  1,
                  "sample,Fe,Ni\r\n,,\r\n,,\r\nb,48.756744,51.243256\r\n",
                  messages::quote_left_open(2) + messages::quote_left_open(3)},
        SheetCase{"ComponentOverTwoLines",
                  {"--standard", "--to-wt", "--sheet"},
                  "Fe,Ni\n\"0.5\n\",bal\n0.5,bal\n",
                  1,
                  "Fe,Ni\n,\n,\n48.756744,51.243256\n",
                  messages::quote_left_open(2) + messages::quote_left_open(3)},
        // A name over two lines stays one.
        SheetCase{"NameOverTwoLines",
                  {"--standard", "--to-wt", "--sheet"},
                  "sample,Fe,Ni\n\"a\nb\",0.5,bal\n\"c,0.5,bal\n",
                  1,
                  "sample,Fe,Ni\n\"a\nb\",48.756744,51.243256\n,,\n",
                  messages::quote_left_open(4)}),
    [](const testing::TestParamInfo<SheetCase>& k) { return std::string(k.param.name); });

// Sheets as spreadsheets write them: spaces after separators, semicolons with decimal
// commas, units in the header, empty rows.
INSTANTIATE_TEST_SUITE_P(
    AsSpreadsheetsWriteThem, SheetScripted,
    testing::Values(SheetCase{"SpacesAfterSeparators",
                              {"--standard", "--to-wt", "--sheet"},
                              "Sample, Fe, Ni\na, 0.5, bal\n\"b\",  \"0.5\", Bal\n",
                              0,
                              "Sample,Fe,Ni\na,48.756744,51.243256\n\"b\",48.756744,51.243256\n",
                              ""},
                    SheetCase{"SemicolonsAndDecimalCommas",
                              {"--standard", "--to-wt", "--sheet"},
                              "Probe;Fe;Ni\na;0,5;bal\nb;0,6;0,5\n\"c;d\";0.5;bal\n",
                              1,
                              "Probe;Fe;Ni\na;48,756744;51,243256\nb;;\n\"c;d\";48,756744;51,243256\n",
                              messages::sum_off(3, false, "1,1")},
                    // The semicolon tells the sheet where its header holds no tab; a comma in a name
                    // of a semicolon sheet is part of the name.
                    SheetCase{"SemicolonsPerElement",
                              {"--standard", "--to-mole", "--elements", "--sheet"},
                              "glass, batch;SiO2;Na2O;CaO\ng1;72;14;bal\n",
                              0,
                              "glass, batch;Si;O;Na;Ca\ng1;0,251120;0,601892;0,094670;0,052317\n",
                              ""},
                    SheetCase{"UnitsInTheHeader",
                              {"--standard", "--to-mole", "--sheet"},
                              "Sample,Cr (wt%),Ni [wt%],Mo  (mass %),Fe wt%\n304,18,8,,bal\n",
                              0,
                              "Sample,Cr (mol fraction),Ni [mol fraction],Mo  (mol fraction),Fe mol fraction\n"
                              "304,0.191516,0.075406,0.000000,0.733078\n",
                              ""},
                    // A unit is read only after a space: Cr(wt%) is no formula.
                    SheetCase{"UnitWithoutASpace",
                              {"--standard", "--to-mole", "--sheet"},
                              "Sample,Cr(wt%),Fe\n304,18,bal\n",
                              1,
                              "",
                              "compconv: 1번째 줄: 화학식을 읽을 수 없습니다: Cr(wt%)\n"
                              "4번째 글자: 원소 기호는 대문자로 시작합니다. 원소 이름이 아니라\n"
                              "대문자로 시작하는 원소 기호를 적으세요(예: C, Fe, SiO2).\n"},
                    SheetCase{"EmptyRows",
                              {"--standard", "--to-wt", "--elements", "--sheet"},
                              "sample,Fe,NiO\n,,\na,0.5,bal\n, ,\n\n",
                              0,
                              "sample,Fe,Ni,O\n,,,\na,42.780974,44.962731,12.256295\n,,,\n\n",
                              ""},
                    SheetCase{"CannotBeSplit",
                              {"--standard", "--to-wt", "--sheet"},
                              "Sample|Fe|Ni\na|0.5|0.5\n",
                              1,
                              "",
                              "compconv: 1번째 줄: 머리글을 칸으로 나눌 수 없습니다.\n"
                              "칸은 쉼표(,)나 탭, 세미콜론(;)으로 나누세요.\n"}),
    [](const testing::TestParamInfo<SheetCase>& k) { return std::string(k.param.name); });

// A first column of whole numbers under a one-letter symbol, beside shares that are not
// whole, is sample numbers or a component: refused, until --names or --no-names says which;
// where the first row shows it, nothing is written.
const std::string SAMPLE_NUMBERS = "N,Fe,Cr,Ni\n1,bal,18,8\n2,bal,18,10\n";

INSTANTIATE_TEST_SUITE_P(
    SampleNumbers, SheetScripted,
    testing::Values(SheetCase{"Refused",
                              {"--standard", "--to-mole", "--sheet"},
                              "N,Fe,Cr,Ni\n\n1,bal,18,8\n",
                              1,
                              "",
                              messages::sample_numbers(3, "N")},
                    // Rows of whole numbers alone do not tell: the first row that does refuses the
                    // sheet there, and nothing after it is read.
                    SheetCase{"RefusedAtALaterRow",
                              {"--standard", "--to-mole", "--sheet"},
                              "N,Fe,Cr,Ni\n1,74,17,8\n2,bal,18,10\n",
                              1,
                              "N,Fe,Cr,Ni\n0.038389,0.712517,0.175803,0.073291\n",
                              messages::sample_numbers(3, "N")},
                    // A share there that is not whole tells that the column is a component.
                    SheetCase{"ToldByADecimal",
                              {"--standard", "--to-mole", "--sheet"},
                              "N,Fe,Cr,Ni\n0.1,bal,18,8\n2,bal,18,10\n",
                              0,
                              "N,Fe,Cr,Ni\n0.003938,0.729927,0.190951,0.075184\n0.074647,0.655301,0.180980,0.089072\n",
                              ""},
                    SheetCase{"RefusedWithAUnit",
                              {"--standard", "--to-wt", "--sheet"},
                              "C (at%),Fe,Ni\n7,0.5,bal\n",
                              1,
                              "",
                              messages::sample_numbers(2, "C")},
                    SheetCase{"Names",
                              {"--standard", "--to-mole", "--sheet", "--names"},
                              SAMPLE_NUMBERS,
                              0,
                              "N,Fe,Cr,Ni\n1,0.733078,0.191516,0.075406\n2,0.713951,0.191700,0.094348\n",
                              ""},
                    SheetCase{"NoNames",
                              {"--standard", "--no-names", "--to-mole", "--sheet"},
                              "N,Fe,Cr,Ni\n0.1,bal,18,8\n",
                              0,
                              "N,Fe,Cr,Ni\n0.003938,0.729927,0.190951,0.075184\n",
                              ""},
                    // --no-names makes a name's heading a component too.
                    SheetCase{"NoNamesOfAName",
                              {"--standard", "--no-names", "--to-mole", "--sheet"},
                              "Sample,Fe,Ni\na,50,bal\n",
                              1,
                              "",
                              "compconv: 1번째 줄: 화학식을 읽을 수 없습니다: Sample\n"
                              "1번째 글자: 표준 원자량 표에 없는 원소 기호입니다: Sa\n"
                              "원소 표에 있는 원소 기호로 고쳐 적으세요.\n"},
                    // Whole numbers everywhere: the column is a component.
                    SheetCase{"AllWhole",
                              {"--standard", "--to-mole", "--sheet"},
                              "C,Fe,Ni\n1,90,9\n",
                              0,
                              "C,Fe,Ni\n0.045048,0.871985,0.082967\n",
                              ""},
                    // An empty first cell answers nothing: the check goes on, and the first whole
                    // number after it refuses the sheet there.
                    SheetCase{"AnEmptyCellDoesNotTell",
                              {"--standard", "--to-mole", "--sheet"},
                              "N,Fe,Cr,Ni\n,bal,18,8\n1,bal,18,8\n",
                              1,
                              "N,Fe,Cr,Ni\n0.000000,0.733078,0.191516,0.075406\n",
                              messages::sample_numbers(3, "N")},
                    // A row of empty cells is written as one, with its separators.
                    SheetCase{"AnEmptyRowKeepsItsSeparators",
                              {"--standard", "--to-mole", "--sheet"},
                              "C,Fe,Ni\n,,\n1,90,9\n",
                              0,
                              "C,Fe,Ni\n,,\n0.045048,0.871985,0.082967\n",
                              ""},
                    // Two letters are no sample number's heading.
                    SheetCase{"TwoLetters",
                              {"--standard", "--to-mole", "--sheet"},
                              "Cr,Fe\n18,bal\n",
                              0,
                              "Cr,Fe\n0.190782,0.809218\n",
                              ""}),
    [](const testing::TestParamInfo<SheetCase>& k) { return std::string(k.param.name); });

// A row adds up within its typed rounding, and one off by more is refused with its sum as
// it was typed.
INSTANTIATE_TEST_SUITE_P(
    TypedRounding, SheetScripted,
    testing::Values(SheetCase{"OffByMore",
                              {"--standard", "--to-mole", "--sheet"},
                              "Fe,Ni,Cr\n50.1,30,19.88\n50,30,19\n50.1,30,19.9\n",
                              1,
                              "Fe,Ni,Cr\n,,\n,,\n0.500913,0.285393,0.213694\n",
                              messages::sum_off(2, true, "99.98") + messages::sum_off(3, true, "99")},
                    // Six decimals seven times may miss 1 by 3.5e-6: this row by 2e-6.
                    SheetCase{"SixDecimalsTaken",
                              {"--standard", "--to-wt", "--sheet"},
                              "Fe,Ni,Cr,Mo,Si,C,N\n0.261319,0.124319,0.070166,0.071822,0.115470,0.067500,0.289406\n",
                              0,
                              "Fe,Ni,Cr,Mo,Si,C,N\n35.999996,17.999937,9.000027,17.000028,8.000014,2.000001,9.999996\n",
                              ""}),
    [](const testing::TestParamInfo<SheetCase>& k) { return std::string(k.param.name); });

// The six-decimal output of --to-mole --sheet is taken by --to-wt --sheet.
TEST(SheetRoundTrip, TakesTheOtherDirectionsSixDecimals)
{
    CommandOptions options;
    options.directory = make_temp_directory();
    options.arguments = {"--standard", "--to-mole", "--sheet"};
    CommandRun there = run_in_process(COMPCONV, "Fe,Ni,Cr,Mo,Si,C,N\n36,18,9,17,8,2,10\n", InputKind::pipe, options);
    ASSERT_EQ(there.status, 0) << escaped(there.err);
    EXPECT_EQ(there.out, "Fe,Ni,Cr,Mo,Si,C,N\n0.261319,0.124319,0.070166,0.071822,0.115470,0.067500,0.289406\n");
    options.arguments = {"--standard", "--to-wt", "--sheet"};
    CommandRun back = run_in_process(COMPCONV, there.out, InputKind::pipe, options);
    EXPECT_EQ(back.status, 0) << escaped(back.err);
    EXPECT_EQ(back.out, "Fe,Ni,Cr,Mo,Si,C,N\n35.999996,17.999937,9.000027,17.000028,8.000014,2.000001,9.999996\n");
    EXPECT_EQ(back.err, "");
}

}  // namespace
